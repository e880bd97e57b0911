#pragma once

#include <cstdint>

namespace ink {

/// The experience of all the levels from `from` up to, but not including, `to`.
std::int64_t getNeedExperienceToNewLevel(int from, int to);

struct LevelAndExp {
    int level{}, exp{};

    bool operator==(const LevelAndExp&) const = default;
};

/// Where an experience item takes a hero. At the lead role's level the surplus stays as experience.
LevelAndExp getUpLevel(LevelAndExp hero, std::int64_t gain, int leadLevel);

}  // namespace ink
