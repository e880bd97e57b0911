#pragma once

#include "game/tables/Table.h"

namespace ink {

struct GangSkillConfig {
    int iId{};
    std::string sName;
    /// The label before the value.
    std::string sDesc;
    std::string sIcon;
    std::string sCreateText;
    std::string infotext;
    int iMaxLvl{};
    /// By skill level.
    List<double, 0> kEffect;
};

struct GangSkillTable {
    /// The skills that a founder picks from.
    List<int> kDefSkillsID;
    /// The position is the skill id.
    List<GangSkillConfig> kSkillsInfo;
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
    GangSkillTable skills;
};

extern const Table<GangConfig> g_gang;

}  // namespace ink
