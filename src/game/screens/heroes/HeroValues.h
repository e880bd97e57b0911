#pragma once

#include <optional>

#include "platform/engine/Node.h"

namespace ink {

struct HeroConfig;

inline constexpr Color HERO_LEVEL_COLOR{223, 196, 87};

/// A hero's base attack, defence and life, each with its growth beside it.
class HeroValueTable : public Node {
public:
    static constexpr double HEIGHT = 39;

    /// The widest caption of the base values and of the growths.
    struct Captions {
        double base, growth;
    };
    static Captions widestCaptions();
    /// How wide the table must be for each value to stand after the widest caption of its column.
    static double neededWidth(Captions widest);

    /// With `widest`, each value stands after the widest caption of its column; without, the captions shrink to
    /// leave the values room.
    HeroValueTable(const HeroConfig& hero, double width, std::optional<Captions> widest = {});

private:
    void addValue(std::string_view textKey, int value, Color color, Point left, double valueLeft);
};

}  // namespace ink
