#pragma once

#include "game/state/RoleStore.h"
#include "game/tables/xml_vip.h"

namespace ink {

/// The value of a privilege at the lead role's VIP level.
inline int vipPrivilege(VipPrivilege privilege) {
    return vipPrivilegeAt(g_leadHero.vip_level, privilege);
}

}  // namespace ink
