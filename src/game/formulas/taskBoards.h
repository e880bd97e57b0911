#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/tables/ResourceReward.h"

namespace ink {

/// The reward shown for a city task; `taskIndex` counts from 0, as the server sends it. Null when there is none.
const ResourceReward* cityTaskReward(int degree, int taskIndex);

/// The filled share of the daily score bar, from 0 to 1. Every box takes an equal part of the bar.
double dailyScoreShare(int score, int boxesReached);

/// The money for refreshing the daily task in the cheapest way.
double dailyRefreshMoney(int roleLevel);

/// The gold for one more daily task after `boughtToday` of them: the base for the first, and a rise for each before.
/// The board quotes the table's one price and the server charges what its reply says, so no screen asks this.
int calcDailyTaskBuyCost(int boughtToday, int priceBase, int priceRise);

inline constexpr int ALL_ACTIVENESS_TABS = 0;

/// The task ids of a tab, those not yet done often enough first. `timesDone` answers by task id.
std::vector<int> activenessTasksOfTab(int tab, const std::function<int(int)>& timesDone);

bool canClaimActivenessChest(int chest, int highestClaimed, int score);

/// Where a score lies on the activeness bar, from 0 to 1.
double activenessShare(int score);

struct ActivenessChest;

/// The lines that tell what a locked chest holds: its threshold, its money, its prestige (an empty line when it gives
/// none, so that the items always start on the fourth), then one line for each item.
std::vector<std::string> activenessChestLines(const ActivenessChest& chest);

}  // namespace ink
