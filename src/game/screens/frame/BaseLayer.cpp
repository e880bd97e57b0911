/*
 * Runs the tabbed window around the hero, production, equipment and inner-force pages. The first
 * page decides the title and which tabs are made; the page itself is built only when the frame
 * enters the scene. A tab goes through `chooseTab`, which lets the present page ask about unsaved
 * work, while `openPage` switches without asking. `current` and `content` change together in
 * `buildPage`, and the tabs are then marked from `current`.
 */
#include "game/screens/frame/BaseLayer.h"

#include "game/entry/Navigation.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/state/Progress.h"
#include "game/state/ScreenTags.h"
#include "game/toolkit/LoadingNode.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/NotBuilt.h"

namespace ink {
namespace {

// These objects tie menu slots, and the one below a destination, to functions that open the frame
// at a page, so navigation reaches it without naming this class.
const MenuScreen opensInnerForce{MenuSlot::InnerForce, BaseLayer::showInnerForce};
const MenuScreen opensStrengthening{MenuSlot::Strengthen, [] { BaseLayer::show(Page::Strengthen); }};
const MenuScreen opensHero{MenuSlot::Hero, [] { BaseLayer::show(Page::GeneralInfo); }};

const Entrance toFoundry{Destination::Foundry, [] { BaseLayer::show(Page::Foundry); }};

enum class FrameType { Hero, Production, Equipment, InnerForce };

struct Tab {
    Page page{};
    FrameType frame{};
    const char* textKey = nullptr;
    /// The tab is in the row once this function is open.
    std::optional<GameFunction> gate;
};

// In row order.
constexpr Tab TABS[] = {
    {Page::GeneralInfo, FrameType::Hero, "common.text.general"},
    {Page::Kungfu, FrameType::Hero, "general.tip.kunfu"},
    {Page::Formation, FrameType::Hero, "common.text.formation"},
    {Page::Meridian, FrameType::Hero, "R_70", GameFunction::Meridian},
    {Page::Title, FrameType::Hero, "R_88", GameFunction::Title},
    {Page::Workshop, FrameType::Production, "common.text.workshop", GameFunction::Workshop},
    {Page::Blacksmith, FrameType::Production, "common.text.blacksmith", GameFunction::Blacksmith},
    {Page::Foundry, FrameType::Production, "common.text.foundry", GameFunction::Foundry},
    {Page::Strengthen, FrameType::Equipment, "text.strengthen.label", GameFunction::Equip},
    {Page::SuitStone, FrameType::Equipment, "text.suit.stone", GameFunction::SuitStone},
    {Page::UpgradeStone, FrameType::Equipment, "text.suit.upgrade", GameFunction::SuitStone},
    {Page::Refine, FrameType::Equipment, "text.equip.replace", GameFunction::Replace},
    {Page::InnerForce, FrameType::InnerForce, "common.text.innerforce", GameFunction::InnerForce},
    {Page::TrainBook, FrameType::InnerForce, "INNERFORCE_31", GameFunction::Training},
};

// The guide's arrows point at these places.
constexpr Point FIRST_TAB{41, 287};
// From one tab's centre to the next: the first three stand at x 41, 111 and 181, with a gap of 2
// between pictures 68 wide.
constexpr double TAB_PITCH = 70;
/// The size of the tab's picture.
constexpr Size TAB{68, 26};
constexpr Point CLOSE_BUTTON{448, 297};

// Each page that the frame opens needs a row in TABS, even one whose tab is locked, because the
// title and the tab row are chosen by that row's frame.
const Tab& tabOf(Page page) {
    return *std::ranges::find(TABS, page, &Tab::page);
}

const char* titleOf(FrameType frame) {
    if (frame == FrameType::Hero) return "UI/031.png";
    return frame == FrameType::Production ? "UI/128.png" : "UI/336.png";
}

// Two pages are shifted within the panel; the others start at its corner.
Point originOf(Page page) {
    return page == Page::Formation || page == Page::InnerForce ? Point{8, 4.5} : Point{};
}

}  // namespace

BaseLayer& BaseLayer::show(Page page, std::function<void()> onClosed) {
    return openScreen<BaseLayer>(page, std::move(onClosed));
}

void BaseLayer::showInnerForce() {
    // The frame is opened from the callback, after these pictures have been asked for.
    withResources({"UI/ui_4_273_1.png", "UI/ui_4_273_2.png", "UI/ui_7_33_1.png", "UI/ui_7_33_2.png",
                   "UI/ui_4_269_1.png", "UI/ui_4_269_2.png"},
                  [] { show(Page::InnerForce); }, {.cacheOnly = true});
}

// The frame holds its picture, its tabs and its close button, and leaves what lies behind it as it is.
BaseLayer::BaseLayer(Page first, std::function<void()> onClosed)
    : Dialog(BaseDialog::FRAME, "UI/ui_13_14.png", Backdrop::AsItIs), onClosed(std::move(onClosed)), first(first) {
    setTag(BASE_LAYER_TAG);
    closeButton().anchored(Anchor::Center).at(CLOSE_BUTTON);
    panel().add<DynamicSprite>(titleOf(tabOf(first).frame)).at(400, 291);
    panel().add<DynamicSprite>("UI/ui_13_15.png").sized(panel().width() - 12, 2).at(panel().width() / 2, 274);
    addTabs();
}

// Not in the constructor: a page, and the guide with it, look for the frame on the scene.
void BaseLayer::onEnter() {
    openPage(first);
}

void BaseLayer::addTabs() {
    Point place = FIRST_TAB;
    for (const Tab& tab : TABS) {
        // Leaves out tabs of the other frames and those whose function is still closed. Since
        // `place` moves on only for a tab that is added, the row has no gaps.
        if (tab.frame != tabOf(first).frame || (tab.gate && !functionIsOpen(*tab.gate))) continue;
        // The callback may refer to `tab`, as TABS lasts as long as the program.
        tabs[tab.page] = panel()
                             .add<TabButton>(
                                 commonText(tab.textKey), [this, &tab] { chooseTab(tab.page); }, TAB)
                             .at(place);
        place.x += TAB_PITCH;
    }
}

void BaseLayer::chooseTab(Page page) {
    // Only a change to another page asks. When the page takes up the question, this call ends here
    // and the switch is left to the callback given to it.
    if (page != current && content && content->asksBeforeLeaving([this, page] { openPage(page); })) return;
    openPage(page);
}

void BaseLayer::openPage(Page page) {
    if (page == Page::GeneralInfo) NewGuideLayer::completeIfAt({612});
    if (page == Page::InnerForce) NewGuideLayer::completeIfAt({650});
    // The page already shown is not rebuilt and so keeps its state, but the guide steps around
    // this line are still tried.
    if (page != current) buildPage(page);
    // Compared with `current`, not with `page`: if `buildPage` found no builder, the tab of the
    // page still shown stays selected.
    for (const auto& [tabPage, button] : tabs) button->setSelected(tabPage == current);
    if (page == Page::Kungfu) NewGuideLayer::completeIfAt({401, 623});
}

void BaseLayer::buildPage(Page page) {
    const PageBuilder build = findPageBuilder(page);
    // Leaves before anything is touched, so a page without a builder does not cost the player the
    // open one.
    if (!build) return notBuilt(tabOf(page).textKey);

    if (content) content->removeFromParent();
    current = page;
    std::unique_ptr<FramePage> built = build();
    built->at(originOf(page));
    // The handle is taken while `built` still owns the page; the next line moves it into the
    // panel. `findPage` can thus find the page from the moment it is added.
    content = *built;
    panel().addChild(std::move(built));
}

void BaseLayer::close() {
    // Past the question over unsaved work, a yes only takes the frame away: no guide step ends and the caller's own
    // step after the close does not run.
    if (content && content->asksBeforeLeaving([this] { removeFromParent(); })) return;
    // Reached when there is no page or the page has nothing to ask; the guide then hears of the
    // closing before the caller's own step runs.
    removeFromParent();
    NewGuideLayer::onFrameClosed();
    if (onClosed) onClosed();
}

const UnlistedScreen<BaseLayer> unlisted{"the frame of its pages, which are listed each"};

}  // namespace ink
