#pragma once

#include <vector>

#include "game/protocol/protocol_s2c_dailytask.h"

namespace ink {

struct DailyTaskQuality;
struct OpenMapConfig;

inline constexpr int DAILY_REFRESH_TOKEN = 400220;
inline constexpr int DAILY_RESET_BOOK = 401125;
inline constexpr int DAILY_TASK_ORDER = 401126;
inline constexpr int DAILY_SCORE_BOXES = 5;
/// The best roll, a meeting, is for this VIP level and above.
inline constexpr int DAILY_MEETING_VIP_LEVEL = 4;

/// An encounter or a meeting takes the tokens if the role has them all, and otherwise the gold.
struct DailyRefreshPrice {
    int tokens{};
    double gold{};
};

DailyRefreshPrice dailyRefreshPrice(DailyRefresh kind);
double dailyQuickFinishPrice();

// What the tables say of a task. Null or 0 for one that they lack.
const DailyTaskQuality* dailyTaskGrade(const DailyTask& task);
const OpenMapConfig* dailyTaskMap(const DailyTask& task);
int dailyTaskFloor(const DailyTask& task);
/// The models of the monster groups that count.
std::vector<int> dailyTaskModels(const DailyTask& task);

}  // namespace ink
