#pragma once

#include "game/tables/Table.h"

namespace ink {

/// The way of obtaining a material that is itself made by composition.
inline constexpr int COMPOSED_SOURCE_TYPE = 6;

struct CompositeMaterial {
    int id{};
    /// The ways of obtaining it, as keys of the table's `types`.
    List<int> types;
    /// For each way, the instance where it drops or 0. Empty for a composed material.
    List<int> values;
    /// What a composed material shows in place of its ways.
    std::optional<std::string> composedHint;
};

struct CompositeTarget {
    int id{};
    List<CompositeMaterial> needItem;
};

struct CompositeCategory {
    int id{};
    std::string name;
    int open_lvl{};
    List<CompositeTarget> item;
};

struct CompositeSourceType {
    int id{};
    /// A "#" stands for the instance's name.
    std::string content;
};

struct EquipComposite {
    struct Smith {
        int id{};
        std::string dialog;
    } npc;
    /// A category's position is its number in a request.
    List<CompositeCategory> layer;
    TableMap<CompositeSourceType> types;
};

extern const Table<EquipComposite> g_equipComposite;

}  // namespace ink
