#pragma once

#include "game/tables/Table.h"

namespace ink {

/// What learning a gang skill needs; unread.
struct GangSkillCondition {
    int iType{};
    int iValue{};
};

struct GangSkillConfig {
    int iId{};
    std::string sName;
    /// The label before the value.
    std::string sDesc;
    std::string sIcon;
    std::string sCreateText;
    std::string infotext;
    /// By skill level.
    List<double, 0> kEffect;
    /// Unread, as the four below; the levels a skill reaches are those of `kSkillLvlupCost`.
    int iMaxLvl{};
    int iType{};
    int iStudyLvl{};
    int effect_id{};
    List<GangSkillCondition> kCondition;
};

struct GangSkillTable {
    /// The skills that a founder picks from.
    List<int> kDefSkillsID;
    /// The position is the skill id.
    List<GangSkillConfig> kSkillsInfo;
    /// The lengths of the two lists, which they hold.
    int iDefSkillsCount{};
    int iSkillsCount{};
};

struct GangConfig {
    double create_cost{};
    /// The contribution that one donation gives.
    int contri_money_value{};
    int contri_gold_value{};
    int iGangLvlUpCount{};
    /// The total contribution at which each gang level ends.
    List<int, 0> kGangLvlupCost;
    /// The contribution that leaving each skill level costs.
    List<int, 0> kSkillLvlupCost;
    /// The number of its entries from 1.
    int iSkillLvlUpCount{};
    GangSkillTable skills;
    /// Unread, as the rules below.
    std::string gang_info_text;
    int rejoin_cd_time{};
    int min_create_level{};
    int nopay_create_level{};
    int min_create_vip_level{};
    int join_min_level{};
    int gang_level_id{};
    int max_contri_record{};
    int dismiss_max_lvl{};
    int atk_city_lvl{};
    int skill_max_level{};
    int create_alli_level{};
    double create_alli_cost{};
    double contri_money_cost{};
    double contri_money_cost2{};
    int contri_money_times{};
    double contri_gold_cost{};
    double call_money_value{};
    double call_gold_value{};
    int dismiss_member_interval{};
    int ganger_max_logout_time{};
    int invist_time{};
};

extern const Table<GangConfig> g_gang;

}  // namespace ink
