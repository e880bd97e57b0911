#pragma once

#include <functional>
#include <optional>

#include "game/tables/Table.h"

namespace ink {

/// The privilege types that the client reads; the server applies the others.
enum class VipPrivilege {
    StaminaBuys = 3,
    ArenaBuys = 4,
    InnerForceWithGold = 11,
    CrystalExtractions = 13,
    GangTributeWithGold = 16,
    CityTasks = 19,
    BookHouseAutoDive = 21,
    BagCells = 24,
    StaminaMaximum = 26,
    RefineLocks = 28,
    ForcedHeroUpgrade = 29,
    InheritWithGold = 32,
    WingWithoutCooldown = 33,
    WingAutoPractice = 34,
    TrainingCriticalPercent = 35,
};

struct VipPrivilegeConfig {
    std::string name;
    /// A count, or a flag; 999 is just a large count.
    int value{};
    std::string comment;
};

struct VipLevelConfig {
    /// The recharge total, in gold, that reaches the level.
    int pay{};
    TableMap<VipPrivilegeConfig, VipPrivilege> Item;
};

/// By level, from 0.
extern const IdTable<VipLevelConfig> g_vip;

int highestVipLevel();

/// The value of a privilege at a level; 0 when the table lacks either.
int vipPrivilegeAt(int level, VipPrivilege privilege);

/// The lowest level from 1 up to the highest whose value of the privilege grants it, or nothing. The privileges
/// differ in what grants them: one flag only the value 1, another any value above 0.
std::optional<int> lowestVipLevelWhere(VipPrivilege privilege, const std::function<bool(int)>& grants);

}  // namespace ink
