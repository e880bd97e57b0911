#pragma once

#include "game/tables/Table.h"

namespace ink {

struct GodHeroTalent {
    /// A number in a text, such as "0.2"; nothing reads it, so it stays the text that the table gives.
    std::string value;
    std::string info;
};

/// Heroes whose recruitment together grants a bonus.
struct CompanionGroup {
    std::string name, head;
    int tx{}, ty{};
    /// Bonus by attribute type.
    TableMap<int> attries;
    /// Hero ids.
    List<int> conditions;
};

struct GodHeroConfig {
    int id{};
    int tx{}, ty{};
    TableMap<GodHeroTalent> talents;
    List<CompanionGroup> groups;
};

/// A hero is a god hero exactly when it has a row here.
extern const IdTable<GodHeroConfig> g_herogroup;

}  // namespace ink
