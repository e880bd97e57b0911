/*
 * Converts the game's rule constants, the gold prices and the experience table. The rules are
 * driven by data: two arrays name the sections and their constants, readSections walks an array,
 * and readConstants turns the constants of one section into a flat table. Adding a constant
 * therefore means adding a word to an array, not writing code. Prices and experience are plain
 * maps from an id to one number.
 */
#include <span>

#include "converter/Source.h"

namespace ink::convert {
namespace {

// One element of the source and the constants to take from it. The views point at string literals,
// so the arrays can be constexpr and own nothing.
struct Section {
    // Serves both as the tag looked up in the source and as the key in the result.
    std::string_view name;
    /// `name[:reading]` of each constant, separated by blanks.
    std::string_view constants;
};

constexpr Section COMMON_SECTIONS[] = {
    {"character", "max_level max_heros init_stamina init_money init_map_id init_vip_level init_golden"},
    {"stamina", "recover_value buy_max_value buy_gold recover_time"},
    {"bag", "cell_count cell_cost cell_costmax"},
    {"equipment", "found_cd strengthen_cd equip_bc_lvl equip_bc_limit"},
    {"speed", "character:number npc:number npc_trace:number npc_trace_distance npc_pk_distance move_interval"},
    {"distance", "fight portal deviation"},
    {"skill", "upgrade_cd"},
};

constexpr Section MODULE_SECTIONS[] = {
    {"copy", "free_losecount pk_price hang_instance_interval hang_acc_gold_interval hang_acc_cost_gold"},
    {"team_instance", "invite_count invite_each_count invite_reward_count call_cd time_out max_team_count"},
    {"arena",
     "sculpture_city_id reward_rev_hour reward_generate_hour reward_expire_day open_lvl pk_cd pk_cd_add "
     "buy_gold pk_bg"},
    {"estate",
     "max_event_count filch_resource_limit filch_resource_count produce_resource_time produce_upper_limit "
     "visitor_limit_num visitor_suc_probility:number travel_expadd_interval filch_pk_bg"},
    {"travel", "limit_time"},
    {"boss", "pk_cd"},
    {"intruder", "open_lvl pk_bg recover_cd pk_cd wave_interval max_count back_city:text"},
    {"wrest_war", "open_lvl pk_bg wait_time ready_time fight_time recover_cd pk_cd max_entercount max_life_count"},
    {"wrest_task", "group_count collect_max_count day_max_count max_type max_degree"},
    {"treasure_war",
     "start_time end_time pk_bg wait_time ready_time fight_time recover_cd pk_cd max_entercount "
     "max_life_count"},
    {"city_war",
     "open_lvl pk_bg recover_cd pk_cd max_apply max_entercount max_life_count reward_rate:number "
     "buy_rebate:number"},
    {"merchant", "buy_time_limit buy_lvl_limit"},
    {"chat", "chat_mark chat_vip"},
    {"drift_war",
     "pk_bg blood_cd recover_cd pk_cd team_max_count team_member_max_count ready_time grow_income "
     "grow_income_price grow_income_buy_count income_100 income_100_limit income_100_price income_x:number "
     "income_x_count monster_max_count monster_refresh_cd assassin_call_count assassin_call_price"},
    {"bookshouse", "max_run_count max_drawlot_count one_hangup_sec"},
    {"roulette", "global_log_count self_log_count"},
    {"escape", "back_city:text"},
    {"tower", "hang_interval gold_per_min"},
    {"searchReward", "word_effect_id:text"},
};

/// Each constant is a child element that holds its value in `value`.
TableValue readConstants(const Element& section, std::string_view constants) {
    TableValue values = TableValue::table();
    // Each word becomes a record spec that reads the attribute `value` of the child but stores it
    // under the child's name. The word `npc:number` gives the name `npc` and the spec
    // `npc=value:number`.
    for (const std::string& constant : splitAt(constants, " ")) {
        // Without a colon find returns npos, so substr takes the whole word. The later substr then
        // starts at the end of the word and yields an empty suffix: `max_level` becomes
        // `max_level=value`.
        const std::string name = constant.substr(0, constant.find(':'));
        // The merge puts the single column next to those read before, so the section ends up as
        // one flat table.
        values.merge(section.child(name).record(name + "=value" + constant.substr(name.size())));
    }
    return values;
}

TableValue readSections(const Element& group, std::span<const Section> sections) {
    TableValue values = TableValue::table();
    for (const auto& [name, constants] : sections) {
        values.set(std::string(name), readConstants(group.child(name), constants));
    }
    return values;
}

TableValue parse_rulecfg_xml(const Element& root) {
    const Element module = root.child("module");
    // The hero formation is a list of rows with several columns, which a Section can't express, so
    // it is read by itself and added to the module table afterwards. It is read before the
    // sections, so its absence is reported ahead of theirs.
    const TableValue formation =
        listOf(module.child("heroformat").children("hero_condition"), "value level chapterid taskid prestige");
    return TableValue::table()
        .set("common", readSections(root.child("common"), COMMON_SECTIONS))
        .set("module", readSections(module, MODULE_SECTIONS).set("heroformat", formation));
}

TableValue parse_goldconfig_xml(const Element& root) {
    // Stores the bare number under the id instead of a row with one column.
    return mapOf(root.children("type"), "id", [](const Element& price) { return price.number("value"); });
}

TableValue parse_exp_xml(const Element& root) {
    return mapOf(root.children(), "id", integerOf("exp"));
}

const Source EXP{38, "exp", "g_expConfig", parse_exp_xml};
const Source RULECFG{63, "rulecfg", "g_rulecfg", parse_rulecfg_xml};
const Source GOLDCONFIG{64, "goldconfig", "g_goldconfig", parse_goldconfig_xml};

}  // namespace
}  // namespace ink::convert
