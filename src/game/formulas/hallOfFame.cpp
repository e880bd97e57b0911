/*
 * Computes the strengths, prices and rewards of the elites and the score rewards from the
 * `g_pkelite` and `g_goldconfig` tables. The score functions take the number of rewards already
 * claimed and look at the one after it.
 */
#include "game/formulas/hallOfFame.h"

#include <algorithm>
#include <cmath>

#include "game/tables/xml_goldconfig.h"

namespace ink {

namespace {

constexpr int LAST_SCORE_REWARD = 9;
constexpr double WEAKENING_PER_WORSHIP = 0.1;
/// The prices run down from this id as the difficulty goes up.
constexpr int WORSHIP_PRICES = 385;
constexpr double DEFAULT_WORSHIP_PRICE = 20;

}  // namespace

double eliteStrength(double baseStrength, int difficulty, int worships) {
    const int percent = g_pkelite->levels.at(difficulty).percent;
    // The floor comes last: 1001 at 150 percent after 2 worships is 1501.5 * 0.8 = 1201.2, shown
    // as 1201.
    return std::floor(baseStrength * percent / 100 * (1 - WEAKENING_PER_WORSHIP * worships));
}

double eliteStrengthPerWorship(double baseStrength, int difficulty) {
    const int percent = g_pkelite->levels.at(difficulty).percent;
    return baseStrength * WEAKENING_PER_WORSHIP * percent / 100;
}

double eliteWorshipPrice(int difficulty) {
    const double* price = g_goldconfig.find(WORSHIP_PRICES - difficulty);
    return price ? *price : DEFAULT_WORSHIP_PRICE;
}

const FameReward* eliteReward(int difficulty, int place) {
    // Rewards of all difficulties lie in one run of 32 each, so place 3 of difficulty 2 is entry
    // 35.
    return g_pkelite->single_rewards.find((std::int64_t{difficulty} - 1) * ELITES_PER_DIFFICULTY + place);
}

const FameScoreReward* nextFameScoreReward(int claimed) {
    return g_pkelite->pk_rewards.find(std::int64_t{claimed} + 1);
}

int fameScoreTarget(int claimed) {
    const FameScoreReward* next = nextFameScoreReward(claimed);
    return next ? next->score : g_pkelite->pk_rewards.at(g_pkelite->pk_rewards.lastPosition()).score;
}

bool hasFullFameScore(int score) {
    return score >= g_pkelite->pk_rewards.at(LAST_SCORE_REWARD).score;
}

int celebrityGroup(int firstShown) {
    int step = 32;
    int group = 0;
    // Each round takes off a group half as large as the one before, from 16 down. Position 20
    // leaves 4 after the first round and is used up by the second, so its group is 2. The limit on
    // `step` ends the loop at group 4, and a negative position gives 0.
    while (firstShown >= 0 && step >= 4) {
        step /= 2;
        firstShown = std::max(firstShown - step, -1);
        group += 1;
    }
    return group;
}

}  // namespace ink
