#include "game/screens/bag/PotentialDigits.h"

#include <cmath>

#include <fmt/format.h>

#include "game/toolkit/DynamicSprite.h"

namespace ink {

PotentialDigits::PotentialDigits(std::string prefix, Size digit, double pitch)
    : prefix(std::move(prefix)), digitSize(digit), pitch(pitch) {
    setAnchor(Anchor::Left);
}

void PotentialDigits::setPotential(double potential) {
    // The digits are pictures, and there is none for a sign: a power below none shows as none.
    digits = fmt::format("{:.0f}", std::isfinite(potential) && potential > 0 ? potential : 0.0);
    removeAllChildren();
    double x = 0;
    for (const char digit : digits) {
        add<DynamicSprite>(fmt::format("{}{}.png", prefix, digit))
            .sized(digitSize)
            .at(x + pitch / 2, digitSize.height / 2);
        x += pitch;
    }
    setSize({x, digitSize.height});
}

}  // namespace ink
