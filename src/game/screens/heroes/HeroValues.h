#pragma once

#include "platform/engine/Node.h"

namespace ink {

struct HeroConfig;

inline constexpr Color HERO_LEVEL_COLOR{223, 196, 87};

/// A hero's base attack, defence and life, each with its growth beside it.
class HeroValueTable : public Node {
public:
    static constexpr double HEIGHT = 39;

    HeroValueTable(const HeroConfig& hero, double width);

private:
    void addValue(std::string_view textKey, int value, Color color, Point left);
};

}  // namespace ink
