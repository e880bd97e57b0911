/*
 * Reads two prices from the gold table by fixed keys; the hang-up price is per run and is
 * multiplied by the runs left.
 */
#include "game/formulas/instanceCosts.h"

#include "game/tables/xml_goldconfig.h"

namespace ink {
namespace {

constexpr int HANG_UP_RUN_PRICE = 205;
constexpr int PAID_FIGHT_PRICE = 206;

}  // namespace

double paidFightPrice() {
    return g_goldconfig.at(PAID_FIGHT_PRICE);
}

double accelerationPrice(int runsLeft) {
    return runsLeft * g_goldconfig.at(HANG_UP_RUN_PRICE);
}

}  // namespace ink
