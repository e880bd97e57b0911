/*
 * Sends the requests of the travel board and notes in `travelState` what each was sent for, so
 * that its answer can be matched with it. Most go through `sendOnce`, directly or by way of
 * `sendFromBoard`, and give false without sending while an earlier one still waits. Entering,
 * leaving an unopened board, and asking for cells or their players send every time. The rest turns
 * a received cell into one with running countdowns and looks cells up.
 */
#include "game/state/TravelStore.h"

#include <type_traits>
#include <utility>

#include "game/protocol/Dispatch.h"
#include "game/state/RoleStore.h"

namespace ink {
namespace {

constexpr std::int8_t FIRST_CELL = 1, CELLS_ASKED = 60;
/// The pass reward's popup lets the player claim again after this long, and its wait for the answer is as long.
constexpr double PASS_CLAIM_WAIT = 3;

/// Sends `request` unless `pending` already waits for its reply.
template <template <typename> class Pending, typename Sent, typename Request>
bool sendOnce(Pending<Sent>& pending, std::type_identity_t<Sent> sent, const Request& request,
              double timeout = REPLY_TIMEOUT) {
    // The note is made before the packet goes, and a refusal here ends the call: sending first
    // would let a repeated press through.
    if (!pending.begin(std::move(sent), timeout)) return false;
    send(request);
    return true;
}

/// The same for a request of the board, which is kept with the board that sends it.
template <typename Sent, typename Request>
bool sendFromBoard(PendingRequestQueue<BoardAsked<Sent>>& pending, Sent sent, Asker board, const Request& request) {
    return sendOnce(pending, BoardAsked<Sent>{.sent = std::move(sent), .board = std::move(board)}, request);
}

}  // namespace

TravelBoardCell TravelBoardCell::received(GridInfo info) {
    // `info` is moved from here, so the lines below must read `cell.info`. A cell without a seat
    // or an inn keeps its default countdowns.
    TravelBoardCell cell{.info = std::move(info)};
    if (const auto& seat = cell.info.meditation_info) {
        cell.meditationLeft = Countdown::startingNow(seat->leftTime);
        cell.seatCooldown = Countdown::startingNow(seat->atkCDLeftTime);
    }
    if (const auto& inn = cell.info.inn_info) cell.innLeft = Countdown::startingNow(inn->leftTime);
    return cell;
}

TravelBoardCell* TravelState::findCell(int gridId) {
    if (!cells) return nullptr;
    // Searched by number, not by index, as the list need not hold every cell. The result points
    // into `cells` and is lost when that list is replaced.
    for (TravelBoardCell& cell : *cells) {
        if (cell.info.grid_id == gridId) return &cell;
    }
    return nullptr;
}

TravelBoardCell* TravelState::currentCell() {
    // Null before the travel state has come, and also when the board has not arrived or has no
    // entry for that cell.
    return info ? findCell(info->current_grid_id) : nullptr;
}

void enterTravel() {
    // The player may ask again once the wait for the last entry has given up.
    travelState.entriesAsked.queue({});
    // The entry goes before the query: its answer is to be waiting when the travel state that
    // follows it comes.
    send(Packet_C2S_EnterTravel{});
    send(Packet_C2S_TravelInfo{});
}

bool leaveTravel() {
    return sendOnce(travelState.leaving, {}, Packet_C2S_ExitTravel{});
}

void leaveUnopenedTravel() {
    // Leaves `leaving` untouched, so this packet does not hold back a later `leaveTravel()`.
    send(Packet_C2S_ExitTravel{});
}

void askForBoard() {
    send(Packet_C2S_Travel_GetGridInfo{.start_id = FIRST_CELL, .end_id = CELLS_ASKED});
}

void askForCellPlayers(int gridId) {
    // The lists come back in the order asked for, each of them shown; the last one is of the cell asked for last.
    travelState.playersAsked.push_back(gridId);
    // The packet's field has 8 bits, so the number must not exceed 127; the queue keeps it as a
    // full int.
    send(Packet_C2S_Travel_GetGridPlayers{.grid_id = static_cast<std::int8_t>(gridId)});
}

bool rollDice(std::int8_t point, Asker board) {
    return sendFromBoard(travelState.dice, point, std::move(board), Packet_C2S_Travel_Dice{.dice_type = point});
}

bool beginTravelAction(Asker board) {
    return sendFromBoard(travelState.beginning, std::monostate{}, std::move(board), Packet_C2S_Travel_BeginAction{});
}

bool arriveAtDestination(Asker board) {
    return sendFromBoard(travelState.arrival, std::monostate{}, std::move(board), Packet_C2S_Travel_ArriveDest{});
}

bool buyActionPoints(TravelActionPurchase how) {
    return sendOnce(travelState.actionPoints, how, Packet_C2S_Travel_AddActionPoint{.add_action_type = how});
}

bool takeCellReward(TravelCell cellType, Asker board) {
    // The packet carries the type alone, so the cell is noted now: asked on cell 12, the answer
    // still belongs to 12 after the player has walked on. It is 0 before the travel state has
    // come.
    const int here = travelState.info ? travelState.info->current_grid_id : 0;
    return sendFromBoard(travelState.gridReward, TravelRewardAsked{.gridId = here, .type = cellType}, std::move(board),
                         Packet_C2S_Travel_GetGridReward{.reward_type = static_cast<std::int8_t>(cellType)});
}

bool takeMeditationSeat(Asker board) {
    // The asker is itself what this queue keeps, so there is no `BoardAsked` around it.
    return sendOnce(travelState.meditation, std::move(board), Packet_C2S_Travel_Meditation{});
}

bool doubleMeditation() {
    return sendOnce(travelState.doubling, {}, Packet_C2S_Travel_DoubleMeditation{});
}

bool acceptGoods(Asker board) {
    return sendFromBoard(travelState.goods, std::monostate{}, std::move(board), Packet_C2S_Travel_AcceptGoods{});
}

bool robGoods(std::int64_t escort, Asker board) {
    return sendFromBoard(travelState.robbery, std::monostate{}, std::move(board),
                         Packet_C2S_Travel_RobGoods{.player = escort});
}

bool attackBoss(TravelBossAttack how, Asker board) {
    return sendFromBoard(travelState.bossAttack, how, std::move(board), Packet_C2S_Travel_AtkBoss{.atk_type = how});
}

bool buyInn(Asker panel) {
    // The packet names no cell either: the one stood on now is kept for the answer, or 0 without a
    // travel state.
    return sendFromBoard(travelState.inn, travelState.info ? int{travelState.info->current_grid_id} : 0,
                         std::move(panel), Packet_C2S_Travel_BuyInn{});
}

bool digCell(Asker board) {
    return sendFromBoard(travelState.digging, std::monostate{}, std::move(board), Packet_C2S_Travel_Dig{});
}

bool askForTravelEvents(Asker board) {
    return sendFromBoard(travelState.eventLog, std::monostate{}, std::move(board), Packet_C2S_Travel_Events{});
}

bool takePassReward() {
    // Passes its own shorter wait in place of the default `REPLY_TIMEOUT`.
    return sendOnce(travelState.passReward, {}, Packet_C2S_Travel_GetPassRewards{}, PASS_CLAIM_WAIT);
}

bool isOwnTravelRow(const GridPlayer& row) {
    // Without the first test, a row with no name would pass for the player's own while his role
    // name is still empty.
    return !row.name.empty() && row.name == g_leadHero.rolename;
}

}  // namespace ink
