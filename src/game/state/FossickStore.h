#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "game/protocol/protocol_s2c_fossick.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

inline constexpr int FOSSICK_TOP_LEVEL = 10;
/// The item that stands for a hammer in the bag.
inline constexpr int HAMMER_ITEM = 400144;
/// A grow card: every box takes its level.
struct GrowCard {
    int itemId, level;
};
/// The grow cards as the screens show them, the lowest level first.
inline constexpr std::array<GrowCard, 5> GROW_CARDS{{{401012, 6}, {401019, 7}, {401013, 8}, {401020, 9}, {401014, 10}}};

/// The reward log keeps this many lines, newest first.
inline constexpr std::size_t FOSSICK_LOG_LINES = 9;

/// One box of the treasure-hunt board, numbered 1 to 16 row by row from the top left.
struct HuntBox {
    /// 1 to 10.
    int level = 1;
    /// The reward that the server holds for the box; no screen shows it.
    int itemIdx = 0;
    bool broken = false;
    /// An open request for the box awaits its reply. A refusal keeps it set until a grow, grow card or reset.
    bool isClicking = false;

    bool standing() const { return !broken; }
};

/// The board of the treasure hunt, as the replies left it.
struct FossickBoxInfo {
    /// Hammers that the player may still buy, and hammers held.
    int left_count = 0, cur_count = 0;
    std::array<HuntBox, MAX_FOSSICK_BOX_COUNT> boxes{};

    HuntBox& box(int number) { return boxes.at(static_cast<std::size_t>(number - 1)); }
    const HuntBox& box(int number) const { return boxes.at(static_cast<std::size_t>(number - 1)); }
};

/// One line of the reward log.
struct FossickLogLine {
    int level{}, itemId{}, count{};

    bool operator==(const FossickLogLine&) const = default;
};

/// The ways of growing the board: 1 pays money, 2 and 3 gold.
enum class GrowType : std::int8_t { Money = 1, Gold = 2, MuchGold = 3 };

/// What the grows of the last automatic run cost. It starts at nothing with each run and stays after the run ends.
struct AutoHuntTotals {
    double money = 0, gold = 0;
};

/// An automatic run: opens the boxes at or above a level, grows the board when none is left, and keeps some hammers.
struct AutoHuntRun {
    GrowType growType = GrowType::Money;
    int level = 5;
    /// The hammers to keep.
    int endCount = 0;
    /// A grow of the run waits for a box to rise.
    bool isAutoGrowing = false;
    /// Tells the runs apart: a grow sent before this one started is not its own.
    int number = 0;
};

/// A grow that waits for its answer: its type, which the answer charges, and the run that sent it, if one did.
struct GrowthSent {
    GrowType type{};
    std::optional<int> run;
    /// The hunt screen that asked, which alone shows the boxes grow.
    Asker asker;
};

/// A hammer purchase: its count, and the hunt's scene that asked, over which alone a refusal is told.
struct HammerPurchase {
    int count{};
    Asker asker;
};

/// A grow card used: its level, and the hunt screen that asked, which alone shows the boxes rise.
struct GrowCardSent {
    int level{};
    Asker asker;
};

struct FossickState {
    /// Nothing until the first base info of this login.
    std::optional<FossickBoxInfo> boxInfo;
    /// The newest line first.
    std::deque<FossickLogLine> rewardLog;
    /// The run, while one lasts.
    std::optional<AutoHuntRun> autoRun;
    /// Only the grows of a run count; a grow answered after its run has stopped, or sent before it started, leaves
    /// them as they were.
    AutoHuntTotals autoTotals;
    /// The runs started in this login, which numbers the next one.
    int runsStarted = 0;
    /// Where leaving the hunt goes: the screen that entered it, or the map when none was given.
    std::function<void()> leaveTo;

    // The requests that wait for their replies. A grow keeps its type, which is what its reply charges. A purchase, a
    // grow or a card sent again after its time-out is answered twice, and each answer is booked by its own.
    /// One at a time, with no queue: every board is booked, and the first answer opens the screen; a second answer to
    /// an entry asked again only redraws it, where as an entry it would build the screen anew and end a run.
    PendingRequest<std::monostate> entry;
    /// One at a time, with no queue: a reset of a board with a box still standing gets no answer, and the next reset's
    /// answer would be booked by that one.
    PendingRequest<std::monostate> reset;
    PendingRequestQueue<HammerPurchase> purchase;
    /// The level of the card used; the board stands at the level of the last answer.
    PendingRequestQueue<GrowCardSent> growCard;
    PendingRequestQueue<GrowthSent> growth;
};
inline auto& fossickState = loginStore<FossickState>();

/// What a reply changed, for the hunt screen to show.
struct FossickChange {
    enum class Kind { Entered, Board, Opened, Grown, Upgraded, Reset, Bought, Logged } kind{};
    /// Opened: the box, 1 to 16.
    int box = 0;
    /// Opened: the reward, when the table has it.
    std::optional<FossickLogLine> reward;
    /// Grown: each box's growth. Grown and upgraded: each box's level before the reply, and whether it was broken.
    std::vector<FossickGrowth> growth;
    std::array<int, MAX_FOSSICK_BOX_COUNT> levelsBefore{};
    std::array<bool, MAX_FOSSICK_BOX_COUNT> brokenBefore{};
    /// Grown and upgraded: the hunt screen that asked. One entered since redraws its boxes, without their effects.
    Asker asker;
    /// Grown and upgraded: the automatic run that may grow again once a box has finished growing on the board.
    std::optional<int> releasedRun;
};
inline Signal<const FossickChange&> fossickChanged;

/// The price of one grow that the buttons show and test, and the price that its reply charges.
double growPrice(GrowType type);
double growCharge(GrowType type);
bool growPaysGold(GrowType type);
/// Whether the player holds enough for one grow of that type, as the grow buttons and the run test it.
bool canPayGrow(GrowType type);

/// The standing boxes at or above `level`, lowest number first.
std::vector<int> findBox(int level);

/// Starts an automatic run, with totals of its own.
void startAutoHuntRun(GrowType growType, int level, int endCount);

// The treasure-hunt requests. Each gives false, sending nothing, while the same request waits for its reply.

/// Sends the entering notice and asks for the board; the reply opens the hunt screen.
bool enterTreasureHunt();
/// False while that box's request is in flight; with no hammers nothing is sent either.
bool openHuntBox(int number);
/// `wait` is as long as the busy indicator that the grow shows, if any: after it the player may grow again.
bool growBoard(GrowType type, Asker asker = {}, double wait = REPLY_TIMEOUT);
bool useGrowCard(int level, Asker asker = {});
bool buyHammers(int count, Asker asker = {});
bool resetBoard();

/// What the automatic run does at one beat of its timer.
struct AutoHuntStep {
    enum class Kind { Stop, Open, Grow, Wait } kind{};
    /// Open: the boxes to ask for, some of which may already be in flight.
    std::vector<int> boxes;
    /// Stop: the shortage's tip, if that is why.
    const char* tip = nullptr;
};
AutoHuntStep autoHuntStep(const AutoHuntRun& run);

}  // namespace ink
