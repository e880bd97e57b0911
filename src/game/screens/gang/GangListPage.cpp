/*
 * Shows the loaded gangs as pages of flags with a header for the chosen one, a search by name and,
 * for a role without a gang, the buttons to found one or apply. Taps, searches and changes of the
 * list all end in updateGangList(), which rebuilds the cells, then the header and the buttons. The
 * full list and the search results have a pager and a choice each, so a search does not disturb
 * the list behind it. Details and further pages are asked for when they are needed, and their
 * arrival comes back through gangChanged.
 */
#include "game/screens/gang/GangListPage.h"

#include <algorithm>

#include "game/screens/gang/CreateGangPanel.h"
#include "game/screens/gang/GangDrawing.h"
#include "game/screens/gang/GangLayer.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/Clocks.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemPager.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/EditBox.h"

namespace ink {
namespace {

/// Two rows of seven flags to a page; a page's flags begin 4 after those of the page before.
constexpr PagerLayout FLAG_PAGES{.page = {423, 117}, .columns = 7, .rows = 2, .pitch = {61, 60}, .swipe = 40, .gap = 4};
constexpr Point PAGER_CORNER{25.5, 46};
constexpr double BUTTON_Y = 22;
constexpr int SEARCH_CHARACTERS = 8;
constexpr int FOUNDING_LEVEL = 20;
/// The list's requests block touches and draw nothing while they wait.
Wait hiddenWait() {
    return {.look = ProgressHUD::Look::Hidden};
}

Countdown rejoinCooldown() {
    // Until the store holds a cooldown, a default one stands in, so callers need no check of their
    // own.
    return g_kGangInfo.rejoinCD.value_or(Countdown{});
}

bool mayFound() {
    // VIP level 1 is enough at any role level; without it level 19 is refused and level 20 passes.
    return g_leadHero.vip_level >= 1 || g_leadHero.level >= FOUNDING_LEVEL;
}

/// The own gang as its own record has it, which its members, donations and broadcasts keep up to date; any other gang
/// as the list has it.
const GangRecord* shownRecord(int gangId) {
    if (const GangRecord* own = ownGang(); own && own->iGangId == gangId) return own;
    return findListedGang(gangId);
}

}  // namespace

const GangPageOf<GangListPage> page{GangTab::TAG_JIANGHU};
const ListedScreen<GangListPage> listed{[] { GangLayer::show(GangTab::TAG_JIANGHU); }};

GangListPage::GangListPage() {
    header = add<GangHeader>("UI/ui_13_36.png", 12);

    add<DynamicSprite>("UI/035.png").at(BaseDialog::FRAME.width / 2, PAGER_CORNER.y + FLAG_PAGES.page.height + 8);
    fullPager = add<ItemPager>(FLAG_PAGES).at(PAGER_CORNER);
    searchPager = add<ItemPager>(FLAG_PAGES).at(PAGER_CORNER);
    // Both pagers lie at the same place, so one of them has to be hidden.
    searchPager->setVisible(false);
    fullPager->pageShown.connect(*this, [this] { askForMorePages(); });

    searchBox = add<EditBox>(Size{96, 22}).at(62, BUTTON_Y).limited(SEARCH_CHARACTERS);
    add<TextButton>(
        commonText("gang.label.search"), [this] { search(); }, Size{56, 24})
        .at(146, BUTTON_Y);
    cancelButton = add<TextButton>(
                       commonText("common.label.cancel"), [this] { cancelSearch(); }, Size{56, 24})
                       .at(208, BUTTON_Y);
    cancelButton->setVisible(false);

    if (g_leadHero.iGangId == 0) {
        createButton = add<TextButton>(
                           commonText("gang.label.create"), [this] { openCreation(); }, Size{84, 24})
                           .at(318, BUTTON_Y);
        applyButton = add<TextButton>(
                          commonText("gang.label.apply"), [this] { apply(); }, Size{84, 24})
                          .at(412, BUTTON_Y);
        // One cooldown counts on both buttons. For a member of a gang the pointer stays null,
        // which updateButtons() tests before it touches either button.
        rejoinWait = std::make_unique<CountdownCaption>(
            std::vector<Button*>{&*createButton, &*applyButton}, rejoinCooldown,
            CountingCaption{.words = [](int seconds) { return dateFormate(seconds); }}, [this] { showIdleButtons(); });
    }

    gangChanged.connect(*this, [this](const GangChange& change) {
        using enum GangChange::Kind;
        if (change.kind == Page || change.kind == List) updateGangList();
        // The own gang's members and total change its count and its level.
        if ((change.kind == Members || change.kind == Level) && g_leadHero.iGangId != 0) updateGangList();
        // Details that arrive for a gang no longer chosen leave the header alone.
        if (change.kind == Details && selection() == change.gangId) showChosen();
        if (change.kind == RejoinCooldown) updateButtons();
    });

    const std::vector<int> shown = shownGangs();
    // Chosen before the first drawing, which marks the flag and asks for the gang's details.
    if (!shown.empty()) fullChoice = shown.front();
    updateGangList();
    updateButtons();
}

std::vector<int> GangListPage::shownGangs() const {
    if (searched) return searchResults;
    const auto& gangs = g_kGangInfo.kGangInfos;
    // Held at 0 or above before the cast, which would turn a negative count into a huge one.
    const auto pages = static_cast<std::size_t>(std::max(g_kGangInfo.iShowedMaxPage, 0));
    // The smaller bound wins: with two pages counted and one and a half stored, all stored gangs
    // are listed; with three stored, the third waits until it is counted.
    const std::size_t loaded = std::min(gangs.size(), pages * ONE_PAGE_GANG_COUNT);
    std::vector<int> ids;
    for (std::size_t at = 0; at < loaded; ++at) ids.push_back(gangs[at].iGangId);
    return ids;
}

void GangListPage::updateGangList() {
    const std::vector<int> shown = shownGangs();
    std::optional<int>& chosen = selection();
    // A choice that is no longer among the shown gangs is dropped, so that the header empties and
    // nobody applies to a gang he cannot see.
    if (chosen && std::ranges::count(shown, *chosen) == 0) chosen.reset();

    // Setting the cells can make the pager report a page; the flag keeps askForMorePages() from
    // taking that for a swipe.
    redrawing = true;
    ItemPager& pager = shownPager();
    // The builder holds its own copy of the ids, so it stays valid if the pager calls it after
    // this method has returned.
    pager.setCells(static_cast<int>(shown.size()), [this, shown](Node& cell, int index) {
        const int gangId = shown.at(static_cast<std::size_t>(index));
        const GangRecord* gang = shownRecord(gangId);
        // A gang that has left the store since the ids were taken leaves its cell empty.
        if (!gang) return;
        Button& flag = cell.add<Button>(GangFlag::of(*gang), [this, gangId] { select(gangId); });
        flag.anchored(Anchor::Center);
        if (selection() == gangId) cell.add<DynamicSprite>("UI/ui_4_62.png").sized(GangFlag::SIZE);
    });
    redrawing = false;
    showChosen();
    updateButtons();
}

void GangListPage::select(int gangId) {
    selection() = gangId;
    // Redrawing all the cells takes the mark off the old flag and puts it on the new one.
    updateGangList();
}

void GangListPage::showChosen() {
    const GangRecord* gang = selection() ? shownRecord(*selection()) : nullptr;
    header->show(gang);
    if (gang && !gang->detailed) {
        // The arrival of the details leads back here through gangChanged; a record that is
        // detailed by then sends no second request.
        sendAndWait<Packet_S2C_Gang_Info_Detial>(Packet_C2S_GangInfo{gang->iGangId}, hiddenWait());
    }
}

// Pages count from 0, so of 3 pages only the one with index 2 asks. A search shows results that
// are already complete and asks for nothing.
void GangListPage::askForMorePages() {
    // Each swipe at the right end asks; the store lets one page be on its way at a time.
    if (redrawing || searched || fullPager->page() != fullPager->pageCount() - 1) return;
    if (requestNextGangPage()) waitFor<Packet_S2C_Gang_Seg_GangPageInfos>(hiddenWait());
}

void GangListPage::search() {
    const std::string text = searchBox->text();
    std::vector<int> matches;
    for (const GangRecord& gang : g_kGangInfo.kGangInfos) {
        // Finds the typed text anywhere in the name, with upper and lower case distinct. An empty
        // box matches every gang, as an empty text is found at position 0. Gangs the store does
        // not hold yet are not found.
        if (gang.sGangName.find(text) != std::string::npos) matches.push_back(gang.iGangId);
    }
    // Leaves the view as it was, be it the full list or an earlier search, and assures front()
    // below of an element.
    if (matches.empty()) return showTip("gang.label.searchMatchNull");

    searchResults = std::move(matches);
    searched = true;
    searchChoice = searchResults.front();
    fullPager->setVisible(false);
    searchPager->setVisible(true);
    cancelButton->setVisible(true);
    // A new search can have fewer pages than the last one, so it starts on the first.
    searchPager->showPage(0);
    updateGangList();
}

void GangListPage::cancelSearch() {
    searched = false;
    cancelButton->setVisible(false);
    searchPager->setVisible(false);
    fullPager->setVisible(true);
    // The full list is drawn again because changes that came during the search went to the other
    // pager.
    updateGangList();
}

void GangListPage::apply() {
    // Checked again at the tap, without relying on the button's state being up to date.
    if (!selection() || rejoinCooldown().isRunning()) return;
    // The window is named as the one that asks, since the page goes as soon as another tab is
    // shown; the page stands in where no window holds it.
    GangLayer* window = findAncestor<GangLayer>();
    if (applyToGang(*selection(), window ? Asker(*window) : Asker(*this))) waitFor<Packet_S2C_Gang_Apply>(hiddenWait());
}

void GangListPage::openCreation() {
    if (!mayFound() || rejoinCooldown().isRunning()) return;
    // The search takes no typing while the panel is open.
    searchBox->endEditing();
    searchBox->setEnabled(false);
    CreateGangPanel::show().closed.connect(*this, [this] { searchBox->setEnabled(true); });
}

void GangListPage::updateButtons() {
    if (!rejoinWait) return;
    // Brings the countdown up to date before it is asked whether it still counts; while it does,
    // the idle captions must not overwrite the time left.
    rejoinWait->showNow();
    if (!rejoinWait->isCounting()) showIdleButtons();
}

void GangListPage::showIdleButtons() {
    // The countdown writes over both captions, so their words and colour are set back along with
    // the enabled state.
    createButton->caption().setText(commonText("gang.label.create"));
    applyButton->caption().setText(commonText("gang.label.apply"));
    createButton->caption().setColor(Color::WHITE);
    applyButton->caption().setColor(Color::WHITE);
    createButton->setEnabled(mayFound());
    // Applying needs a chosen gang, founding does not.
    applyButton->setEnabled(selection().has_value());
}

}  // namespace ink
