#pragma once

namespace ink {

/// The gold of the day's paid draw of money number `reward_times`: a unit price each below the fifth, then a price
/// per started block of five.
double calcVipCostEstateReward(int reward_times, double price_before5, double price_after5);

/// The gold that clears the draw's cooldown: one price for each started seven minutes.
double calcEstateRewardCDTimeToGold(int cd_time, double unit_price);

}  // namespace ink
