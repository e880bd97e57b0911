#pragma once

#include <string>
#include <vector>

#include "platform/engine/Label.h"

namespace ink {

struct PracticeOutcome;

/// "2 rounds, 4 pin, 2 chong": how the tab and the figures name a level.
std::string innerForceLevelText(int round, int level);
/// Why the next round cannot be entered yet.
std::string nextRoundTip(int changeLevel);
/// The explanation of the marrow-wash pills: what can be taken, what they add and what each has left.
std::vector<TextRun> marrowWashLines();
/// What a granted practice tells the player, one tip after the other.
std::vector<std::string> practiceTips(const PracticeOutcome& outcome);

}  // namespace ink
