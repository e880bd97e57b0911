/*
 * Fills the members tab from AllGangMembers and offers what the player's post allows him to do
 * with the member chosen. The constructor builds the parts hidden and empty, follows gangChanged
 * and then asks for the list; a change of the members rebuilds the rows, chooses the first one and
 * works the buttons out again. The choice is kept as a row number from 1, which chosenMember turns
 * back into a record when a button needs it. Transfer and expulsion copy the member's id before
 * their question opens, so a list that changes meanwhile does not change whom they act on.
 */
#include "game/screens/gang/GangMembersPage.h"

#include <algorithm>

#include "game/formulas/gangMembers.h"
#include "game/screens/friends/PlayerNameCard.h"
#include "game/screens/gang/ApplyListPannel.h"
#include "game/screens/gang/GangLayer.h"
#include "game/state/GangMembers.h"
#include "game/tables/Texts.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/RatioRow.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/ScrollHints.h"
#include "game/toolkit/ScrollViewGenerator.h"
#include "platform/base/Clock.h"

namespace ink {
namespace {

const GangPageOf<GangMembersPage> page{GangTab::TAG_CHENGYUAN};
const ListedScreen<GangMembersPage> listed{[] { GangLayer::show(GangTab::TAG_CHENGYUAN); }};

constexpr int ROWS_SHOWN = 6;
constexpr double HEAD_Y = 252;
constexpr double LIST_TOP = 240;
constexpr Size BUTTON{70, 24};
constexpr double BUTTON_Y = 24;
constexpr double BUTTON_STEP = 80;
// Buttons are placed by their centres, so the outermost ones stand half a button inside the well:
// LEFT_X is 8 + 35 = 43.
constexpr double LEFT_X = GangPage::WELL.x + BUTTON.width / 2;
constexpr double RIGHT_X = GangPage::WELL.right() - BUTTON.width / 2;
constexpr Color ONLINE{0, 255, 0};
constexpr Color OFFLINE{182, 182, 182};

// Heads and rows share these widths, which keeps the columns in line. A further column needs an
// entry here, among the heads and in each row.
const std::vector<double> RATIOS{2.5, 1.8, 1.8, 2, 2, 2};

/// The gang window that holds the page, which a leave or a disbanding is asked from: its answer takes the player
/// anywhere only while that window is open.
Asker windowOf(Node& page) {
    if (auto* window = page.findAncestor<GangLayer>()) return Asker(*window);
    return Asker(page);
}

// A state other than Hidden and Enabled leaves the button in sight but not tappable.
void setShown(Button& button, ButtonShown shown) {
    button.setVisible(shown != ButtonShown::Hidden);
    button.setEnabled(shown == ButtonShown::Enabled);
}

// An offline member's column gets both its text key and its number from offlineTime; when there is
// no number, the text is fetched without one.
RatioRow::Column loginColumn(const GangMemberRecord& member, double ratio) {
    if (member.isonline == 1) return {commonText("gang.label.onLine"), ratio, ONLINE};
    const OfflineTime offline = offlineTime(member.logout_time);
    return {offline.count ? commonText(offline.key, *offline.count) : commonText(offline.key), ratio, OFFLINE};
}

}  // namespace

GangMembersPage::GangMembersPage() {
    std::vector<RatioRow::Column> heads;
    for (const char* key : {"gang.label.name", "gang.label.post", "gang.label.level", "gang.label.contribute",
                            "gang.label.combat", "gang.label.login"}) {
        // The size before the push is the index of the column being added: the first head takes
        // RATIOS[0], 2.5, and the sixth RATIOS[5], 2.
        heads.push_back({commonText(key), RATIOS[heads.size()], TEXT_HEADING});
    }
    // The tab stands empty, heads included, until the member list has come: a list that never comes leaves it so.
    titleRow = add<RatioRow>("", Size{ROW.width, 18}, heads).at(WELL.center().x, HEAD_Y).visible(false);
    listHolder = add<Node>();

    // Each button starts hidden, because what applies is known only once updateBtnState has run.
    // Its usual place is recorded, so that spreadButtons can put it back there after having moved
    // it.
    const auto button = [this](const char* key, void (GangMembersPage::*action)(), double x) -> Button& {
        Button& made = add<TextButton>(
                           commonText(key), [this, action] { (this->*action)(); }, BUTTON)
                           .at(x, BUTTON_Y);
        made.setVisible(false);
        buttonPlaces.emplace_back(made, x);
        return made;
    };
    m_pTransBtn = button("gang.label.transfer", &GangMembersPage::transGangCallback, LEFT_X);
    m_pExitBtn = button("gang.label.exitgang", &GangMembersPage::exitGangCallback, LEFT_X + BUTTON_STEP);
    // Disbanding has the same place as leaving, and taking over the same as promotion. Should both
    // of such a pair be shown, spreadButtons finds them 0 apart and spreads the row.
    m_pDismissBtn = button("gang.label.expelGang", &GangMembersPage::expelGangCallback, LEFT_X + BUTTON_STEP);
    m_pExpelBtn = button("gang.label.dismiss", &GangMembersPage::dismissMemberCallback, LEFT_X + 2 * BUTTON_STEP);
    m_pPromoteBtn = button("gang.label.promptPost", &GangMembersPage::promotePostCallback, RIGHT_X);
    m_pBecomeOwnerBtn = button("gang.label.becomeOwner", &GangMembersPage::becomeOwner, RIGHT_X);
    m_pApplyListBtn = button("gang.label.applyList", &GangMembersPage::applyListCallback, RIGHT_X - BUTTON_STEP);
    m_pInvistBtn = button("gang.label.invist", &GangMembersPage::invistCallback, RIGHT_X - 2 * BUTTON_STEP);

    gangChanged.connect(*this, [this](const GangChange& change) {
        if (change.kind == GangChange::Kind::Members) showMembersUI();
        if (change.kind == GangChange::Kind::Applicants && applicantsAskedUntil) {
            const bool inTime = Clock::now() < *applicantsAskedUntil;
            // The first applicant list to arrive uses the request up, whether in time or late, so
            // one request opens the panel once at most.
            applicantsAskedUntil.reset();
            if (inTime) ApplyListPannel::show();
        }
    });
    // Asked for after the subscription above, which is what draws the list when the members
    // change.
    sendAndWait<Packet_S2C_Gang_Seg_MemberInfo>(Packet_c2s_getGangAllMember{});
}

void GangMembersPage::showMembersUI() {
    // After all applicants were accepted, the new list brings back the panel with those who are left.
    if (g_kGangInfo.bShowApplyList) {
        // Cleared before the applicants are asked for, so that the next member list does not ask
        // for them again.
        g_kGangInfo.bShowApplyList = false;
        applyListCallback();
    }
    titleRow->setVisible(true);
    updateMemberList();
}

// Rebuilds the whole list. A new member list therefore puts the choice back on the first row, or
// on none when there are no members.
void GangMembersPage::updateMemberList() {
    listHolder->removeAllChildren();
    // The old rows went with their cells, and the new ones must count from 1 again.
    rows.clear();
    const std::vector<GangMemberRecord> members = AllGangMembers.value_or(std::vector<GangMemberRecord>{});
    const GridLayout layout{.totalNumber = static_cast<int>(members.size()),
                            .cellsNumberExtendible = ROWS_SHOWN,
                            .cellSize = ROW,
                            .spacing = 3};
    auto& list = listHolder->add<ScrollViewGenerator>(layout).at(WELL.center().x - ROW.width / 2, LIST_TOP);
    list.passData([this, &members](Node& cell, int index) {
        // Cells count from 1 and records from 0: cell 1 shows members[0].
        const GangMemberRecord& member = members[index - 1];
        std::vector<RatioRow::Column> columns{
            {member.name, RATIOS[0]},
            {gangPostName(member.position), RATIOS[1]},
            {std::to_string(member.level), RATIOS[2]},
            {std::to_string(member.contribution), RATIOS[3]},
            {std::to_string(member.fightable), RATIOS[4]},
            loginColumn(member, RATIOS[5]),
        };
        rows.add(cell, index % 2 == 0 ? "UI/ui_13_100.png" : "UI/ui_13_99.png", columns,
                 [this, index] { memRowCallback(index); });
        return true;
    });
    // Rows that fit the view leave it still, so that a touch that slips a little on one still chooses it.
    list.setDraggable(list.content().height() > list.height());
    addScrollHints(list, ROW.height);

    // The old number could point at another member in the new list, so it is dropped before a row
    // is chosen.
    m_iCurMem.reset();
    if (rows.count() > 0) {
        m_iCurMem = 1;
        rows.choose(1);
    }
    updateBtnState();
}

// The row is checked against the rows drawn and against the records, as the two are kept apart and
// could differ in length.
void GangMembersPage::memRowCallback(int row) {
    if (row < 1 || row > rows.count() || !AllGangMembers || row > std::ssize(*AllGangMembers)) return;
    m_iCurMem = row;
    rows.choose(row);
    updateBtnState();
    const GangMemberRecord& member = (*AllGangMembers)[row - 1];
    // The player's own row is chosen like the others, so the buttons follow it, but it opens no
    // card.
    if (member.charac_id == g_leadHero.roleid) return showTip("friend.label.cannotTouchSelf");
    PlayerNameCard::showTip_estate({.name = member.name, .innerQuality = 0, .charac_id = member.charac_id});
}

// Null when no row is chosen, when there is no list, or when the row lies past its end, such as
// row 5 of 4 members. The pointer leads into AllGangMembers and holds only until that list
// changes.
const GangMemberRecord* GangMembersPage::chosenMember() const {
    if (!m_iCurMem || !AllGangMembers || *m_iCurMem > std::ssize(*AllGangMembers)) return nullptr;
    return &(*AllGangMembers)[*m_iCurMem - 1];
}

// The states follow from the player's post, the chosen member's post if there is one, and the
// gang's level, which is worked out from its total contributions, or from 0 without a gang record.
void GangMembersPage::updateBtnState() {
    const GangMemberRecord* chosen = chosenMember();
    const GangRecord* own = ownGang();
    const MemberButtons shown =
        memberButtons(g_leadHero.gang_position, chosen ? std::optional(chosen->position) : std::nullopt,
                      calulateGangLevel(own ? own->iContris : 0));
    setShown(*m_pTransBtn, shown.transfer);
    setShown(*m_pExitBtn, shown.leave);
    setShown(*m_pDismissBtn, shown.disband);
    setShown(*m_pExpelBtn, shown.expel);
    setShown(*m_pPromoteBtn, shown.promote);
    setShown(*m_pBecomeOwnerBtn, shown.takeOver);
    setShown(*m_pApplyListBtn, shown.applicants);
    setShown(*m_pInvistBtn, shown.invite);
    spreadButtons();
}

void GangMembersPage::spreadButtons() {
    // Each button has its place from the left or the right side; when a leader sees so many that two places meet,
    // the shown ones share the width of the well instead.
    std::vector<std::pair<double, Button*>> shown;
    for (const auto& [button, x] : buttonPlaces) {
        if (button && button->isVisible()) shown.emplace_back(x, button.get());
    }
    // Sorted by place, so that only neighbours need comparing and a squeezed row keeps its order
    // from left to right.
    std::ranges::sort(shown, {}, &std::pair<double, Button*>::first);
    bool meet = false;
    // Places exactly one step apart, such as 43 and 123, do not meet; only closer ones do.
    for (std::size_t at = 1; at < shown.size(); ++at) meet |= shown[at].first - shown[at - 1].first < BUTTON_STEP;
    // With several buttons the first lands on LEFT_X and the last on RIGHT_X; five of them have
    // four steps between. Counting at least two keeps a single button from dividing by 0.
    const double step = (WELL.width - BUTTON.width) / static_cast<double>(std::max<std::size_t>(shown.size(), 2) - 1);
    for (std::size_t at = 0; at < shown.size(); ++at) {
        // The usual place is set again as well, since an earlier pass may have moved the button
        // away from it.
        shown[at].second->setPosition({meet ? LEFT_X + step * static_cast<double>(at) : shown[at].first, BUTTON_Y});
    }
}

void GangMembersPage::transGangCallback() {
    const GangMemberRecord* chosen = chosenMember();
    if (!chosen || gangChangeRefused("CITY_TASK_1_12", "CITY_TASK_1_7", "CITY_TASK_1_19")) return;
    confirm(commonText("gang.label.transGangTips"), [heir = chosen->charac_id] {
        if (transferGangChair(heir)) waitFor<Packet_S2C_Gang_TransPosition>();
    });
}

void GangMembersPage::exitGangCallback() {
    if (gangChangeRefused("CITY_TASK_1_10", "CITY_TASK_1_5", "CITY_TASK_1_18")) return;
    // The question can outlast this page, which goes when another tab is chosen, so the answer
    // holds the window's asker and not the page.
    confirm(commonText("gang.label.exitGangTips"), [window = windowOf(*this)] {
        if (leaveGang(window)) waitFor<Packet_S2C_GangExitResult>();
    });
}

void GangMembersPage::expelGangCallback() {
    // A gang cannot be disbanded from its city or station map; this is told before the other
    // grounds for refusal are looked at.
    if (g_leadHero.map_id == GANG_CITY_MAP || g_leadHero.map_id == GANG_STATION_MAP) {
        return showTip("gang.label.leaveCityFirst");
    }
    if (gangChangeRefused("CITY_TASK_1_16", "CITY_TASK_1_15", "CITY_TASK_1_20")) return;
    confirm(commonText("gang.label.dismissGangTips"), [window = windowOf(*this)] {
        if (disbandGang(window)) waitFor<Packet_S2C_Gang_Dismiss>();
    });
}

void GangMembersPage::dismissMemberCallback() {
    const GangMemberRecord* chosen = chosenMember();
    if (!chosen || gangChangeRefused("CITY_TASK_1_11", "CITY_TASK_1_6", "CITY_TASK_1_21")) return;
    confirm(commonText("gang.label.dismissMember", chosen->name), [member = chosen->charac_id] {
        if (expelGangMember(member)) waitFor<Packet_S2C_GangDismissMember>();
    });
}

// Rising a post and taking over send the same request, but only taking over asks for a
// confirmation first.
void GangMembersPage::promotePostCallback() {
    if (gangChangeRefused("CITY_TASK_1_13", "CITY_TASK_1_8", "")) return;
    if (raiseOwnGangPost()) waitFor<Packet_S2C_GangPositionInc>();
}

void GangMembersPage::becomeOwner() {
    if (gangChangeRefused("CITY_TASK_1_14", "CITY_TASK_1_9", "CITY_TASK_1_22")) return;
    confirm(commonText("gang.label.askBecomeOwner"), [] {
        if (raiseOwnGangPost()) waitFor<Packet_S2C_GangPositionInc>();
    });
}

void GangMembersPage::applyListCallback() {
    // The deadline and the request's wait have the same length, so the right to open the panel
    // ends about when the waiting does. Asking again sets a new deadline.
    applicantsAskedUntil = Clock::now() + REPLY_TIMEOUT;
    sendAndWait<Packet_S2C_Gang_Seg_ApplyerInfos>(Packet_c2s_GangApplyMembers{}, {.timeout = REPLY_TIMEOUT});
}

void GangMembersPage::invistCallback() {
    inviteToGang();
}

}  // namespace ink
