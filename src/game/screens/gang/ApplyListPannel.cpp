/*
 * Lists those who applied to the player's gang and lets a member with the right to decide accept
 * one, refuse one or accept all. The rows are drawn from the gang record, and a change of its
 * applicants rebuilds the whole list and selects the first row again. The single-applicant buttons
 * act on the selected row, looked up in the record at the moment of the press. Each request that
 * is really sent is followed by a wait for its own answer.
 */
#include "game/screens/gang/ApplyListPannel.h"

#include "game/formulas/gangMembers.h"
#include "game/state/GangMembers.h"
#include "game/tables/Texts.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/RatioRow.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/ScrollHints.h"
#include "game/toolkit/ScrollViewGenerator.h"

namespace ink {
namespace {

constexpr Size ROW = ApplyListPannel::ROW;

const UnlistedScreen<ApplyListPannel> unlisted{"opens when the applicant list of the members tab arrives",
                                               [] { ApplyListPannel::show(); }};

constexpr Size PANEL{241, 288.5};
constexpr double HEAD_Y = 246;
constexpr double LIST_TOP = 234;
constexpr int ROWS_SHOWN = 6;
// The spacing of 3 counts as part of each row's pitch, as it does in the grid layout below.
constexpr double LIST_HEIGHT = (ROWS_SHOWN + 0.4) * (ROW.height + 3);
constexpr double BUTTON_Y = 26;

const std::vector<const char*> HEADS{"gang.label.name", "gang.label.level", "gang.label.combat"};

// Returns a reference into the gang record, or to a lasting empty list when the player has no
// gang, so callers need no null check. Don't keep it across changes to the record.
const std::vector<GangApplicantRecord>& applicants() {
    static const std::vector<GangApplicantRecord> none;
    const GangRecord* own = ownGang();
    return own ? own->kApplyInfos : none;
}

}  // namespace

void ApplyListPannel::show() {
    openScreen<ApplyListPannel>();
}

ApplyListPannel::ApplyListPannel() : Dialog(PANEL, "UI/ui_13_58.png") {
    setTitle(commonText("gang.label.applyList"));
    std::vector<RatioRow::Column> heads;
    heads.reserve(HEADS.size());
    for (const char* key : HEADS) heads.push_back({commonText(key), 1, TEXT_HEADING});
    panel().add<RatioRow>("", Size{ROW.width, 18}, heads).at(PANEL.width / 2, HEAD_Y);
    m_pApplyerList = panel().add<Node>();

    // The right is tested once, as the panel is built: others get the list without buttons, and a
    // change of position shows only when the panel is opened again.
    if (decidesOnApplicants(g_leadHero.gang_position)) {
        panel().add<TextButton>(commonText("gang.label.passAll"), [this] { passAllCallback(); }).at(48, BUTTON_Y);
        panel().add<TextButton>(commonText("gang.label.pass"), [this] { passCallback(); }).at(120, BUTTON_Y);
        panel().add<TextButton>(commonText("gang.label.refuse"), [this] { refuseCallback(); }).at(192, BUTTON_Y);
    }
    // Other kinds of gang change are ignored, as a rebuild would throw away the player's selection
    // for nothing.
    gangChanged.connect(*this, [this](const GangChange& change) {
        if (change.kind == GangChange::Kind::Applicants) updateApplyerList();
    });
    // Once all are accepted the panel goes; the member list that follows, asked for again, holds the tab behind the
    // busy sign and brings the panel back with any who are left. A panel opened after the one that asked stays, and
    // asks again for the applicants, whom that accepting has changed.
    gangApplicantsAllAccepted.connect(*this, [this](const Asker& asker) {
        if (!asker.stillOn(*this)) return send(Packet_c2s_GangApplyMembers{});
        waitFor<Packet_S2C_Gang_Seg_MemberInfo>();
        close();
    });
    updateApplyerList();
}

void ApplyListPannel::updateApplyerList() {
    m_pApplyerList->removeAllChildren();
    // The row records refer to cells of the list just removed, so they are cleared with it; the
    // new cells then count from 1 again.
    rows.clear();
    const std::vector<GangApplicantRecord>& shown = applicants();
    const GridLayout layout{.totalNumber = static_cast<int>(shown.size()),
                            .cellsNumberExtendible = ROWS_SHOWN,
                            .cellSize = ROW,
                            .spacing = 3};
    auto& list = m_pApplyerList->add<ScrollViewGenerator>(layout).at((PANEL.width - ROW.width) / 2, LIST_TOP);
    // A little over six rows show, so that a seventh peeks out below and tells that the list goes on.
    if (!shown.empty()) list.setSize({ROW.width, LIST_HEIGHT});
    // `shown` is itself a reference, so the capture reaches the record's own vector and not a
    // local of this method. Cells count from 1 and the vector from 0: cell 1 shows shown[0].
    list.passData([this, &shown](Node& cell, int index) {
        const GangApplicantRecord& applicant = shown[index - 1];
        const std::vector<RatioRow::Column> columns{
            {applicant.sName, 1}, {std::to_string(applicant.iLevel), 1}, {std::to_string(applicant.fightable), 1}};
        rows.add(cell, index % 2 == 1 ? "UI/ui_13_103.png" : "UI/ui_13_104.png", columns,
                 [this, index] { applyerRowCallback(index); });
        return true;
    });
    addScrollHints(list, ROW.height);
    // The old selection may point at somebody else now. With applicants the first row is chosen;
    // with none the selection stays unset, and accepting or refusing does nothing.
    m_iCurApplyer.reset();
    if (rows.count() > 0) applyerRowCallback(1);
}

// Serves both a tap and the first selection after a rebuild. A number outside the rows built
// leaves the selection as it was.
void ApplyListPannel::applyerRowCallback(int row) {
    if (row < 1 || row > rows.count()) return;
    m_iCurApplyer = row;
    rows.choose(row);
}

void ApplyListPannel::passCallback() {
    // The selection is checked against the record as it is now, which may be shorter than when the
    // row was chosen: row 3 of a list cut to 2 is turned away before the lookup.
    if (!m_iCurApplyer || *m_iCurApplyer > std::ssize(applicants())) return;
    // Whether the gang is full is asked only if the change was not refused already, so the first
    // reason found ends the press.
    if (gangChangeRefused("CITY_TASK_1_13", "CITY_TASK_1_8", "") || gangIsFull()) return;
    if (acceptGangApplicant(applicants()[*m_iCurApplyer - 1].lCharacId)) waitFor<Packet_S2C_Gang_Agree>();
}

void ApplyListPannel::refuseCallback() {
    if (!m_iCurApplyer || *m_iCurApplyer > std::ssize(applicants())) return;
    // Room in the gang is not asked for here, since refusing adds nobody.
    if (gangChangeRefused("CITY_TASK_1_13", "CITY_TASK_1_8", "")) return;
    if (refuseGangApplicant(applicants()[*m_iCurApplyer - 1].lCharacId)) {
        waitFor<Packet_s2c_GangApplyDisagree>();
    }
}

void ApplyListPannel::passAllCallback() {
    if (applicants().empty()) return;
    if (gangChangeRefused("CITY_TASK_1_13", "CITY_TASK_1_8", "") || gangIsFull()) return;
    // The asker lets the handler in the constructor tell the panel that asked, which closes, from
    // one opened later, which stays.
    if (acceptAllGangApplicants(Asker(*this))) waitFor<Packet_S2C_GangAgreeAll>();
}

}  // namespace ink
