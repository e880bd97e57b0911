#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/formulas/Formatting.h"
#include "game/protocol/protocol_s2c_openscene.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The countdowns of the timed bosses of one open map, as last told.
struct SceneBossCountdowns {
    int mapId{};
    std::vector<SceneBossCountdown> bosses;
};
inline auto& sceneBossCountdowns = roleStore<std::optional<SceneBossCountdowns>>();
/// The open maps whose bosses were asked about and not yet told, oldest first: a reply names no map, and answers the
/// oldest. One asked again after its wait ran out is answered twice, and each answer is booked under its own map.
inline auto& sceneBossCountdownsAsked = roleStore<PendingRequestQueue<int>>();
inline Signal<> sceneBossCountdownsChanged;

/// Asks for the countdowns of the timed bosses of `mapId`; false, and nothing sent, while the last ask still waits.
bool askForSceneBossCountdowns(int mapId, double timeout);

/// The floors whose transport points were tapped and not answered yet, oldest first. A tap on the point that the lead
/// hero stands on sends at once, so a second tap before the answer sends again; the server answers each.
inline auto& portalsAsked = roleStore<PendingRequestQueue<Asker>>();
/// Tells the server that the lead hero steps onto the transport point to that floor, from this floor.
void askForPortal(Owner& floor, int toFloor);

/// A claim of the reward of a boss's chest, by the boss that left it and the floor that sent it, which waits for the
/// answer as long as the busy indicator does.
struct ChestClaim {
    int bossId{};
    WaitingAsker asker;
    /// The floor that claimed: a reward that comes after the wait is told once it has closed.
    Asker floor;
};
/// The chest claims sent and not answered yet, oldest first. The chest's list stays up after its wait has run out, so
/// a chest may be claimed again; each answer names its chest, and books the oldest claim of that chest.
inline auto& chestClaimsAsked = roleStore<PendingRequestQueue<ChestClaim>>();
/// Claims the reward of the chest that boss left; false, and nothing sent, while the last claim still waits.
bool askForChestClaim(Owner& floor, int bossId);

/// The answer to a chest claim, with the floor that claimed.
struct ChestClaimAnswer {
    BossRewardResult result{};
    WaitingAsker asker;
};

/// The answer to a tap on a transport point, with the floor that sent it.
struct PortalAnswer {
    Asker asker;
    EnterPortalResult result{};
    /// The floor that the role was taken to.
    int layout_id{};
};

/// When a boss of the floor revives, and how many more of its chests the player may open.
struct OpenFloorBossCountdown {
    Countdown respawn;
    std::int16_t can_receive_boss_reward_count{};
};

/// What the server has told of the open floors since the role was given: the last word on each monster group and
/// boss, by id, and the last duel and beating. The map shows whichever concerns its own floor.
struct OpenFloorState {
    /// The last revival of each group or boss.
    std::map<int, Packet_S2C_MapOpenSceneNpcEmerge> revivals;
    /// The last walk and life of each boss, each with the map and floor that it names.
    std::map<int, Packet_s2c_OpenSceneUpdateBossPos> bossWalks;
    std::map<int, Packet_s2c_OpenSceneUpdateBossLife> bossLives;
    std::map<int, OpenFloorBossCountdown> bossCountdowns;
    /// The last duel between two players, refused or fought.
    std::optional<Packet_S2C_MapOpenScenePVPResult> duel;
    /// The last player that a boss beat for want of stamina, and where it was sent.
    std::optional<Packet_s2c_OpenSceneAttackNoStaminaPlayer> beaten;
    /// The last fight of a player against a monster group or a boss, refused or fought.
    std::optional<Packet_S2C_MapOpenScenePVEResult> fight;
    /// The answer to the last claim of each boss's chest.
    std::map<int, ChestClaimAnswer> claims;
    /// The answer to the last tap on a transport point.
    std::optional<PortalAnswer> portal;
};
inline auto& openFloor = roleStore<OpenFloorState>();

/// What has changed on an open floor; each comes with the id of the group or boss that it concerns, or of the floor.
enum class OpenFloorNews {
    Revived,        ///< `revivals`
    BossWalks,      ///< `bossWalks`
    BossLife,       ///< `bossLives`
    BossCountdown,  ///< `bossCountdowns`
    ChestGone,      ///< the chest of that boss is no longer on the floor
    Duel,           ///< `duel`, with 0
    Beaten,         ///< `beaten`, with the boss's id
    Portal,         ///< `portal`, with its floor: once passed, the role's `floor_id`
    Fought,         ///< `fight`, with the id of the group or boss fought
    ChestClaimed,   ///< `claims`, with the id of the boss whose chest was claimed
};
inline Signal<OpenFloorNews, int> openFloorChanged;

}  // namespace ink
