#include "game/screens/items/ChatEquipDetailInfoLayer.h"

#include "game/screens/items/CompactSheet.h"
#include "game/state/ItemDetails.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/Scenes.h"

namespace ink {
namespace {

/// The attributes that equipment can have and that are not 0, in the order of their types.
AttrList carriedAttrs(const LinkedItem& link) {
    AttrList carried;
    for (const auto& [type, value] : itemAttrTable(link.attrs)) {
        if (type >= ATTR_ATK && type <= ATTR_AVOID_DAMAGE && value != 0)
            carried.push_back({static_cast<std::int16_t>(type), value});
    }
    return carried;
}

}  // namespace

void ChatEquipDetailInfoLayer::show(const LinkedItem& link) {
    if (!isPlausible(link)) return;
    openScreen<ChatEquipDetailInfoLayer>(link).anchored(Anchor::TopLeft).at(COMPACT_POPUP_CORNER).keepOnScreen();
}

ChatEquipDetailInfoLayer::ChatEquipDetailInfoLayer(const LinkedItem& link) {
    closeOnAnyTouch();
    const ItemConfig& model = g_items.at(link.modelId);
    const AttrList attrs = carriedAttrs(link);
    // The link's writer has added the bonus of the level already.
    auto& sheet = add<CompactSheet>(ShownItem{model, link.quality, link.level, link.stoneId}, attrs, 0);
    sheet.addBookLines();
    // The stone at the level that its id carries: one fixed level for every linked stone would misstate most of them.
    sheet.addStoneSetOrDescription(loneStone(link.stoneId), {});
    sheet.addTermsFor(g_leadHero.level);
    if (model.isEquipment()) sheet.addPotential(getPotentialByAttr(itemAttrTable(attrs), model.useLevel));
    sheet.wrapParent();
}

}  // namespace ink
