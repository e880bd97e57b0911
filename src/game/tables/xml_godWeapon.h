#pragma once

#include "game/tables/ResourceReward.h"
#include "game/tables/Table.h"

namespace ink {

inline constexpr int GOD_WEAPON_TOP_LEVEL = 10;

struct GodWeaponLevel {
    /// The level.
    int id{};
    /// Needed to leave the level.
    int exp{};
    double atk{};
    double def{};
    double life{};
    std::optional<double> critPer;
    std::optional<double> critValue;
    std::optional<double> dodge;
    std::optional<double> back;
    std::optional<double> antiCritPer;
    std::optional<double> antiCritValue;
    std::optional<double> hit;
};

struct GodWeaponConfig {
    static constexpr int FIRST_ID_OUTSIDE_GRAVE = 100;

    int id{};
    std::string name;
    int itemId{};
    /// The animation below "Effect/".
    std::string effectId;
    /// The portrait below "TaskHead/".
    std::string head;
    /// Unread, as the six below: texts, also where they hold numbers.
    std::string type;
    std::string battleBgId;
    std::string suppressMinExp;
    std::string suppressMaxExp;
    std::string sacrificeAddExp;
    std::string sacrificeCritPer;
    std::string sacrificeCritTimes;
    List<GodWeaponLevel> level;
    /// The weapon level from which the skill works.
    int openlvl{};
    /// Skill ids by weapon level.
    TableMap<int> skills;
    /// What winning each seal of the grave pays, by seal number.
    TableMap<ResourceReward> sealRewards;

    const GodWeaponLevel* findLevel(int weaponLevel) const;
    bool isWonInGrave() const { return id < FIRST_ID_OUTSIDE_GRAVE; }
};

/// The god weapons in file order.
struct GodWeaponTable {
    List<GodWeaponConfig> godWeapon;
};

extern const Table<GodWeaponTable> g_godWeapon;

}  // namespace ink
