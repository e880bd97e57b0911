#include "game/state/Purse.h"

#include "game/state/Notices.h"
#include "game/state/RoleStore.h"

namespace ink {
namespace {

bool holds(double held, double price, std::string_view refusal) {
    if (held >= price) return true;
    raiseTip(refusal);
    return false;
}

}  // namespace

bool canAfford(double gold, std::string_view refusal) {
    return holds(g_leadHero.golds, gold, refusal);
}

bool canAffordFrom(double held, double price, std::string_view refusal) {
    return holds(held, price, refusal);
}

bool canAffordMoney(double money, std::string_view refusal) {
    return holds(g_leadHero.money, money, refusal);
}

}  // namespace ink
