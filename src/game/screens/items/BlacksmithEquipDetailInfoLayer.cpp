#include "game/screens/items/BlacksmithEquipDetailInfoLayer.h"

#include "game/screens/items/ItemSheet.h"
#include "game/state/ItemDetails.h"
#include "game/state/ItemStore.h"

namespace ink {
namespace {

/// The foot stands at fixed heights over the panel's bottom edge: the middle of its separator, and that of an
/// equipment's potential.
constexpr double SEPARATOR_UP = 20, POTENTIAL_UP = 10;
/// The narrow panel starts its lines a little further in, and lets the description run nearly to its right edge.
constexpr double CONTENT_LEFT = 8;
constexpr double DESCRIPTION_WIDTH = 110;

}  // namespace

BlacksmithEquipDetailInfoLayer::BlacksmithEquipDetailInfoLayer() : Node(SIZE) {
    ItemSheet::addBackground(*this);
}

void BlacksmithEquipDetailInfoLayer::loadEquipDetailInfo(std::int64_t id, int model_id) {
    if (auto* previous = findChild<ItemSheet>()) previous->removeFromParent();
    const ItemConfig* model = g_items.find(model_id);
    if (!model) return;

    const ItemInstance* item = findOwnedItem(id);
    const ShownItem shown = item ? ShownItem{*model, item->qnt_type, item->lvl} : ShownItem{*model};
    const EquipProperty property = getEquipProperty(id);
    auto& sheet = add<ItemSheet>(shown, width());
    sheet.setInset(CONTENT_LEFT, DESCRIPTION_WIDTH);
    sheet.addNameOnOneLine(model->isEquipment());
    sheet.addIcon<CommonItemIcon>(shown.quality, *model);
    // Any other item keeps the two rows of the main attribute empty, so that its need line stands where an
    // equipment's would.
    sheet.addAttributesAfterCaptions(model->isEquipment() ? orderedAttrLines(property.attrs) : AttrLines{});
    sheet.addSeparator();
    sheet.addDescription();
    sheet.skip(ItemSheet::GAP_OVER_NEED_LINE);
    sheet.addRequirement(Color::WHITE, ItemSheet::FONT_SIZE + 1);
    sheet.addPrice();

    sheet.addFooter(SEPARATOR_UP, model->isEquipment() ? std::optional(property.potential) : std::nullopt,
                    POTENTIAL_UP);
    sheet.fitIntoParent();
}

}  // namespace ink
