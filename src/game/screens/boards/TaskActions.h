#pragma once

namespace ink {

// What a tap on a row of the task panel does.

/// The guide points at a finished side task, and then at its reward.
inline constexpr int GUIDE_STEP_TAP_SIDE_TASK = 610;
inline constexpr int GUIDE_STEP_CLAIM_SIDE_TASK = 611;

/// Opens the reward popup, whose button hands the task in.
void claimSideTask(int index);

// Each opens the screen, or starts the walk, that takes the task further.
void pursueSideTask(int index);
void pursueDailyTask();
void pursueCityTask();
void pursueAllianceTask(int count, int goal);

void showAllianceTasks();

}  // namespace ink
