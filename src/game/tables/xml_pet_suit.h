#pragma once

#include "game/tables/Table.h"

namespace ink {

/// What a suit's speed and attributes are multiplied by at one suit level.
struct PetSuitFactors {
    double speedpercent = 1;
    double attrpercent = 1;
};

struct PetSuitUpgrades {
    int maxlevel{};
    TableMap<PetSuitFactors> upgradeLevel;
};

struct PetSuitConfig {
    int id{};
    std::string name;
    /// The colour of the name, as "0X66FF33".
    std::string color;
    std::string run_model;
    std::string fight_model;
    std::string ui_model;
    std::string sound;
    /// Unread, as `rely_id`.
    std::string headID;
    int rely_id{};
    int plus_speed{};
    int plus_skill_lvl{};
    int pet_need_lvl{};
    double gold{};
    /// By attribute, the bonus at level 1.
    TableMap<int> attr;
    /// Reward suits only.
    std::optional<PetSuitUpgrades> upgrades;
    /// Called suits only: the title plate below "UI/".
    std::optional<std::string> title_id;
};

/// The two tables share one range of ids.
extern const IdTable<PetSuitConfig> g_buySuit;
extern const IdTable<PetSuitConfig> g_rewardSuit;

/// The suit from either table, or null.
const PetSuitConfig* findPetSuit(int suitId);

}  // namespace ink
