#pragma once

#include "game/tables/Table.h"

namespace ink {

inline constexpr int HEART_METHOD_TOP_LEVEL = 100;

/// A milestone that the screen shows. The values of `skil` already contain it.
struct HeartMethodStep {
    int level{};
    /// The attribute.
    int type{};
    double val{};
};

struct HeartMethodConfig {
    std::string name;
    std::string desc;
    int quality{};
    std::string icon_id;
    /// The item that teaches the method.
    int model_id{};
    /// The cultivation points that a second copy of the item gives.
    int price{};
    int rank{};
    /// By attribute, the total bonus at each level.
    TableMap<List<double>> skil;
    /// Step k + 10 is the advanced form of step k, and replaces it.
    List<HeartMethodStep, 0> trigger;
    /// The cost of leaving each level.
    List<int> xmlValue;
};

struct HeartMethodAdvance {
    int postid{};
    int itemid{};
    int count{};
    std::string description;
};

/// The heart methods by id.
struct HeartMethodTable : TableMap<HeartMethodConfig> {
    /// By the id of the method that advances.
    TableMap<HeartMethodAdvance> advances;
};

extern const Table<HeartMethodTable> g_xinfa;

}  // namespace ink
