#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

#include "game/formulas/Formatting.h"
#include "game/protocol/protocol_c2s_travel.h"
#include "game/protocol/protocol_s2c_travel.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// A cell as the server last told it, with the times of its seat or inn counting down from when it arrived.
struct TravelBoardCell {
    GridInfo info;
    /// A meditation seat's holder: the meditation left, and the wait before the seat may be fought for.
    Countdown meditationLeft, seatCooldown;
    /// An inn's holder: the holding left.
    Countdown innLeft;

    static TravelBoardCell received(GridInfo info);
};

/// The players standing on a cell.
struct TravelCellPlayers {
    int gridId{};
    std::vector<GridPlayer> players;
};

/// A cell's reward asked for.
struct TravelRewardAsked {
    int gridId{};
    TravelCell type{};
};

/// A request of the board, kept with the board that sent it: its answer plays, walks or opens something on that board
/// alone, not on one opened since the player left it.
template <typename Sent>
struct BoardAsked {
    Sent sent{};
    Asker board;
};

/// The answer to an entry into the board. Each entry goes by its own, so a refused one never opens the board.
enum class TravelEntry { None, Accepted, Refused };

struct TravelState {
    /// The player's own travel state; nothing until it has arrived after this login.
    std::optional<TravelRoleInfo> info;
    /// The board from cell 1 on, without the last cell; nothing until the first page has arrived.
    std::optional<std::vector<TravelBoardCell>> cells;
    /// The players of the cell last asked for, once their last page has arrived.
    std::optional<TravelCellPlayers> cellPlayers;
    /// The event log, once its last page has arrived.
    std::optional<std::vector<TravelEventInfo>> events;

    /// The answer to the last entry answered.
    TravelEntry entry = TravelEntry::None;
    /// An entry asked for again after its time-out is answered twice, each answer followed by a travel state: the
    /// entries wait for their answers, and the answers for the states that follow them, oldest first.
    PendingRequestQueue<std::monostate> entriesAsked;
    std::deque<TravelEntry> entriesAnswered;

    // The requests that wait for their replies, with what each was sent for. Pages gather here until the last one.
    // An action sent again after its time-out is answered twice: its requests wait in a queue, and each answer goes by
    // its own; an answer to none books nothing.
    /// The cells whose players were asked for and not yet listed, oldest first: the lists come back in that order.
    std::deque<int> playersAsked;
    std::vector<GridPlayer> playerPages;
    /// Each log asked for comes back, and each opens its own panel.
    PendingRequestQueue<BoardAsked<std::monostate>> eventLog;
    std::vector<TravelEventInfo> eventPages;
    PendingRequestQueue<BoardAsked<std::int8_t>> dice;
    PendingRequestQueue<BoardAsked<std::monostate>> beginning, arrival, goods, robbery, digging;
    PendingRequestQueue<std::monostate> passReward, doubling, leaving;
    /// The board that asked for the seat: its fight plays there alone.
    PendingRequestQueue<Asker> meditation;
    /// The cell whose reward was asked for, and its type: only a treasure's counts as an action on the cell, and only
    /// while the player still stands there.
    PendingRequestQueue<BoardAsked<TravelRewardAsked>> gridReward;
    /// How the points were paid: only gold steps the price.
    PendingRequestQueue<TravelActionPurchase> actionPoints;
    PendingRequestQueue<BoardAsked<TravelBossAttack>> bossAttack;
    /// The inn bought: the cell that the player stood on then, and the panel that bought it.
    PendingRequestQueue<BoardAsked<int>> inn;

    /// The entry of `gridId` in `cells`; null when there is none.
    TravelBoardCell* findCell(int gridId);
    /// The entry of the cell the player stands on.
    TravelBoardCell* currentCell();
};
inline auto& travelState = loginStore<TravelState>();

/// What a reply has changed, for the board and its panels to show.
struct TravelChange {
    enum class Kind {
        Entered,
        Refused,
        Left,
        RoleInfo,
        Cells,
        Cell,
        Players,
        Events,
        ActionPoints,
        /// The answers to the board's own requests, accepted or refused: `result` tells which.
        Rolled,
        Began,
        Arrived,
        GoodsAnswered,
        Robbed,
        Dug,
        CellRewarded,
        PassRewarded,
        BossAttacked,
        Meditated,
        InnBought,
        GoodsEnded,
    } kind{};
    /// The cell that changed, or whose reward was asked for.
    int gridId{};
    TravelResult result = TravelResult::Ok;
    /// The fight of a robbery, a boss attack or a seat's seizure to replay; 0 for none.
    ReportID report{};
    /// A dig that found something.
    bool found = false;
    /// The screen that asked (for the board's own requests, the board), for an answer that acts on it only while it
    /// stands.
    Asker asker;
    /// The player still waited for the answer: one that comes after the wait gave up is booked and tells nothing.
    bool waitedFor = true;
};
inline Signal<const TravelChange&> travelChanged;
/// An accepted entry has its travel state: the board opens.
inline Signal<> travelBoardOpens;

// The travel requests. Each keeps what it was sent for; one that already waits for its reply gives false and sends
// nothing. Showing the busy indicator is the screen's business. `board` is the board that asks: the answer walks,
// plays or opens something there alone.

/// Asks to enter and for the travel state; the board opens once both have been answered and the entry accepted.
void enterTravel();
bool leaveTravel();
/// For an entry accepted once the player had gone on: the server, which has put the role on the board, hears that he
/// left it. Its answer finds no leave asked for, and takes nobody anywhere.
void leaveUnopenedTravel();
/// Cells 1 to 60.
void askForBoard();
void askForCellPlayers(int gridId);
/// A random throw with 0, or the point 1 to 6 bought with gold.
bool rollDice(std::int8_t point, Asker board = {});
bool beginTravelAction(Asker board = {});
bool arriveAtDestination(Asker board = {});
bool buyActionPoints(TravelActionPurchase how);
/// `cellType` is the type of the cell whose reward is taken: treasure or encounter.
bool takeCellReward(TravelCell cellType, Asker board = {});
/// `board` is the screen on which the seat's fight is to play.
bool takeMeditationSeat(Asker board);
bool doubleMeditation();
bool acceptGoods(Asker board = {});
bool robGoods(std::int64_t escort, Asker board = {});
bool attackBoss(TravelBossAttack how, Asker board = {});
bool buyInn(Asker panel = {});
bool digCell(Asker board = {});
bool askForTravelEvents(Asker board = {});
/// A claim that has waited 3 seconds for its answer may be made again, as the reward's popup allows.
bool takePassReward();

/// Whether the player on `gridId`'s list is the player.
bool isOwnTravelRow(const GridPlayer& row);

}  // namespace ink
