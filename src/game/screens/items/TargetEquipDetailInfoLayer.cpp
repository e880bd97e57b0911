/*
 * Describes an item from another player's record, taking its attributes from that record and its
 * stone set from the target's data, while the requirement is set against the level of the viewer's
 * own lead hero.
 */
#include "game/screens/items/TargetEquipDetailInfoLayer.h"

#include "game/screens/items/CompactSheet.h"
#include "game/state/RoleStore.h"

namespace ink {

TargetEquipDetailInfoLayer::TargetEquipDetailInfoLayer(const OtherPlayerItem& item) {
    const ItemConfig* model = g_items.find(item.model_id);
    // An unknown model leaves the popup empty; the next touch still removes it.
    if (!model) return;

    auto& sheet =
        add<CompactSheet>(ShownItem{*model, item.quality, item.lvl, item.stone_id}, item.attach_attr, item.lvl);
    const StoneSet set = getTargetSuitStoneCountAndLevl(SuitStoneId::unpacked(item.stone_id).model, item.hero_id);
    sheet.addStoneSetOrDescription(set, {.showsCount = true});
    sheet.addRequirementFor(g_leadHero.level);
    sheet.addPrice();
    sheet.addPotential(receivedEquipPropertyOf(item.model_id, item.attach_attr, item.lvl).potential);
    sheet.wrapParent();
}

Claim TargetEquipDetailInfoLayer::onTouchBegan(const Touch&) {
    removeFromParent();
    return Claim::Swallow;
}

}  // namespace ink
