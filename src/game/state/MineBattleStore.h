#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/formulas/Formatting.h"
#include "game/protocol/protocol_s2c_minebattle.h"
#include "game/state/PendingRequest.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// Both camps' scores and the battle's clock, as the last battle info gave them.
struct MineBattleInfo {
    std::int32_t sideAScore{}, sideBScore{};
    /// The seconds left of the battle, from when the reply came.
    Countdown battleLeftTime;
};

/// The mine battle's event and the visit of its map. Nothing of it is known after a login, nor for another role,
/// until the server tells.
struct MineBattleStore {
    /// The last state notice.
    std::optional<MineBattleState> status;
    /// The seconds before the player may enter again, counted from the last notice, refusal or leave.
    Countdown retry;
    std::optional<MineBattleInfo> battleInfo;
    /// The boxes of the map by id, as the server last told of them; the map's visit starts with none.
    std::map<std::int32_t, MineBattleMaterialInfo> boxes;
    /// The players on the map by role id, each as the last list, notice or fight told of them; a notice tells only
    /// what has changed, and its place is not the player's. The map's visit starts with none.
    std::map<std::int64_t, MineBattlePlayerInfo> players;
    /// The last attack of a player on another, refused or fought.
    std::optional<Packet_S2C_MineBattle_Atk> fight;
    /// The points of the player's last gathering that succeeded.
    std::int32_t minedScore{};
    /// The player left the map while gathering: the gathering is called off once the server has let him go.
    bool leftWhileGathering{};
};

inline auto& g_mineBattle_store = roleStore<MineBattleStore>();

/// The time after leaving before the map lets the player in again.
inline constexpr int MINE_BATTLE_REENTRY_SECONDS = 20;

/// A battle info has been booked, and a state notice.
inline Signal<> mineBattleInfoChanged;
inline Signal<> mineBattleStateChanged;
struct MineBoxChange {
    std::int32_t id{};
    /// The box was not on the list before.
    bool added{};
    /// The notice says that the box is gone.
    bool gone{};
};

/// A box notice has been booked.
inline Signal<const MineBoxChange&> mineBoxChanged;
/// The whole box list has arrived, with the ids of its boxes.
inline Signal<const std::vector<std::int32_t>&> mineBoxesArrived;
/// The list of the map's players has arrived, with their role ids in its order.
inline Signal<const std::vector<std::int64_t>&> minePlayersListed;
/// A notice of a player, who may be new on the map, has been booked; and a player has left it.
inline Signal<std::int64_t> minePlayerNoticed;
inline Signal<std::int64_t> minePlayerLeft;
/// `fight` has been booked.
inline Signal<> mineFightBooked;

/// True while the event runs.
bool mineBattleIsRunning();
/// The seconds left before the player may enter again.
int mineBattleRetryLeft();
/// Why the player may not enter now, as a tip's text; nothing when the way is open.
std::optional<std::string> mineBattleEntryRefusal();

/// The time to the start in a notice's words: minutes and seconds, each only when above 0.
std::string mineStartTimeText(int startSeconds);
/// The camp's outcome by both scores: 1 won, 2 lost. Equal scores lose for both.
int mineBattleOutcome(int side, std::int32_t sideAScore, std::int32_t sideBScore);

/// Asks the scene service to let the player onto the map, unless an earlier request still waits.
void enterMineBattleRequest();
/// Tells the scene service that the player leaves the map.
void leaveMineBattleRequest();
/// The map has let the player in: the re-entry count stops, and the map's battle, players and boxes are asked for.
void bookMineBattleEntered();
/// The player has left the map: entering again waits for the re-entry time, and a gathering he left is called off.
void bookMineBattleLeft();

/// Books a state notice: the event's state and the re-entry count, the chat's announcement and the activity bar's
/// highlight.
void bookMineBattleState(const MineBattleState& state);

}  // namespace ink
