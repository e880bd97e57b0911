#include "game/state/InnerForceStore.h"

#include "game/state/RoleStore.h"
#include "game/tables/xml_heroes.h"

namespace ink {

InnerForceAttributes getInnerForcePropertySumValue() {
    const HeroConfig* hero = g_heroes.find(g_leadHero.hero_id);
    if (!hero) return {};

    UsesByItem pills;
    for (const ItemUseLimit& pill : g_leadHero.xisui) pills[pill.item_id] = usesMade(pill.item_id, pill.count_limit);
    return innerForceAttributes(*hero, g_leadHero.inner_force_round, g_leadHero.inner_force_lvl, pills);
}

}  // namespace ink
