#include "game/formulas/hallOfFame.h"

#include <cmath>

namespace ink {

namespace {

constexpr int LAST_SCORE_REWARD = 9;
constexpr double WEAKENING_PER_WORSHIP = 0.1;

}  // namespace

double eliteStrength(double baseStrength, int difficulty, int worships) {
    const int percent = g_pkelite->levels.at(difficulty).percent;
    return std::floor(baseStrength * percent / 100 * (1 - WEAKENING_PER_WORSHIP * worships));
}

const FameReward* eliteReward(int difficulty, int place) {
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

}  // namespace ink
