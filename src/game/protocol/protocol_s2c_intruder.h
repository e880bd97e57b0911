#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/BattlefieldRecords.h"
#include "game/protocol/Chunks.h"
#include "game/protocol/protocol_base.h"
#include "game/protocol/protocol_s2c_treasure.h"

namespace ink {

inline constexpr MessageType S2C_INTRUDER_QUERY_RESULT = S2C_INTRUDER_SEGMENT + 0;
inline constexpr MessageType S2C_INTRUDER_READY_NTF = S2C_INTRUDER_SEGMENT + 1;
inline constexpr MessageType S2C_INTRUDER_START_NTF = S2C_INTRUDER_SEGMENT + 2;
inline constexpr MessageType S2C_INTRUDER_END_NTF = S2C_INTRUDER_SEGMENT + 3;
inline constexpr MessageType S2C_INTRUDER_JOIN_RESULT = S2C_INTRUDER_SEGMENT + 4;
inline constexpr MessageType S2C_INTRUDER_JOIN_NTF = S2C_INTRUDER_SEGMENT + 5;
inline constexpr MessageType S2C_INTRUDER_EXIT_NTF = S2C_INTRUDER_SEGMENT + 6;
inline constexpr MessageType S2C_INTRUDER_NPC_MOVE = S2C_INTRUDER_SEGMENT + 7;
inline constexpr MessageType S2C_INTRUDER_FIGHT_NTF = S2C_INTRUDER_SEGMENT + 8;
inline constexpr MessageType S2C_INTRUDER_BUY_BEACON_NTF = S2C_INTRUDER_SEGMENT + 9;
inline constexpr MessageType S2C_INTRUDER_REWARD_NTF = S2C_INTRUDER_SEGMENT + 10;
inline constexpr MessageType S2C_INTRUDER_REWARD_RECV_RESULT = S2C_INTRUDER_SEGMENT + 11;
inline constexpr MessageType S2C_INTRUDER_NPC_ESCAPE_NTF = S2C_INTRUDER_SEGMENT + 12;
inline constexpr MessageType S2C_INTRUDER_BUY_BEACON_RESULT = S2C_INTRUDER_SEGMENT + 13;
inline constexpr MessageType S2C_INTRUDER_ROLE_REVIVAL_NTF = S2C_INTRUDER_SEGMENT + 14;
inline constexpr MessageType S2C_INTRUDER_FIGHT_REWARD_NTF = S2C_INTRUDER_SEGMENT + 15;
inline constexpr MessageType S2C_INTRUDER_SEGMENT_END = S_2_C_BASE + 2500;

inline constexpr std::size_t INTRUDER_MAX_RANK_COUNT = 10;
inline constexpr std::size_t INTRUDER_MAX_PLAYER_COUNT = 200;
inline constexpr std::size_t INTRUDER_MAX_NPC_COUNT = 300;
inline constexpr std::size_t INTRUDER_MAX_ESCAPE_NPC_COUNT = 300;

/// The defence value when no intruder has got through.
inline constexpr int INTRUDER_FULL_DEFENCE = 1000;

struct Packet_S2C_IntruderQueryResult {
    static constexpr MessageType MESSAGE = S2C_INTRUDER_QUERY_RESULT;
    std::int8_t result{};
    /// The phase: ready, running or ended.
    std::int8_t step{};

    void fields(Wire& wire) { wire(result, step); }
};

/// The seconds until the start.
struct Packet_S2C_IntruderReadyNtf : WarPhaseNotice<S2C_INTRUDER_READY_NTF> {};
/// The seconds until the end.
struct Packet_S2C_IntruderStartNtf : WarPhaseNotice<S2C_INTRUDER_START_NTF> {};

/// 1: the castle held.
enum class IntruderDefence : std::int8_t { Failed = 0, Held = 1 };

struct Packet_S2C_IntruderEndNtf {
    static constexpr MessageType MESSAGE = S2C_INTRUDER_END_NTF;
    /// Any value but `Held` is a defeat.
    IntruderDefence result{};
    std::int32_t defense_val{};

    void fields(Wire& wire) { wire(result, defense_val); }
};

/// An intruder as the server walks it; positions are in the event map's own units.
struct IntruderNpcInfo {
    std::int32_t npc_id{};
    /// The kind of soldier, a row of the intruder rules.
    std::int8_t npc_type{};
    std::int16_t x{}, y{}, dst_x{}, dst_y{};
    std::int8_t hp_percent{};
    /// 0 keeps its stance while it moves; any other value walks.
    std::int8_t state{};

    void fields(Wire& wire) { wire(npc_id, npc_type, x, y, dst_x, dst_y, hp_percent, state); }
};

/// The event map as the player enters it.
struct IntruderField {
    std::int8_t scene_id{};
    /// 0 shows no level.
    std::int16_t difficulty_lvl{};
    std::int8_t step{};
    std::int32_t count_down{};
    /// Out of `INTRUDER_FULL_DEFENCE`.
    std::int32_t defense_val{};
    /// 1: somebody has lit the beacon; and whether it was this player.
    std::int8_t beacon_status{}, is_self_fire_beacon{};
    std::int8_t revival_count{};
    std::vector<RankInfo> rank;
    std::vector<PlayerInfo> player;
    std::vector<IntruderNpcInfo> npc;

    void fields(Wire& wire) {
        wire(scene_id, difficulty_lvl, step, count_down, defense_val, beacon_status, is_self_fire_beacon,
             revival_count);
        // The ranking's names are read whole, as the battlefields read theirs; names are never longer than
        // `MAX_ACCOUNT_NAME_LEN`.
        wire.list<std::int8_t>(rank, INTRUDER_MAX_RANK_COUNT);
        wire.list<std::int16_t>(player, INTRUDER_MAX_PLAYER_COUNT);
        // The field ends the join reply, so its last list is read no further than it keeps.
        wire.lastList<std::int16_t>(npc, INTRUDER_MAX_NPC_COUNT);
    }
};

/// 1, 4, 5 and 6 each have a tip on the screen that asked; the others say nothing.
enum class IntruderJoinResult : std::int8_t { Joined = 0, NotOpen = 1, CoolingDown = 4, MapFull = 5, NoMoreToday = 6 };

/// Comes in chunks, joined. A refusal ends after its code, except that joining too soon tells how long to wait, and
/// may carry the map after that.
struct Packet_S2C_IntruderJoinResult {
    static constexpr MessageType MESSAGE = S2C_INTRUDER_JOIN_RESULT;
    static constexpr Chunking CHUNKING = Chunking::Joined;
    IntruderJoinResult result{};
    /// Seconds until joining is allowed again.
    std::int16_t join_cd{};
    std::optional<IntruderField> field;

    void fields(Wire& wire) {
        wire(result);
        if (result == IntruderJoinResult::CoolingDown) {
            wire(join_cd);
            return wire.trailing(field);
        }
        wire.when(result == IntruderJoinResult::Joined, field);
    }
};

/// A player has come onto the map.
struct Packet_S2C_IntruderJoinNtf {
    static constexpr MessageType MESSAGE = S2C_INTRUDER_JOIN_NTF;
    PlayerInfo player;

    void fields(Wire& wire) { wire(player); }
};

/// A player has left the map.
struct Packet_S2C_IntruderExitNtf {
    static constexpr MessageType MESSAGE = S2C_INTRUDER_EXIT_NTF;
    std::int64_t role_id{};

    void fields(Wire& wire) { wire(role_id); }
};

/// Intruders set off. Comes in chunks, joined.
struct Packet_S2C_IntruderNpcMove {
    static constexpr MessageType MESSAGE = S2C_INTRUDER_NPC_MOVE;
    static constexpr Chunking CHUNKING = Chunking::Joined;
    std::vector<IntruderNpcInfo> npc;

    void fields(Wire& wire) { wire.lastList<std::int16_t>(npc, INTRUDER_MAX_NPC_COUNT); }
};

/// One player fought one intruder; `NpcFightResult::Won` kills the intruder.
struct Packet_S2C_IntruderFightNtf {
    static constexpr MessageType MESSAGE = S2C_INTRUDER_FIGHT_NTF;
    NpcFightNotice fight;

    void fields(Wire& wire) { wire(fight); }
};

/// Somebody lit the beacon.
struct Packet_S2C_IntruderBuyBeaconNtf {
    static constexpr MessageType MESSAGE = S2C_INTRUDER_BUY_BEACON_NTF;
    std::int16_t if_lvl{};
    std::string name;
    std::int32_t innerForceRound{};

    void fields(Wire& wire) {
        wire(if_lvl);
        // No more of the name is read than a name may hold, whatever its length says: the notice still lights the
        // beacon. Names are never longer.
        constexpr std::size_t MOST = MAX_ACCOUNT_NAME_LEN;
        const std::size_t length = wire.length(name, wire.reading() ? Wire::UNBOUNDED : MOST);
        wire.fixedText(name, std::min(length, MOST));
        wire(innerForceRound);
    }
};

struct IntruderItemAttr {
    std::int16_t type{};
    double val{};

    void fields(Wire& wire) { wire(type, val); }
};

struct IntruderRewardItem {
    /// The item's model.
    std::int32_t id{};
    std::int8_t quality{};
    std::int16_t count{};
    std::vector<IntruderItemAttr> attach_attr;

    void fields(Wire& wire) {
        wire(id, quality, count);
        wire.list<std::int16_t>(attach_attr, EQUIP_MAX_ATTR_COUNT);
    }
};

/// A reward that an ended defence left the player.
struct IntruderPendingReward {
    static constexpr std::size_t MAX_ITEM_COUNT = 3;
    std::int32_t money{}, exp{};
    std::vector<IntruderRewardItem> items;

    void fields(Wire& wire) {
        wire(money, exp);
        wire.list<std::int8_t>(items, MAX_ITEM_COUNT);
    }
};

/// The rewards that wait, first to be claimed first; none when the list is empty.
struct Packet_S2C_IntruderRewardNtf {
    static constexpr MessageType MESSAGE = S2C_INTRUDER_REWARD_NTF;
    static constexpr std::size_t MAX_REWARD_COUNT = 3;
    std::vector<IntruderPendingReward> rewards;

    void fields(Wire& wire) { wire.lastList<std::int8_t>(rewards, MAX_REWARD_COUNT); }
};

/// A hero's experience after a reward.
struct IntruderHeroExp {
    std::int32_t hero_id{}, exp{};

    void fields(Wire& wire) { wire(hero_id, exp); }
};

enum class IntruderClaimResult : std::int8_t { Received = 0 };

struct Packet_S2C_IntruderRewardRecvResult {
    static constexpr MessageType MESSAGE = S2C_INTRUDER_REWARD_RECV_RESULT;
    IntruderClaimResult result{};
    std::int8_t idx{};
    /// The player's money after the claim.
    std::int32_t money{};
    std::vector<IntruderHeroExp> exps;

    void fields(Wire& wire) {
        wire(result, idx, money);
        wire.lastList<std::int8_t>(exps, MAX_ARRAY_MEMBER_COUNT);
    }
};

/// Intruders reached the castle, and the defence value that is left.
struct Packet_S2C_IntruderNpcEscapeNtf {
    static constexpr MessageType MESSAGE = S2C_INTRUDER_NPC_ESCAPE_NTF;
    std::vector<std::int16_t> npc_ids;
    std::int32_t defense_val{};

    void fields(Wire& wire) {
        wire.list<std::int8_t>(npc_ids, INTRUDER_MAX_ESCAPE_NPC_COUNT);
        wire(defense_val);
    }
};

enum class IntruderBeaconResult : std::int8_t { Bought = 0 };

struct Packet_S2C_IntruderBuyBeaconResult {
    static constexpr MessageType MESSAGE = S2C_INTRUDER_BUY_BEACON_RESULT;
    IntruderBeaconResult result{};
    /// The player's totals after the purchase; only for `Bought`.
    std::int32_t gold{}, prestige{};

    void fields(Wire& wire) {
        wire(result);
        if (result == IntruderBeaconResult::Bought) wire(gold, prestige);
    }
};

/// The players who stand up again, whether by their own revival or by the clock.
struct Packet_S2C_IntruderRoleRevivalNtf {
    static constexpr MessageType MESSAGE = S2C_INTRUDER_ROLE_REVIVAL_NTF;
    std::vector<std::int64_t> player_ids;

    void fields(Wire& wire) { wire.list<std::int8_t>(player_ids, INTRUDER_MAX_PLAYER_COUNT); }
};

struct IntruderFightItem {
    std::int32_t item_id{};
    std::int8_t quality{}, count{};

    void fields(Wire& wire) { wire(item_id, quality, count); }
};

/// What one fight earned. The client shows nothing of it.
struct Packet_S2C_IntruderFightRewardNtf {
    static constexpr MessageType MESSAGE = S2C_INTRUDER_FIGHT_REWARD_NTF;
    std::int8_t battle_result{};
    std::int32_t money{}, prestige{}, gang_contrib{};
    std::vector<IntruderHeroExp> heros;
    std::vector<IntruderFightItem> items;

    void fields(Wire& wire) {
        wire(battle_result, money, prestige, gang_contrib);
        wire.list<std::int8_t>(heros, MAX_ARRAY_MEMBER_COUNT);
        wire.lastList<std::int8_t>(items, MAX_REWARD_ITEM_COUNT);
    }
};

}  // namespace ink
