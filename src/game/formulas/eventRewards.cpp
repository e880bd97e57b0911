#include "game/formulas/eventRewards.h"

#include <algorithm>

namespace ink {
namespace {

constexpr int LAST_RANK = 1000;

/// The first three ranks, and anything below them, earn the most; ranks past 200 nothing extra.
double rankBonus(int rank) {
    if (rank < 4) return 1.2;
    if (rank <= 200) return 1.1;
    return 1.0;
}

}  // namespace

double calcIntruderMoney(int level, int rank) {
    // The bonus is chosen before the rank is capped, so every rank past the last earns what the last does.
    const double bonus = rankBonus(rank);
    const int capped = std::min(rank, LAST_RANK);
    return double(level) * level * (double(LAST_RANK - capped) / LAST_RANK + bonus);
}

double calcIntruderExp(int level, int rank) {
    return calcIntruderMoney(level, rank);
}

int calcIntruderItemCount(int itemIdx, int rank) {
    if (itemIdx != 0 || rank <= 0) return 0;
    struct Step {
        int lastRank, count;
    };
    constexpr Step STEPS[] = {{1, 40}, {2, 30}, {3, 25}, {4, 22}, {5, 20}, {10, 17}, {100, 12}, {1000, 10}};
    for (const Step& step : STEPS) {
        if (rank <= step.lastRank) return step.count;
    }
    return 5;
}

double calcEscapeKillMoney(int rank, double addition) {
    return (120 - rank) * 0.02 * 10000 * addition + 10000;
}

}  // namespace ink
