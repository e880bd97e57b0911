#pragma once

#include <iterator>
#include <random>
#include <string_view>

namespace ink::sandbox::paint {

/// Repeatable chance: the same seed text always gives the same picture.
class Dice {
public:
    explicit Dice(std::string_view seed) {
        std::seed_seq sequence(seed.begin(), seed.end());
        engine.seed(sequence);
    }

    double between(double low, double high) {
        return low + (high - low) * static_cast<double>(engine() - engine.min()) / engine.max();
    }
    bool chance(double share) { return between(0, 1) < share; }
    auto pick(const auto& choices) { return choices[engine() % std::size(choices)]; }

private:
    std::minstd_rand engine;
};

}  // namespace ink::sandbox::paint
