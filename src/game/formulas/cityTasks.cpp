#include "game/formulas/cityTasks.h"

#include "game/tables/xml_goldconfig.h"

namespace ink {
namespace {

constexpr int QUICK_FINISH_PRICE = 212;
constexpr int REDRAW_PRICE = 401;
constexpr int FIRST_BUY_PRICE = 503;
constexpr int BUY_PRICE_RISE = 504;
constexpr int BUYS_PER_RISE = 5;

}  // namespace

double cityTaskBuyPrice(int boughtToday) {
    const int rises = boughtToday / BUYS_PER_RISE;
    return g_goldconfig.at(FIRST_BUY_PRICE) + rises * g_goldconfig.at(BUY_PRICE_RISE);
}

double cityTaskRedrawPrice() {
    return g_goldconfig.at(REDRAW_PRICE);
}

double cityTaskQuickPrice() {
    return g_goldconfig.at(QUICK_FINISH_PRICE);
}

}  // namespace ink
