/*
 * Shows an item model as a tooltip, with a sheet whose lines depend on what the model has. `show`
 * settles the quality and opens the layer, whose constructor picks the attributes, fills the sheet
 * from the head down and lets `wrapParent` size the layer to it. Afterwards the touch handlers
 * drag the layer, or report through `onClosed` that a touch has closed it.
 */
#include "game/screens/items/ItemsInformationLayer.h"

#include "game/formulas/WordSpacing.h"
#include "game/screens/items/ItemSheet.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/Texts.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/Style.h"

namespace ink {
namespace {

constexpr double LEAST_WIDTH = 135;
/// The description wraps this much short of the panel's width.
constexpr double DESCRIPTION_INSET = 16;

// Measures the name with a temporary label. Its font size must be the one that
// `ItemSheet::addName` uses, or the width would not match the name drawn.
double widthFor(const ItemConfig& model) {
    const double name = Label(model.itemName, ItemSheet::NAME_FONT_SIZE).width();
    return std::max(LEAST_WIDTH, name + QualityFrame::SIZE.width + 20);
}

// A given `kAttr` wins even when it is empty, and whatever `isShowAttr` says.
AttrList attrsToShow(const ShownItem& item, const ItemsInformationLayer::Options& options) {
    if (options.kAttr) return *options.kAttr;
    return options.isShowAttr && item.model.isEquipment() ? getBaseAttr(item.model, item.quality) : AttrList{};
}

std::optional<TextRun> requirementOf(const ItemConfig& model) {
    // No value means that the requirement is left out of its line, not that it is shown as 0.
    if (model.itemType == ItemType::Fragment || model.useLevel == 0) return std::nullopt;
    // A plain colon and a blank before the level, in either edition.
    return TextRun{joinWords({commonText("common.label.needLevel"), ": ", model.useLevel}),
                   needColor(g_leadHero.level, model.useLevel, Color::WHITE)};
}

}  // namespace

void ItemsInformationLayer::show(int iItemId, std::optional<int> quality) {
    show(iItemId, quality, {});
}

void ItemsInformationLayer::show(int iItemId, std::optional<int> quality, Options options) {
    const ItemConfig* model = g_items.find(iItemId);
    // The constructor looks the model up with `at`, which requires it to exist, so an unknown id
    // has to stop here.
    if (!model) return;
    openScreen<ItemsInformationLayer>(iItemId, quality.value_or(model->quality), std::move(options))
        .anchored(Anchor::Center)
        .at(SCREEN_CENTER);
}

// Only `callFunc` is moved out of `options`; the body still reads the attributes from it.
ItemsInformationLayer::ItemsInformationLayer(int iItemId, int quality, Options options)
    : onClosed(std::move(options.callFunc)) {
    setTag(ITEMS_INFO_LAYER_TAG);
    const ShownItem item{g_items.at(iItemId), quality};
    const AttrMap attrs = itemAttrTable(attrsToShow(item, options));

    auto& sheet = add<ItemSheet>(item, widthFor(item.model));
    sheet.setInset(ItemSheet::MARGIN, sheet.width() - DESCRIPTION_INSET);
    // The tooltip of a model bands every quality, a white one too.
    sheet.addStrip(ItemSheet::STRIP_HEIGHT, QualityStrip::White::Banded);
    sheet.addName(false);
    sheet.addIcon<ItemIcon>(iItemId, quality);
    sheet.addAttributes(tooltipAttrLines(attrs));
    if (item.isBook()) {
        sheet.addSubtitle(commonText("bookshouse.label.kungfu"), TEXT_PLAIN);
        sheet.addSeparator();
        sheet.addSchools(commonText("bookshouse.label.canLearn"), TEXT_PLAIN, Color::GREEN);
    }
    sheet.addSeparator();
    sheet.addDescription();
    sheet.addRequirementAndPrice(requirementOf(item.model), item.model.sellPrice != 0);
    // Books and other items that end up without attributes get neither the potential nor its
    // separator.
    if (!attrs.empty()) sheet.addPotential(calcItemPotential(attrs, item.model.useLevel));
    sheet.wrapParent();
}

// The base handler goes first, because it may remove the layer and the callback depends on that. A
// touch that leaves the tooltip open does not run it.
Claim ItemsInformationLayer::onTouchBegan(const Touch& touch) {
    const Claim claim = FloatingBox::onTouchBegan(touch);
    if (isRemoved() && onClosed) onClosed();
    return claim;
}

void ItemsInformationLayer::onTouchMoved(const Touch& touch) {
    setPosition(position() + touch.delta());
    // A panel that the player drags may go as far as the screen's edge itself.
    keepOnScreen(0);
}

// The callback holds copies of the id and the quality. A missing quality is passed on as missing,
// and `show` then takes the model's.
TooltipItemButton::TooltipItemButton(int modelId, std::optional<int> quality, std::int64_t count)
    : ItemButton(modelId, quality, count, [modelId, quality] { ItemsInformationLayer::show(modelId, quality); }) {}

}  // namespace ink
