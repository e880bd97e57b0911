#pragma once

#include "game/protocol/MaskedFields.h"
#include "game/protocol/protocol_base.h"

namespace ink {

/// How often a marrow-washing pill or a pet fruit can still be used.
struct ItemUseLimit {
    std::int32_t item_id{}, count_limit{};

    void fields(Wire& wire) { wire(item_id, count_limit); }
};

/// The companion's training in one party.
struct WugeInfo {
    std::int32_t wuge_id{}, wuge_exp{}, wuge_level{};

    void fields(Wire& wire) { wire(wuge_id, wuge_exp, wuge_level); }
};

/// A role's companion.
struct BeautyRecord {
    std::string name;
    /// The party that she trains in now.
    std::int32_t wuge{};
    std::int32_t feeling{}, feeling_level{};
    std::vector<WugeInfo> wuge_infos;
    std::int32_t acc_times{};

    void fields(Wire& wire) {
        wire.text(name);
        wire(wuge, feeling, feeling_level);
        wire.list<std::int32_t>(wuge_infos);
        wire(acc_times);
    }
};

inline constexpr int GANG_POSITION_CHAIRMAN = 1;
inline constexpr int GANG_POSITION_VICE_CHAIRMAN = 2;
inline constexpr int GANG_POSITION_ELDER = 3;
/// The hall master.
inline constexpr int GANG_POSITION_TANG = 4;
inline constexpr int GANG_POSITION_ELITE = 5;
inline constexpr int GANG_POSITION_COMMON = 6;

/// The logged-in player's role.
struct LeadRole {
    std::int64_t roleid{};
    std::string rolename;
    std::int32_t head_id{};
    /// The player's own hero, in the roster and in the hero table.
    std::int32_t hero_id{};
    std::int32_t map_id{}, floor_id{};
    /// Where leaving an alliance map or an open map leads.
    std::int32_t back_scene_id{}, back_floor_id{};
    std::int32_t bag_count{}, antecedents{}, ant_reward{}, prestige{};
    double money{}, golds{};
    std::int32_t hp_cur{}, hp_max{};
    std::int32_t stamina_cur{}, stamina_max{}, stamina_purchased{};
    std::int32_t level{}, vip_level{}, vip_pay_sum{};
    /// `exp_upgrade` is what the next level needs; 0 at the top level.
    std::int32_t exp_cur{}, exp_upgrade{};
    /// 0 with no gang.
    std::int32_t iGangId{}, gang_position{};
    std::string gang_flag;
    /// 1 to 3, or 0.
    std::int32_t alliance_id{};
    std::int32_t guid_step{};
    std::int16_t inner_force_lvl{};
    std::int32_t inner_force_exp{};
    /// 1 when the anti-addiction rules apply.
    std::int8_t fcm{};
    std::int32_t city_id{};
    std::int8_t wallowStat{};
    /// The arena rank; 0 when unranked.
    std::int32_t areaLvl{};
    std::int8_t used_eye{};
    /// Spent before `stamina_cur`.
    std::int16_t free_stamina{};
    std::int32_t favicon{}, xiuwei{};
    /// The arena's daily reward can be claimed when its state is not 0.
    std::int8_t day_reward_state{};
    std::int32_t day_reward_prestige{}, drift_rest_income{};
    /// The top-VIP card's seconds left at receipt; 0 with no card.
    std::int32_t top_vip_expire{};
    std::int8_t is_first_login{};
    std::int32_t potential{}, foundry_score{}, inner_force_round{}, foob{};
    std::vector<ItemUseLimit> xisui, Zhuguo;
    std::optional<BeautyRecord> beauty;

    // These do not travel with the record; other replies fill them in.
    std::int64_t top_vip_end{};
    int gangCityID{}, evil_val{}, pet_id{}, pet_lvl{}, pet_suit_id{}, suit_effect{};
    std::optional<int> recharge_status;

    void fields(Wire& wire) {
        wire(roleid);
        wire.text<std::int8_t>(rolename);
        wire(head_id, hero_id, map_id, floor_id, back_scene_id, back_floor_id, bag_count);
        wire(antecedents, ant_reward, prestige, money, golds, hp_cur, hp_max);
        wire(stamina_cur, stamina_max, stamina_purchased, level, vip_level, vip_pay_sum, exp_cur, exp_upgrade);
        wire(iGangId, gang_position);
        wire.text(gang_flag);
        wire(alliance_id, guid_step, inner_force_lvl, inner_force_exp, fcm, city_id, wallowStat, areaLvl, used_eye);
        wire(free_stamina, favicon, xiuwei, day_reward_state, day_reward_prestige, drift_rest_income, top_vip_expire);
        wire(is_first_login, potential, foundry_score, inner_force_round, foob);
        wire.list<std::int16_t>(xisui);
        wire.list<std::int16_t>(Zhuguo);
        flaggedField(wire, beauty);
    }
};

}  // namespace ink
