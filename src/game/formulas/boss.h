#pragma once

/// The prices and budgets of the boss ladder.
namespace ink {

/// The gold that clears the rest of a cooldown, at a price a minute.
double calcBossClearCDTimeCost(double rest_time, double cd_time_price);
/// A re-fight's gold: it grows with each one of the day, up to a most.
double calcBossReactiveCost(double first_reactive_price, double in_reactive_price, double max_reactive_price,
                            int times);

/// Today's prices of the ladder, from the gold table.
double bossClearCooldownPrice(int rest_time);
double bossReactivePrice(int times);

}  // namespace ink
