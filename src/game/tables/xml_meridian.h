#pragma once

#include "game/tables/Table.h"

namespace ink {

inline constexpr int MERIDIAN_POINT_TOP_LEVEL = 10;

struct MeridianPointEffect {
    /// The attribute.
    int id{};
    /// The total bonus at each level of the point.
    List<double> effectvalue;
};

struct MeridianPointConfig {
    static constexpr int FIRST_MAJOR_ATTRIBUTE = 17;

    std::string name;
    /// The points that lead here; any one of them suffices, and 0 stands for none.
    std::vector<int> pre;
    /// The antecedents that reaching each level costs.
    List<int> costs;
    MeridianPointEffect effect;

    /// Drawn larger, and explained in its popup.
    bool isMajor() const { return effect.id >= FIRST_MAJOR_ATTRIBUTE; }
};

/// The bonus for opening the last point of a meridian.
struct MeridianThroughEffect {
    int id{};
    std::string name;
    int value{};
};

struct MeridianConfig {
    std::string name;
    /// Unread: the screens draw each meridian from a picture of their own.
    std::string img;
    int endPoint{};
    /// The hero level from which the meridian is listed.
    int heroLevel{};
    /// Nothing for a meridian that needs no activation.
    std::optional<int> activationItem;
    MeridianThroughEffect throughEffect;
    TableMap<MeridianPointConfig> points;
};

struct MeridianTable {
    /// The money that a reset costs for each hero level.
    double resetRatio{};
    TableMap<MeridianConfig> meridians;
};

extern const Table<MeridianTable> g_meridian;

}  // namespace ink
