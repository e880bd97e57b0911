#pragma once

#include "game/protocol/protocol_base.h"
#include "platform/base/Clock.h"

namespace ink {

inline constexpr int MAX_OPEN_SCENE_NPC_COUNT = 50;
inline constexpr int MAX_OPEN_SCENE_BOSS_COUNT = 5;
inline constexpr int MAX_BOSS_REWARD_GROUP_COUNT = 3;
inline constexpr int MAX_OPEN_SCENE_DROP_COUNT = 5;

/// An NPC group or a boss on a floor of an open map.
struct OpenSceneNpc {
    std::int32_t id{}, hp{};
    std::int16_t x{}, y{};
    std::int16_t can_receive_boss_reward_count{};

    void fields(Wire& wire) { wire(id, hp, x, y, can_receive_boss_reward_count); }
};

/// What a killed boss leaves on the floor.
struct OpenSceneBossReward {
    static constexpr std::int8_t STATE_HIDDEN = 1;

    struct RolePicks {
        std::int64_t role_id{};
        std::int8_t pick_count{};

        void fields(Wire& wire) { wire(role_id, pick_count); }
    };

    struct GangPicks {
        std::int32_t gang_id{};
        std::int8_t pick_count{};

        void fields(Wire& wire) { wire(gang_id, pick_count); }
    };

    struct Item {
        std::int32_t id{};
        std::int16_t count{};

        void fields(Wire& wire) { wire(id, count); }
    };

    std::int32_t boss_id{};
    std::vector<RolePicks> roles;
    std::vector<GangPicks> gangs;
    /// How long it stays, and how long it is reserved for those roles and gangs.
    std::int32_t rec_count_down{}, lock_count_down{};
    /// The clock at receipt, which does not travel.
    std::int64_t timeStamp{};
    std::int32_t money{}, exp{};
    std::int8_t state{};
    std::int16_t pos_x{}, pos_y{};
    std::vector<Item> item;

    void fields(Wire& wire) {
        wire(boss_id);
        wire.list<std::int8_t>(roles, MAX_BOSS_REWARD_GROUP_COUNT);
        wire.list<std::int8_t>(gangs, MAX_BOSS_REWARD_GROUP_COUNT);
        wire(rec_count_down, lock_count_down, money, exp, state, pos_x, pos_y);
        wire.list<std::int8_t>(item, MAX_OPEN_SCENE_DROP_COUNT);
        if (wire.reading()) timeStamp = Clock::seconds();
    }
};

/// A floor of an open map as the player finds it.
struct OpenFloorInfo {
    /// Kills toward the next floor's condition; below 0 once that is met.
    std::int32_t killed_npc_count{};
    std::int32_t attack_cd{}, hr_cd{}, role_hp{};
    std::vector<OpenSceneNpc> npcs, boss;
    std::vector<OpenSceneBossReward> boss_rewards;

    void fields(Wire& wire) {
        wire(killed_npc_count, attack_cd, hr_cd, role_hp);
        wire.list<std::int16_t>(npcs, MAX_OPEN_SCENE_NPC_COUNT);
        wire.list<std::int16_t>(boss, MAX_OPEN_SCENE_BOSS_COUNT);
        // The floor ends the scene information, so its last list is read no further than it keeps.
        wire.lastList<std::int16_t>(boss_rewards, MAX_OPEN_SCENE_BOSS_COUNT);
    }
};

}  // namespace ink
