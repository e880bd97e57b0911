#pragma once

#include <optional>

namespace ink {

// In gold.
double cityTaskBuyPrice(int boughtToday);
double cityTaskRedrawPrice();
double cityTaskQuickPrice();

/// The price of a redraw is the same however many were made today.
double calcCityTaskBuyCost(int redrawsToday, double basePrice);

// The target and the reward of a task by its difficulty (0 to 7). The server sends each task's target with the task,
// and the board shows the reward of the table's row, so these are the rule as it stands, for reference.
int calcCityTaskStrengthenCount(int degree);
int calcCityTaskCollectCount(int degree);
int calcCityTaskProductCount(int degree);
int calcCityTaskHuntingCount(int degree);
int calcCityTaskSupplyCount(int degree);
/// Only the degree counts; none outside 0 to 7.
std::optional<int> calcCityTaskMoneyReward(int type, int degree, int roleLevel);
std::optional<int> calcCityTaskGangReward(int type, int degree, int roleLevel);

}  // namespace ink
