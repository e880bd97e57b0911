/*
 * Opens the popup of one owned item and fills it from top to bottom. The opening call checks the
 * item and its model, then the constructor adds the parts in the order in which they stand on the
 * sheet. Fitting the parent comes last, because its height depends on what was added.
 */
#include "game/screens/items/EquipDetailInfoLayer.h"

#include "game/formulas/WordSpacing.h"
#include "game/screens/items/CompactSheet.h"
#include "game/state/ItemDetails.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/Texts.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/Scenes.h"

namespace ink {
namespace {

/// Only marrow-wash pills and pet fruits have one.
void addUseLimit(ItemSheet& sheet, int modelId, const ItemConfig& model) {
    const bool isPill = model.itemType == ItemType::MarrowPill;
    if (!isPill && model.itemType != ItemType::PetFruit) return;

    // The hero's own entry only decides between the red line and the green one; the number in the
    // green line is the model's, or 0 where it sets none.
    const auto& limits = isPill ? g_leadHero.xisui : g_leadHero.Zhuguo;
    const auto limit = std::ranges::find(limits, modelId, &ItemUseLimit::item_id);
    if (limit == limits.end() || limit->count_limit <= 0) return sheet.addLine(commonText("TIP_6"), Color::RED);
    sheet.addLine(joinWords({commonText("TIP_4"), model.countlimit.value_or(0)}), Color::GREEN);
}

/// The button picture drawn at 0.8, under the icon. Centred on the icon it would run a little past the frame, so it
/// stops short of the frame's edge.
void addLinkButton(CompactSheet& sheet, std::int64_t id) {
    constexpr double SCALE = 0.8;
    constexpr double FRAME_EDGE = 3;
    auto& link =
        sheet.add<PictureButton>(buttonPair("UI/ui_7_33"), TextButton::USUAL_SIZE, [id] { showEquipToChat(id); });
    link.withPicture("UI/260.png").scaled(SCALE);
    const Point under = sheet.underIcon();
    // The width is taken before scaling: on a sheet 155 wide, a button of 50 is drawn 40 wide, so
    // its centre stays at or left of 155 - 3 - 20 = 132.
    link.at(std::min(under.x, sheet.width() - FRAME_EDGE - link.width() * SCALE / 2), under.y);
}

}  // namespace

void EquipDetailInfoLayer::show(std::int64_t id, int level) {
    // A second call closes the open popup, whichever item it asks for.
    if (isLayerExit<EquipDetailInfoLayer>()) return closeScreen<EquipDetailInfoLayer>();
    const ItemInstance* item = findOwnedItem(id);
    // The constructor looks the model up with `at`, so an unknown one has to be turned away here.
    if (!item || !g_items.find(item->model_id)) return;
    runningScene()
        .add<EquipDetailInfoLayer>(*item, level)
        .anchored(Anchor::TopLeft)
        .at(COMPACT_POPUP_CORNER)
        .keepOnScreen();
}

EquipDetailInfoLayer::EquipDetailInfoLayer(const ItemInstance& item, int level) {
    setTag(EQUIPDETAIL_LAYER_TAG);
    closeOnAnyTouch();
    const ItemConfig& model = g_items.at(item.model_id);
    // The item's own level sets the bonus on the main attribute; `level` is the user's and only
    // colours the requirement.
    auto& sheet = add<CompactSheet>(shownItemOf(item, model), item.attach_attr, item.lvl);
    if (model.compositeID != 0) {
        QualityFrame& icon = sheet.icon();
        icon.add<DynamicSprite>("Equipment/1100023.png").anchored(Anchor::TopRight).at(icon.width(), icon.height());
    }
    addLinkButton(sheet, item.id);

    sheet.addBookLines();
    sheet.addStoneSetOrDescription(stoneSetOf(item), {.showsCount = true});
    sheet.addTermsFor(level);
    addUseLimit(sheet, item.model_id, model);
    // Stays the last part: the sheet then ends in the taller tail, 105 instead of 95.
    if (model.isEquipment()) sheet.addPotential(getEquipPotential(item.id));
    sheet.wrapParent();
}

}  // namespace ink
