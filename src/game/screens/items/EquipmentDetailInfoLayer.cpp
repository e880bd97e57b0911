/*
 * Fills a panel of fixed size with the description of one owned item. Each fill drops the previous
 * sheet, looks up the item and its model, adds lines to a new `ItemSheet` from the top down and at
 * last shrinks the sheet if it is too tall. The background lies outside the sheet, so it survives
 * every fill.
 */
#include "game/screens/items/EquipmentDetailInfoLayer.h"

#include "game/screens/items/ItemSheet.h"
#include "game/state/ItemDetails.h"
#include "game/state/ItemStore.h"

namespace ink {
namespace {

/// The requirement, the price and the potential, with their separators and the bottom margin.
constexpr double FOOTER_HEIGHT = 51;
constexpr double DESCRIPTION_WIDTH = 120;

}  // namespace

EquipmentDetailInfoLayer::EquipmentDetailInfoLayer(DetailType type)
    : Node(type == DetailType::Foundry ? FOUNDRY_SIZE : EMBEDDED_SIZE),
      detailType(type),
      background(ItemSheet::addBackground(*this)) {}

void EquipmentDetailInfoLayer::setSize(Size size) {
    Node::setSize(size);
    background->setSize(size);
}

void EquipmentDetailInfoLayer::loadEquipDetailInfo(std::int64_t id) {
    // Comes before the lookup, so that an unknown id clears the panel instead of leaving the old
    // item in it.
    if (auto* previous = findChild<ItemSheet>()) previous->removeFromParent();
    const ItemInstance* item = findOwnedItem(id);
    const ItemConfig* model = item ? g_items.find(item->model_id) : nullptr;
    if (!model) return;

    const ShownItem shown = shownItemOf(*item, *model);
    const EquipProperty property = getEquipProperty(id);
    auto& sheet = add<ItemSheet>(shown, width());
    sheet.setInset(ItemSheet::MARGIN, DESCRIPTION_WIDTH);
    sheet.addStrip(ItemSheet::LOW_STRIP_HEIGHT);
    sheet.addNameOnOneLine(false);
    QualityFrame& icon = sheet.addIcon<CommonItemIcon>(shown.quality, *model, shown.hasStone());
    // Written at +0 too, which the level beside a sheet's name would leave out.
    icon.add<Label>(fmt::format("+{}", shown.level), 8)
        .anchored(Anchor::TopRight)
        .at(icon.width() - 2, icon.height() - 1);
    sheet.addAttributesAfterCaptions(orderedAttrLines(property.attrs));
    sheet.addSeparator();
    sheet.addStoneSetOrDescription(stoneSetOf(*item), {.activeName = Color::GREEN});

    if (detailType == DetailType::Embedded) {
        // The foot adds up to 5 + 12 + 12 + 5 + 12, plus a margin of 5, which is 51. At the
        // default height of 266 it starts at 215; longer text pushes it down, and `fitIntoParent`
        // then shrinks the whole.
        sheet.skipTo(height() - FOOTER_HEIGHT);
        sheet.addSeparator();
        sheet.addRequirement();
        sheet.addPrice();
        sheet.addPotential(property.potential);
    } else {
        sheet.skip(ItemSheet::GAP_OVER_NEED_LINE);
        sheet.addRequirement();
        sheet.addPrice();
        sheet.addSeparator();
    }
    sheet.fitIntoParent();
}

}  // namespace ink
