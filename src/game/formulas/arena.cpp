/*
 * Prices arena challenges and cooldowns, grades wins and rankings, and words one fight from the
 * player's own side. Results depend on the arguments alone, so calls need no order.
 */
#include "game/formulas/arena.h"

#include <cmath>

#include "game/protocol/protocol_s2c_arena.h"
#include "platform/base/Numbers.h"

namespace ink {

int calcArenaBuyCost(int buy_times, double base_cost) {
    // Kept as a double so that the division leaves a fraction for ceil: purchases 1 to 5 cost one
    // base price, the 6th costs two.
    constexpr double PURCHASES_PER_STEP = 5;
    return floorToInt(base_cost * std::ceil(buy_times / PURCHASES_PER_STEP));
}

int calcArenaCDTimeToGold(int cd_time, double price) {
    constexpr double PRICED_SECONDS = 600;
    return floorToInt(std::ceil(cd_time / PRICED_SECONDS * price));
}

int arenaTitleNumber(int winCount) {
    constexpr int RUNS[] = {1, 10, 20, 50, 100};
    int number = 1;
    for (const int run : RUNS) {
        // The bounds are inclusive: 10 wins give 2, 11 give 3, and 101 run past the table to 6.
        if (winCount <= run) return number;
        ++number;
    }
    return number;
}

int arenaRankLevel(int ranking) {
    constexpr int TOPS[] = {20, 120, 420, 1420};
    int level = 5;
    for (const int top : TOPS) {
        if (ranking <= top) return level;
        --level;
    }
    return level;
}

OwnFightWords ownFightWords(std::int8_t result, bool isAttack, int attackRanking, int targetRanking) {
    const bool attackerWon = result == ATTACKER_WON;
    if (!attackerWon) return {isAttack ? FightFlag::Lost : FightFlag::Won, false, FightEnding::Stays, 0};
    // A smaller ranking is the better place. When 50 beats 30, the attacker reads "up to 30" and
    // the defender "down to 50".
    if (isAttack) {
        if (attackRanking > targetRanking) return {FightFlag::Won, true, FightEnding::Up, targetRanking};
        return {FightFlag::Won, true, FightEnding::Stays, 0};
    }
    if (attackRanking < targetRanking) return {FightFlag::Lost, true, FightEnding::Stays, 0};
    return {FightFlag::Lost, true, FightEnding::Down, attackRanking};
}

}  // namespace ink
