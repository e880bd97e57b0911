/*
 * Derives the wing's practices, prices and lock from state kept elsewhere: the stored record, the
 * shared cooldowns and the gold table. The seconds left feed both the clearing price and the lock.
 */
#include "game/state/WingStore.h"

#include <algorithm>
#include <cmath>

#include "game/formulas/estateShops.h"
#include "game/state/Cooldowns.h"
#include "game/state/EventStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_goldconfig.h"

namespace ink {

namespace {

constexpr int WING_CLEAR_UNIT_PRICE = 381;
constexpr int WING_ACTIVITY_PRICE = 3233;

}  // namespace

std::optional<Packet_S2C_EstateWingQueryBox>& g_estateWingBox() {
    // The lookup adds an empty entry for a new role. The reference stays with the role that led at
    // the call, so fetch it again after a change of role.
    return wingBoxesByRole[g_leadHero.roleid];
}

int Wing::timesAt(int level) const {
    if (level == 1) return UNLIMITED_PRACTICES;
    // Level 1 is answered above, so it is unlimited even before the record has come.
    if (!times || level < 1 || level > MAX_WING_LEVEL) return 0;
    return (*times)[static_cast<std::size_t>(level - 1)];
}

int Wing::firstWithPractices() const {
    for (int level = 2; level <= MAX_WING_LEVEL; ++level) {
        if (timesAt(level) > 0) return level;
    }
    return 1;
}

// The request carries whole gold, so a part of one is paid as one: what is shown is what is checked and sent.
double wingCooldownClearPrice() {
    const double units = calcEstateWingPracCDTimeToGold(wingCooldownLeft());
    return std::max(0.0, std::ceil(units * g_goldconfig.at(WING_CLEAR_UNIT_PRICE)));
}

double wingActivityPrice() {
    return g_goldconfig.at(WING_ACTIVITY_PRICE) * priceFactor(DiscountType::EstateWing);
}

int wingCooldownLeft() {
    return cooldownLeft(CD_ESTATE_WING);
}

bool isWingCooldownLocked() {
    const auto found = allCDTime.find(CD_ESTATE_WING);
    // A state still at 1 no longer locks once its seconds have run out.
    return found != allCDTime.end() && found->second.state == 1 && wingCooldownLeft() > 0;
}

}  // namespace ink
