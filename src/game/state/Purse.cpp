/*
 * Compares prices with what the player holds; nothing is deducted here, so spending is left to the
 * caller.
 */
#include "game/state/Purse.h"

#include "game/state/Notices.h"
#include "game/state/RoleStore.h"

namespace ink {
namespace {

// Exactly enough passes: 100 held covers a price of 100, while 99 raises the tip. `refusal` is a
// text key, looked up only on failure.
bool holds(double held, double price, std::string_view refusal, Color tint) {
    if (held >= price) return true;
    raiseTipText(commonText(refusal), tint);
    return false;
}

}  // namespace

bool canAfford(double gold, std::string_view refusal, Color tint) {
    return holds(g_leadHero.golds, gold, refusal, tint);
}

bool canAffordFrom(double held, double price, std::string_view refusal, Color tint) {
    return holds(held, price, refusal, tint);
}

bool canAffordMoney(double money, std::string_view refusal, Color tint) {
    return holds(g_leadHero.money, money, refusal, tint);
}

bool holdsGold(double gold) {
    return g_leadHero.golds >= gold;
}

bool holdsMoney(double money) {
    return g_leadHero.money >= money;
}

}  // namespace ink
