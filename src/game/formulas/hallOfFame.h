#pragma once

#include "game/tables/xml_pkelite.h"

namespace ink {

inline constexpr int ELITES_PER_DIFFICULTY = 32;

/// The strength shown for an elite; each worship takes a tenth off.
double eliteStrength(double baseStrength, int difficulty, int worships);

/// What each worship takes off the strength shown, before the floor.
double eliteStrengthPerWorship(double baseStrength, int difficulty);

/// The gold of a worship once the free ones are spent, by the elite's difficulty.
double eliteWorshipPrice(int difficulty);

/// The reward for beating the elite at a place, from 1, of a difficulty. Null when the table has none.
const FameReward* eliteReward(int difficulty, int place);

/// Null when all are claimed.
const FameScoreReward* nextFameScoreReward(int claimed);

/// The end of the score bar: the score of the next reward, or of the last when all are claimed.
int fameScoreTarget(int claimed);

/// Challenges end with the score of the ninth reward.
bool hasFullFameScore(int score);

/// The group of the championship, 1 to 4, that names the celebrities from the card at this position, from 0: the
/// sixteen who left first, then eight, four and the last four.
int celebrityGroup(int firstShown);

}  // namespace ink
