#pragma once

#include "game/tables/Table.h"

namespace ink {

enum class SkillType { Ordinary = 0, SpecialMove = 1 };
enum class SkillShowType { Close = 0, Ranged = 1 };

/// Each "Update" value is the growth per skill level of the value before it.
struct SkillEffect {
    double hurtCoefficient{}, hurtCoefficientUpdate{};
    double vampireCoefficient{}, vampireCoefficientUpdate{};
    double fixedDamage{}, fixedDamageUpdate{};
    double healValue{}, healUpdateValue{}, healPercent{};
    double punctureDamage{}, punctureDamageUpdate{};
    double needAngerInputUpdate{};
    double buffPercent{};
    int buffTarget{}, buffID{}, buffRound{};
};

/// A skill of a hero, a pet or a god weapon, or a sub-skill. An empty effect or sound means none.
struct SkillConfig {
    std::string name;
    SkillType type{};
    SkillShowType showType{};
    /// May hold level placeholders; see `skillDescriptionAt`.
    std::string description;
    std::string icon;
    /// The base and the factor of the cost of a level.
    int initialversus{}, versuscoefficient{};
    /// The target effect is not drawn on the caster.
    bool ignoreSelf{};
    /// The trajectory effect may also be "0" for none.
    std::string dischargeeffect, trajectoryeffect, targeteffect;
    std::string dischargesound, trajectorysound, targetsound;
    int studylevel{}, initialtime{}, timecoefficient{}, needanger{}, chargeround{};
    int trickID{}, textID{}, ignoretexteffect{};
    /// By target kind.
    TableMap<SkillEffect> skilleffect;

    std::string iconPath() const { return "SkillIcon/" + icon + ".png"; }
};

extern const IdTable<SkillConfig> g_skillconfig;

}  // namespace ink
