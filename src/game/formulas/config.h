#pragma once

#include <cstdint>

namespace ink {

/// Built-in game constants; times are in seconds. They are separate from the table `g_rulecfg`.
struct GameConstants {
    int init_vip_level = 0;
    int init_money = 0;
    int init_golden = 0;
    int init_map_id = 700001;
    int init_stamina = 240;
    int character_max_level = 60;

    int bag_cell_count = 50;
    int bag_cell_cost = 5;
    int bag_cell_costmax = 50;

    int stamina_recover_time = 1800;
    int stamina_recover_value = 5;
    int stamina_buy_gold = 20;
    int stamina_buy_max_value = 10;

    int strengthen_cd_time = 1200;
    int skill_upgrade_cd_lime = 3600;
    int found_equip_cd_time = 3600;
    int boss_fight_cd_time = 3600;

    int arena_cd_time_limit = 3600;
    int arena_open_level = 10;
    int arena_buy_gold = 2;
    int arena_pk_cd_time = 600;
    int arena_pk_background = 1230002;

    int hero_max_count = 5;
    int instance_pk_free_losecount = 3;
    int instance_pk_cost = 20;

    int estate_event_max_count = 50;
    int produce_resource_time = 60;
    int produce_upper_limit = 3;
    int estate_visitor_limit_num = 3;
    double visitor_suc_probility = 0.25;

    int travel_limit_time = 0;
    int travel_expadd_interval = 60;

    int city_war_level_limit = 5;
    int city_double_win_max = 5;
    int city_pk_apply_max = 2;
    int city_pk_join_max = 50;
    int city_pk_background = 1230003;
    int walled_city_pk_join_max = 50;
    int walled_city_wait_time = 3600;
    int walled_city_ready_time = 600;
    double citywar_reward_rate = 0.1;
    double citywar_buy_rebate = 0.05;

    int merchant_buy_limit_time = 0;
    int merchant_lvl_limit = 10;

    int citytask_group_count = 3;
    int citytask_collect_max_count = 3;
    int citytask_day_max_count = 6;
    int citytask_max_type = 5;
    int citytask_max_degree = 4;

    int pk_intruder_lvl = 20;
    int pk_intruder_chapter = 22;
    int pk_intruder_task = 5;
    int pk_intruder_max_win = 5;
    int pk_intruder_bg = 1230003;
    int pk_intruder_cd = 60;

    int role_move_interval = 100;
    int found_equip_bc_limit = 4;
    int found_equip_bc_lvl = 20;
};

inline constexpr GameConstants config;

/// Gold to force open one more reward box, when `open_idx` boxes are open.
double calcForceOpenCost(int open_idx, double price);

/// Gold for `hopedStamina` more points; when the role has too little, minus the points that it can afford.
double calcBuyStaminaPrice(int hopedStamina, int todayBoughtStamina, double roleGold, double base_price);
/// How far the stamina cap moves when the VIP level goes from one to the other: the extra stamina that the new level
/// grants over what the old one did.
int staminaCapChange(int fromVipLevel, int toVipLevel);

/// Gold for the next inner-force practice, after `curTimes` today.
double calcInnerforceCost(std::int64_t curTimes, double base_price, double max_price);
/// The gold for `times` practices after `curTimes`.
double calcInnerforceCostTotal(std::int64_t curTimes, std::int64_t times, double base_price, double max_price);

/// The money that `gold` is worth.
double calcGoldToMoney(double gold);

/// Gold for the next cell of a bag that has `bagSize` cells.
double nextBagCellPrice(int bagSize, int vipLevel);

}  // namespace ink
