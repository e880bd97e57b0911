#pragma once

#include "game/protocol/protocol_s2c_hero.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_vip.h"
#include "platform/base/Signal.h"

namespace ink {

/// The top-VIP card purchases sent and not answered yet, each with the screen that asked.
inline auto& topVipPurchases = roleStore<PendingRequestQueue<Asker>>();
/// A card purchase has been answered; `told` when its handler has tipped the player of it where he is.
inline Signal<BuyTopVipResult, bool> topVipPurchaseAnswered;

/// The value of a privilege at the lead role's VIP level.
inline int vipPrivilege(VipPrivilege privilege) {
    return vipPrivilegeAt(g_leadHero.vip_level, privilege);
}

}  // namespace ink
