#pragma once

/// The prices and budgets of the boss ladder.
namespace ink {

/// The gold that clears the rest of a cooldown, at a price a minute.
double calcBossClearCDTimeCost(double rest_time, double cd_time_price);
/// A re-fight's gold: it grows with each one of the day, up to a most.
double calcBossReactiveCost(double first_reactive_price, double in_reactive_price, double max_reactive_price,
                            int times);
int calcBossFightMaxTimesOfDay(int role_lvl);
/// The gold of attempts bought at one price each.
double calcBossAddAttackCost(double add_attack_price, int times);
double calcBossVipReactiveCost(double reactive_price, int times);
int calcBossMaxCanAddOfDay(int role_level, int vip_extra_times);
/// The cooldown after a fight, in seconds; the server sends the one in force.
int calcBossCDTime(int boss_index, bool isWin);

/// Today's prices of the ladder, from the gold table.
double bossClearCooldownPrice(int rest_time);
double bossReactivePrice(int times);

}  // namespace ink
