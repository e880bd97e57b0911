#pragma once

namespace ink {

inline constexpr int ROULETTE_SLOTS = 12;

/// The steps of a spin from slot `from` to the reward id `to`, both from 0: six whole turns and the way between.
int rouletteSpinSteps(int from, int to);

/// How far the pointer moves at a tick, with `done` of `total` steps behind it: one slot in the first and last
/// quarter, two in the middle half, and never past the end.
int rouletteStepAt(int done, int total);

/// Where slot `k`, from 1, stands on a wheel: degrees clockwise from the top.
double rouletteSlotAngle(int k);

}  // namespace ink
