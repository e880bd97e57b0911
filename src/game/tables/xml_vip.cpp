/*
 * Defines the VIP table and answers what a level grants and which level first grants something.
 */
#include "game/tables/xml_vip.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(VipPrivilegeConfig, name, value, comment)
TABLE_ROW(VipLevelConfig, pay, Item)

const IdTable<VipLevelConfig> g_vip{"xml_vip", "g_vip"};

int highestVipLevel() {
    // Counts up from level 1 and stops at the first gap: rows 0, 1, 2 and 4 give 2.
    int level = 0;
    while (g_vip.contains(level + 1)) ++level;
    return level;
}

int vipPrivilegeAt(int level, VipPrivilege privilege) {
    const VipLevelConfig* row = g_vip.find(level);
    const VipPrivilegeConfig* granted = row ? row->Item.find(privilege) : nullptr;
    return granted ? granted->value : 0;
}

std::optional<int> lowestVipLevelWhere(VipPrivilege privilege, const std::function<bool(int)>& grants) {
    for (int level = 1; level <= highestVipLevel(); ++level) {
        // A privilege missing from a level reaches `grants` as 0. With values 0, 0 and 3 at levels
        // 1 to 3, a test for above 0 returns 3.
        if (grants(vipPrivilegeAt(level, privilege))) return level;
    }
    return std::nullopt;
}

}  // namespace ink
