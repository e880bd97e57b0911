/*
 * Gives the gold prices of city tasks, read from the gold table by fixed keys, and the targets and
 * rewards that follow from a task's degree. Targets come from formulas, rewards from two fixed
 * lists that share one range check.
 */
#include "game/formulas/cityTasks.h"

#include <array>

#include "game/tables/xml_goldconfig.h"

namespace ink {
namespace {

constexpr int QUICK_FINISH_PRICE = 212;
constexpr int REDRAW_PRICE = 401;
constexpr int FIRST_BUY_PRICE = 503;
constexpr int BUY_PRICE_RISE = 504;
constexpr int BUYS_PER_RISE = 5;

constexpr std::array<int, 8> MONEY_BY_DEGREE{5000, 8000, 10000, 12000, 15000, 20000, 25000, 30000};
constexpr std::array<int, 8> GANG_BY_DEGREE{150, 240, 300, 360, 450, 850, 1200, 1500};

std::optional<int> byDegree(const std::array<int, 8>& values, int degree) {
    // std::ssize is signed, so the comparison with a signed degree holds without conversion.
    if (degree < 0 || degree >= std::ssize(values)) return std::nullopt;
    return values[degree];
}

}  // namespace

double cityTaskBuyPrice(int boughtToday) {
    // Whole division: the first five purchases cost the first price, and the next five cost one
    // rise more.
    const int rises = boughtToday / BUYS_PER_RISE;
    return g_goldconfig.at(FIRST_BUY_PRICE) + rises * g_goldconfig.at(BUY_PRICE_RISE);
}

double cityTaskRedrawPrice() {
    // The count is ignored by calcCityTaskBuyCost, so 0 merely fills the place.
    return calcCityTaskBuyCost(0, g_goldconfig.at(REDRAW_PRICE));
}

double cityTaskQuickPrice() {
    return g_goldconfig.at(QUICK_FINISH_PRICE);
}

double calcCityTaskBuyCost(int, double basePrice) {
    return basePrice;
}

int calcCityTaskStrengthenCount(int degree) {
    return degree + 1;
}

int calcCityTaskCollectCount(int degree) {
    return degree + 1;
}

int calcCityTaskProductCount(int degree) {
    return 2 * (degree + 1);
}

int calcCityTaskHuntingCount(int degree) {
    // Grows by one every two degrees: 0 and 1 give 1, 2 and 3 give 2, 7 gives 4.
    return (degree + 2) / 2;
}

int calcCityTaskSupplyCount(int degree) {
    return (degree + 2) / 2;
}

std::optional<int> calcCityTaskMoneyReward(int, int degree, int) {
    return byDegree(MONEY_BY_DEGREE, degree);
}

std::optional<int> calcCityTaskGangReward(int, int degree, int) {
    return byDegree(GANG_BY_DEGREE, degree);
}

}  // namespace ink
