/*
 * Lists, struct by struct, the constants that are read into g_rulecfg. The rows mirror the nesting
 * of RuleConstants: first the small groups, then Common and Module, which name those groups as
 * their fields, and last RuleConstants with its two halves. Reading therefore starts at the bottom
 * row and works its way down to the single numbers. A constant that is added to the header has to
 * be added to its row here too, or it keeps the zero or empty text of its initializer.
 */
#include "game/tables/xml_rulecfg.h"

#include "game/tables/Cell.h"

namespace ink {

// The element of Module's heroformat list: value is the number of heroes, and the other four
// fields are its conditions. Here and below, a row stands above the row of the struct that holds
// it, and a new group should keep to that order. Within a row, fields go by name and not by
// position: the row of Speed starts with character, while the struct declares npc_trace_distance
// first. A new group needs two entries, a row of its own and its member name in the row of Common
// or Module.
TABLE_ROW(HeroFormatRule, value, level, chapterid, taskid, prestige)

TABLE_ROW(RuleConstants::Common::Character, max_level, max_heros, init_stamina, init_money, init_map_id, init_vip_level,
          init_golden)
TABLE_ROW(RuleConstants::Common::Stamina, recover_value, buy_max_value, buy_gold, recover_time)
TABLE_ROW(RuleConstants::Common::Bag, cell_count, cell_cost, cell_costmax)
TABLE_ROW(RuleConstants::Common::Equipment, found_cd, strengthen_cd, equip_bc_lvl, equip_bc_limit)
TABLE_ROW(RuleConstants::Common::Speed, character, npc, npc_trace, npc_trace_distance, npc_pk_distance, move_interval)
TABLE_ROW(RuleConstants::Common::Distance, fight, portal, deviation)
TABLE_ROW(RuleConstants::Common::Skill, upgrade_cd)
TABLE_ROW(RuleConstants::Common, character, stamina, bag, equipment, speed, distance, skill)

TABLE_ROW(RuleConstants::Module::Copy, free_losecount, pk_price, hang_instance_interval, hang_acc_gold_interval,
          hang_acc_cost_gold)
TABLE_ROW(RuleConstants::Module::TeamInstance, invite_count, invite_each_count, invite_reward_count, call_cd, time_out,
          max_team_count)
TABLE_ROW(RuleConstants::Module::Arena, sculpture_city_id, reward_rev_hour, reward_generate_hour, reward_expire_day,
          open_lvl, pk_cd, pk_cd_add, buy_gold, pk_bg)
TABLE_ROW(RuleConstants::Module::Estate, max_event_count, filch_resource_limit, filch_resource_count,
          produce_resource_time, produce_upper_limit, visitor_limit_num, visitor_suc_probility, travel_expadd_interval,
          filch_pk_bg)
TABLE_ROW(RuleConstants::Module::Travel, limit_time)
TABLE_ROW(RuleConstants::Module::Boss, pk_cd)
TABLE_ROW(RuleConstants::Module::Intruder, open_lvl, pk_bg, recover_cd, pk_cd, wave_interval, max_count, back_city)
TABLE_ROW(RuleConstants::Module::WrestWar, open_lvl, pk_bg, wait_time, ready_time, fight_time, recover_cd, pk_cd,
          max_entercount, max_life_count)
TABLE_ROW(RuleConstants::Module::WrestTask, group_count, collect_max_count, day_max_count, max_type, max_degree)
TABLE_ROW(RuleConstants::Module::TreasureWar, start_time, end_time, pk_bg, wait_time, ready_time, fight_time,
          recover_cd, pk_cd, max_entercount, max_life_count)
TABLE_ROW(RuleConstants::Module::CityWar, open_lvl, pk_bg, recover_cd, pk_cd, max_apply, max_entercount, max_life_count,
          reward_rate, buy_rebate)
TABLE_ROW(RuleConstants::Module::Merchant, buy_time_limit, buy_lvl_limit)
TABLE_ROW(RuleConstants::Module::Chat, chat_mark, chat_vip)
TABLE_ROW(RuleConstants::Module::DriftWar, pk_bg, blood_cd, recover_cd, pk_cd, team_max_count, team_member_max_count,
          ready_time, grow_income, grow_income_price, grow_income_buy_count, income_100, income_100_limit,
          income_100_price, income_x, income_x_count, monster_max_count, monster_refresh_cd, assassin_call_count,
          assassin_call_price)
TABLE_ROW(RuleConstants::Module::Bookshouse, max_run_count, max_drawlot_count, one_hangup_sec)
TABLE_ROW(RuleConstants::Module::Roulette, global_log_count, self_log_count)
TABLE_ROW(RuleConstants::Module::Escape, back_city)
TABLE_ROW(RuleConstants::Module::Tower, hang_interval, gold_per_min)
TABLE_ROW(RuleConstants::Module::SearchReward, word_effect_id)
TABLE_ROW(RuleConstants::Module, copy, team_instance, arena, estate, travel, boss, intruder, wrest_war, wrest_task,
          treasure_war, city_war, merchant, chat, drift_war, bookshouse, roulette, escape, tower, searchReward,
          heroformat)

TABLE_ROW(RuleConstants, common, module)

const Table<RuleConstants> g_rulecfg{"xml_rulecfg", "g_rulecfg"};

}  // namespace ink
