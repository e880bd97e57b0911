/*
 * Builds the panel for one meditation cell from the board state and sends the seizure or the
 * doubling of its seat. The constructor reads the cell once, so the rows show the seat as it stood
 * on opening, while seize() looks the cell up again. A seizure goes through seize(), an optional
 * question and sendSeizure(); its answer reaches the listener connected below for the whole run,
 * not the panel. Doubling runs through a free function that takes its owner and a follow-up, so it
 * needs nothing of this class.
 */
#include "game/screens/travel/TravelMeditationLayer.h"

#include "game/formulas/Formatting.h"
#include "game/formulas/travelBoard.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/travel/TravelLayer.h"
#include "game/screens/travel/TravelPanelRows.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/TravelStore.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr double WAIT_SECONDS = 10, LINE_FONT = 10;

// A seizure that came to a fight plays it; a seat still guarded says so while the player waits for the answer. The
// panel closed as it sent: the answer shows on the board that asked, and on nothing that the player opened after
// leaving it; one that comes after the wait gave up still plays the fight that has happened, but tells no refusal.
const bool followsSeizures =
    (travelChanged.connect(Owner::forever(),
                           [](const TravelChange& change) {
                               if (change.kind != TravelChange::Kind::Meditated) return;
                               if (!change.asker.stillOn(findOpen<TravelLayer>())) return;
                               if (change.result == TravelResult::SeatNotFree && change.waitedFor) {
                                   return showTip("TRAVEL_82");
                               }
                               // A report id of 0 means that there is no fight to play, so such a
                               // success passes without a word.
                               if (change.result == TravelResult::Ok && change.report != 0) {
                                   SingleBattleLayer::playReport({.id = change.report});
                               }
                           }),
     true);

Label& addValue(Node& row, const std::string& text) {
    return row.add<Label>(text, LINE_FONT).anchored(Anchor::Left);
}

}  // namespace

void TravelMeditationLayer::show(int gridId) {
    openScreen<TravelMeditationLayer>(gridId);
}

TravelMeditationLayer::TravelMeditationLayer(int gridId) : Dialog(SIZE, "UI/ui_13_51.png"), gridId(gridId) {
    setTitle(commonText("TRAVEL_43"));
    const TravelBoardCell* cell = travelState.findCell(gridId);
    // A copy, with a default for a missing cell or one without meditation info, so that the rows
    // below need no null checks; an empty name then reads as a free seat.
    const MeditationInfo seat = cell && cell->info.meditation_info ? *cell->info.meditation_info : MeditationInfo{};
    const TravelGrid* grid = travelGrid(gridId);
    std::string yield = commonText("TRAVEL_16", grid ? meditationReward(*grid) : 0);
    // Rate 2 marks a seat already doubled; the same value withholds the doubling button below.
    if (seat.rate == 2) yield += "*2";
    panel().add<Label>(yield, 11, Color::YELLOW).at(SIZE.width / 2, 146).fitted(SIZE.width - 40);

    Node& holder = addTravelLine(panel(), 122, commonText("TRAVEL_44"));
    if (seat.name.empty()) {
        addValue(holder, commonText("TRAVEL_42"));
    } else {
        addTravelHolder(holder, seat.name, seat.innerForceLvl, seat.innerForceRound, LINE_FONT);
    }
    const Countdown left = cell ? cell->meditationLeft : Countdown{}, guarded = cell ? cell->seatCooldown : Countdown{};
    addTravelLine(panel(), 102, commonText("TRAVEL_45"))
        .add<CountdownLabel>(left, LINE_FONT)
        .anchored(Anchor::Left)
        .worded([](int seconds) { return dateFormate(seconds); });
    addTravelLine(panel(), 82, commonText("TRAVEL_46"))
        .add<CountdownLabel>(guarded, LINE_FONT)
        .anchored(Anchor::Left)
        .worded([](int seconds) { return seconds > 0 ? dateFormate(seconds) : commonText("TRAVEL_41"); });
    // Ownership is told by name, and a free seat is ruled out first so that it can never count as
    // the player's own.
    const bool own = !seat.name.empty() && seat.name == g_leadHero.rolename;
    addValue(addTravelLine(panel(), 62, commonText("TRAVEL_47")), own ? "0" : "1");

    // A free seat takes the first branch too. On the player's own seat at rate 2 neither branch
    // runs, and `action` stays empty.
    if (!own) {
        action = addTravelAction(panel(), "TRAVEL_48", [this] { seize(); });
    } else if (seat.rate != 2) {
        action = addTravelAction(panel(), "TRAVEL_92", [this] { offerDoubling(); });
    }
}

void TravelMeditationLayer::seize() {
    // An update that came since the panel opened counts.
    const TravelBoardCell* cell = travelState.findCell(gridId);
    // A seat still guarded is refused here without a request, and the panel stays open. A cell
    // that is not found passes on to the sending.
    if (cell && cell->seatCooldown.left() > 0) return showTip("TRAVEL_40", cell->seatCooldown.left());
    if (travelState.info && travelState.info->status.has(TravelStatus::ASK_BEFORE_SEAT_FIGHT)) {
        return confirm(commonText("TRAVEL_90"), [this] { sendSeizure(); });
    }
    sendSeizure();
}

void TravelMeditationLayer::sendSeizure() {
    // The board is the asker because this panel is removed below, and the listener compares the
    // asker with the open board.
    TravelLayer* board = findOpen<TravelLayer>();
    if (takeMeditationSeat(board ? Asker(*board) : Asker()))
        waitFor<Packet_S2C_Travel_Meditation>({.timeout = WAIT_SECONDS});
    removeFromParent();
}

void TravelMeditationLayer::offerDoubling() {
    askToDoubleMeditation(*this, [this] { removeFromParent(); });
}

void askToDoubleMeditation(const Owner& owner, std::function<void()> afterSending) {
    // Read once, so that the amount in the question and the amount checked on confirming are the
    // same.
    const double cost = g_travel->meditationDoubleCost;
    confirm(owner, commonText("TRAVEL_89", goldAmount(cost)), [cost, afterSending = std::move(afterSending)] {
        // Too little gold ends it before `afterSending`, so the meditation panel stays open. Past
        // this check the follow-up runs even if doubleMeditation() returns false.
        if (!canAfford(cost)) return;
        if (doubleMeditation()) waitFor<Packet_S2C_Travel_DoubleMeditationReward>({.timeout = WAIT_SECONDS});
        if (afterSending) afterSending();
    });
}

const UnlistedScreen<TravelMeditationLayer> unlisted{"opens on a meditation cell of the travel board",
                                                     [] { TravelMeditationLayer::show(7); }};

}  // namespace ink
