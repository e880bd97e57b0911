#pragma once

#include "game/tables/Table.h"

namespace ink {

struct InheritConfig {
    std::optional<double> gold_inherit_cost, gold_inherit_value;
    std::string inherit_tip_label;
    /// Its lines are separated by "<br>".
    std::string inherit_tip;
};

extern const Table<InheritConfig> g_inherit;

}  // namespace ink
