#pragma once

#include "game/tables/Table.h"

namespace ink {

struct SubSkill {
    int id{};
    int quality{};
    /// The base probability of activation.
    double prop{};
};

struct SubSkillConfig {
    /// Only stones of this quality fit.
    int quality{};
    /// By slot, 1 to 3.
    TableMap<SubSkill> subSkill;
};

/// Only skills that have sub-skills have a row.
extern const IdTable<SubSkillConfig> g_subSkill;

}  // namespace ink
