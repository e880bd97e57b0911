#pragma once

#include "game/tables/Table.h"

namespace ink {

struct DriftCourse {
    std::string xmlName;
    int xmlDistance{};
    /// The distance covered each second.
    int xmlSpeed{};
    /// The level band; only its lower end is a limit.
    int xmlLevelDown{};
    int xmlLevelUp{};
    std::string xmlIcon;
    int xmlRewardId{};
    int xmlRewardQuality{};
    /// A heading and its rewards, ready to show. A course without an assassin has an empty heading.
    std::string xmlPassName;
    std::string xmlPassItems;
    std::string xmlAssassinName;
    std::string xmlAssassinItems;
};

struct DriftEnemy {
    static constexpr int FAT_ASSASSIN_MODEL = 1060233;

    std::string xmlNPCName;
    int xmlModel{};

    bool isFatAssassin() const { return xmlModel == FAT_ASSASSIN_MODEL; }
};

/// The module stores a map for each field; here they are gathered into rows.
struct DriftConfig {
    /// In rising order of level.
    List<DriftCourse> courses;
    TableMap<DriftEnemy> enemies;
};

extern const Table<DriftConfig> g_drift;

}  // namespace ink
