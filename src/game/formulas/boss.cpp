/*
 * Computes the boss ladder's gold prices, daily fight counts and cooldowns. The calc functions
 * work on the values they are given, while the last two feed them today's prices from the gold
 * table, which must be loaded by then.
 */
#include "game/formulas/boss.h"

#include <algorithm>
#include <cmath>

#include "game/tables/xml_goldconfig.h"

namespace ink {

namespace {

constexpr int CD_TIME_PRICE = 202, CD_TIME_FACTOR = 346;
constexpr int FIRST_REACTIVE_PRICE = 304, IN_REACTIVE_PRICE = 305, MAX_REACTIVE_PRICE = 306;

}  // namespace

double calcBossClearCDTimeCost(double rest_time, double cd_time_price) {
    // Part minutes count before rounding up: 90 seconds at 2 a minute cost 3.
    return std::ceil(rest_time / 60 * cd_time_price);
}

double calcBossReactiveCost(double first_reactive_price, double in_reactive_price, double max_reactive_price,
                            int times) {
    return std::min(first_reactive_price + times * in_reactive_price, max_reactive_price);
}

int calcBossFightMaxTimesOfDay(int role_lvl) {
    constexpr int LEVELS_PER_FIGHT = 20, TOP_LEVEL = 110;
    // Integer division adds a fight for each full 20 levels: level 55 gives 5, and from level 100
    // on it stays at 8.
    return 3 + std::min(role_lvl, TOP_LEVEL) / LEVELS_PER_FIGHT;
}

double calcBossAddAttackCost(double add_attack_price, int times) {
    return add_attack_price * times;
}

double calcBossVipReactiveCost(double reactive_price, int times) {
    constexpr double STEP = 10, MOST = 100;
    // The first time costs the bare price: from 20, the third costs 40.
    return std::min(reactive_price + (times - 1) * STEP, MOST);
}

int calcBossMaxCanAddOfDay(int role_level, int vip_extra_times) {
    return calcBossFightMaxTimesOfDay(role_level) + vip_extra_times + 1;
}

int calcBossCDTime(int /*boss_index*/, bool isWin) {
    constexpr int AFTER_WIN = 300, AFTER_LOSS = 20;
    return isWin ? AFTER_WIN : AFTER_LOSS;
}

double bossClearCooldownPrice(int rest_time) {
    // The factor multiplies the price after it is rounded up, so the total moves in steps of that
    // factor.
    return calcBossClearCDTimeCost(rest_time, g_goldconfig.at(CD_TIME_PRICE)) * g_goldconfig.at(CD_TIME_FACTOR);
}

double bossReactivePrice(int times) {
    return calcBossReactiveCost(g_goldconfig.at(FIRST_REACTIVE_PRICE), g_goldconfig.at(IN_REACTIVE_PRICE),
                                g_goldconfig.at(MAX_REACTIVE_PRICE), times);
}

}  // namespace ink
