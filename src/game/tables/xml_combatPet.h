#pragma once

#include "game/tables/Table.h"
#include "game/tables/UseGain.h"

namespace ink {

/// The one pet that a player can own.
inline constexpr int COMBAT_PET_ID = 100000;

struct PetFruit {
    int speed{};
    /// By attribute: 0 attack, 2 defence, 4 life.
    TableMap<UseGain> attries;
    /// Unread, as the two below.
    int needinnerforceround{};
    int needinnerforcelvl{};
    int needrolelvl{};
};

/// When the pet opens: a quest position and a level. Unread.
struct CombatPetOpening {
    int id{};
    int chapter_id{};
    int task_id{};
    int value{};
};

struct CombatPetConditions : TableMap<CombatPetOpening> {
    std::string comment;
};

struct CombatPetConfig {
    int id{};
    /// The full battle gauge.
    int atkActiveVal{};
    std::string assissIcon;
    /// By pet level.
    List<int> fightSpeeds;
    /// The experience needed to leave each level of the pet, of its skill and of its halo.
    List<int> lvl_exp;
    List<int> skill_lvl;
    List<int> assist_lvl;
    /// By attribute, what the halo gives at each of its levels.
    TableMap<List<double>> attrList;
    /// Skill ids by skill step: 0, 20 and so on.
    TableMap<int> skillList;

    // By evolution stage.
    List<std::string> models;
    List<std::string> runModels;
    List<std::string> uiModels;
    List<std::string> names;
    List<std::string> sounds;
    List<std::string> descImgs;
    List<std::string> heads;
    /// Unread, as the eleven below.
    int initActiveVal{};
    List<std::string> bodyPics;
    std::string lvl_exp_name;
    std::string skill_lvl_name;
    std::string assist_lvl_name;
    std::string assist_attr_name;
    std::string fightSpeeds_name;
    std::string critPer_name;
    std::string critVal_name;
    std::string critPer;
    std::string critVal;
    CombatPetConditions condition;
};

struct CombatPetTable {
    std::string background = "1210029";
    /// Points are separated by "<br>".
    std::string rule;
    /// Colour texts by evolution stage.
    List<std::string> name_color;
    std::string evolutionTip;
    std::string evolutionLimit;
    /// Unread: the screens count ten levels to a stage.
    int evolutionPerLevel{};
    /// By item model.
    TableMap<PetFruit> fruit;
    TableMap<CombatPetConfig> petList;
};

extern const Table<CombatPetTable> g_combatPet;

}  // namespace ink
