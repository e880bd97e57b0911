#pragma once

namespace ink {

/// The gold of the day's paid draw of money number `reward_times`: a unit price each below the fifth, then a price
/// per started block of five.
double calcVipCostEstateReward(int reward_times, double price_before5, double price_after5);

/// The gold that clears the draw's cooldown: the seven-minute units left times the base price, rounded up as a whole.
double calcEstateRewardCDTimeToGold(int cd_time, double base_price);

/// The gold that clears the cooldown after a booth was driven out: one for each started minute.
double calcEstateForceRemoveCDCost(int leftTimes);

}  // namespace ink
