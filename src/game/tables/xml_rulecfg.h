/*
 * Declares the shared constants as one nested struct, so that code reaches a constant by its path,
 * as in g_rulecfg->module.arena.pk_cd. Common holds the groups that belong to no single feature,
 * and Module holds a group for each feature. Each group is a struct that is declared together with
 * its one member. Numbers start at zero and texts empty until the table's source fills them.
 */
#pragma once

#include "game/tables/Table.h"

namespace ink {

/// How many heroes may fight once the conditions hold.
struct HeroFormatRule {
    // The number of heroes that the rule allows.
    int value{};
    int level{};
    // The place in the story that the rule asks for: a chapter and a task.
    int chapterid{}, taskid{};
    /// Must be exceeded.
    int prestige{};
};

/// The named constants that client and server share. Times are in seconds.
struct RuleConstants {
    struct Common {
        struct Character {
            int max_level{}, max_heros{}, init_stamina{}, init_money{}, init_map_id{};
            int init_vip_level{}, init_golden{};
        } character;
        struct Stamina {
            int recover_value{}, buy_max_value{}, buy_gold{}, recover_time{};
        } stamina;
        struct Bag {
            int cell_count{}, cell_cost{}, cell_costmax{};
        } bag;
        struct Equipment {
            int found_cd{}, strengthen_cd{}, equip_bc_lvl{}, equip_bc_limit{};
        } equipment;
        struct Speed {
            int npc_trace_distance{}, npc_pk_distance{}, move_interval{};
            // The speeds may have fractions; the distances and the interval above are whole
            // numbers.
            double character{}, npc{}, npc_trace{};
        } speed;
        struct Distance {
            int fight{}, portal{}, deviation{};
        } distance;
        struct Skill {
            int upgrade_cd{};
        } skill;
    } common;

    struct Module {
        struct Copy {
            int free_losecount{}, pk_price{}, hang_instance_interval{}, hang_acc_gold_interval{}, hang_acc_cost_gold{};
        } copy;
        struct TeamInstance {
            int invite_count{}, invite_each_count{}, invite_reward_count{}, call_cd{}, time_out{};
            int max_team_count{};
        } team_instance;
        struct Arena {
            int sculpture_city_id{}, reward_rev_hour{}, reward_generate_hour{}, reward_expire_day{}, open_lvl{};
            // Several groups have a pk_cd and a pk_bg of their own, and a change to one leaves the
            // others as they are.
            int pk_cd{}, pk_cd_add{}, buy_gold{}, pk_bg{};
        } arena;
        struct Estate {
            int max_event_count{}, filch_resource_limit{}, filch_resource_count{}, produce_resource_time{},
                produce_upper_limit{};
            int visitor_limit_num{}, travel_expadd_interval{}, filch_pk_bg{};
            // The chance may have a fraction. Its spelling is repeated in the group's TABLE_ROW,
            // so a rename must change both.
            double visitor_suc_probility{};
        } estate;
        struct Travel {
            int limit_time{};
        } travel;
        struct Boss {
            int pk_cd{};
        } boss;
        struct Intruder {
            int open_lvl{}, pk_bg{}, recover_cd{}, pk_cd{}, wave_interval{};
            int max_count{};
            // Text, unlike the integer sculpture_city_id and init_map_id, so it has to be
            // converted before it is compared with a number.
            std::string back_city;
        } intruder;
        struct WrestWar {
            int open_lvl{}, pk_bg{}, wait_time{}, ready_time{}, fight_time{};
            int recover_cd{}, pk_cd{}, max_entercount{}, max_life_count{};
        } wrest_war;
        struct WrestTask {
            int group_count{}, collect_max_count{}, day_max_count{}, max_type{}, max_degree{};
        } wrest_task;
        // Has the fields of WrestWar, but with a start and an end time in place of open_lvl.
        struct TreasureWar {
            int start_time{}, end_time{}, pk_bg{}, wait_time{}, ready_time{};
            int fight_time{}, recover_cd{}, pk_cd{}, max_entercount{}, max_life_count{};
        } treasure_war;
        struct CityWar {
            int open_lvl{}, pk_bg{}, recover_cd{}, pk_cd{}, max_apply{};
            int max_entercount{}, max_life_count{};
            // Both may have fractions, so keep them out of integer arithmetic until the result is
            // rounded.
            double reward_rate{}, buy_rebate{};
        } city_war;
        struct Merchant {
            int buy_time_limit{}, buy_lvl_limit{};
        } merchant;
        struct Chat {
            int chat_mark{}, chat_vip{};
        } chat;
        struct DriftWar {
            int pk_bg{}, blood_cd{}, recover_cd{}, pk_cd{}, team_max_count{};
            int team_member_max_count{}, ready_time{}, grow_income{}, grow_income_price{}, grow_income_buy_count{};
            int income_100{}, income_100_limit{}, income_100_price{}, income_x_count{}, monster_max_count{};
            int monster_refresh_cd{}, assassin_call_count{}, assassin_call_price{};
            // A double, while its neighbour income_x_count is a whole number.
            double income_x{};
        } drift_war;
        struct Bookshouse {
            int max_run_count{}, max_drawlot_count{}, one_hangup_sec{};
        } bookshouse;
        struct Roulette {
            int global_log_count{}, self_log_count{};
        } roulette;
        struct Escape {
            // Separate from the back_city of Intruder: the two can name different cities.
            std::string back_city;
        } escape;
        struct Tower {
            int hang_interval{}, gold_per_min{};
        } tower;
        struct SearchReward {
            // An id that is kept as text.
            std::string word_effect_id;
        } searchReward;
        /// In the order of the file; the formation screen searches it from the last rule back.
        List<HeroFormatRule> heroformat;
    } module;
};

// A Table and not an IdTable: the whole source is one RuleConstants, with no row to look up.
extern const Table<RuleConstants> g_rulecfg;

}  // namespace ink
