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
    return std::ceil(rest_time / 60 * cd_time_price);
}

double calcBossReactiveCost(double first_reactive_price, double in_reactive_price, double max_reactive_price,
                            int times) {
    return std::min(first_reactive_price + times * in_reactive_price, max_reactive_price);
}

double bossClearCooldownPrice(int rest_time) {
    return calcBossClearCDTimeCost(rest_time, g_goldconfig.at(CD_TIME_PRICE)) * g_goldconfig.at(CD_TIME_FACTOR);
}

double bossReactivePrice(int times) {
    return calcBossReactiveCost(g_goldconfig.at(FIRST_REACTIVE_PRICE), g_goldconfig.at(IN_REACTIVE_PRICE),
                                g_goldconfig.at(MAX_REACTIVE_PRICE), times);
}

}  // namespace ink
