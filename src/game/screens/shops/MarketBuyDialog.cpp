#include "game/screens/shops/MarketBuyDialog.h"

#include <algorithm>

#include "game/formulas/shops.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/NumberKeypad.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

void openForTheFirstGood() {
    openScreen<MarketBuyDialog>(MarketTab::Gold, g_market->goldMarket.item.at(1), [](int) {});
}

const UnlistedScreen<MarketBuyDialog> unlisted{"it sells a good that the mall has chosen", openForTheFirstGood};

constexpr Size PANEL{260, 200};
constexpr double CAPTION_X = 28, VALUE_X = 120;

}  // namespace

MarketBuyDialog::MarketBuyDialog(MarketTab tab, const MarketGood& good, std::function<void(int count)> onBuy)
    : Dialog(PANEL),
      tab(tab),
      good(good),
      onBuy(std::move(onBuy)),
      most(std::min(marketAffordableCount(good, balanceOf(tab)), MAX_BUY_BAIT_COUNT)) {
    const MarketTabLook& look = lookOf(tab);
    setTitlePicture(look.dialogTitle);
    const ItemConfig* item = g_items.find(good.itemId);
    const int id = good.itemId;
    panel().add<ItemButton>(id, std::nullopt, 0, [id] { ItemsInformationLayer::show(id); }).at(48, 150);
    panel().add<Label>(item ? item->itemName : "", 11, TEXT_HEADING).anchored(Anchor::Left).at(78, 160).fitted(170);
    panel().add<Label>(commonText("market.label.unitPrice"), 10).anchored(Anchor::Left).at(78, 140).fitted(80);
    panel().add<IconLabel>(look.currencyIcon, std::to_string(good.price), 10).at(160, 140);

    const auto caption = [this](const char* key, double y) {
        panel().add<Label>(commonText(key), 10, TEXT_DESCRIPTION).anchored(Anchor::Left).at(CAPTION_X, y).fitted(88);
    };
    caption(look.countWords, 108);
    countField = panel().add<Button>(Size{60, 20}, [this] { typeCount(); }).at(VALUE_X + 30, 108);
    addBacking(*countField, "UI/ui_13_96.png");
    countText = countField->add<Label>("1", 10).at(countField->size().center());
    if (look.hasMax) {
        panel()
            .add<TextButton>(
                commonText("common.label.max"), [this] { changeCount(most); }, Size{44, 20})
            .at(VALUE_X + 88, 108);
    }
    caption(look.costWords, 84);
    cost = panel().add<IconLabel>(look.currencyIcon, std::to_string(good.price), 10).at(VALUE_X, 84);
    caption(look.ownWords, 62);
    panel().add<IconLabel>(look.currencyIcon, formatNumber(balanceOf(tab)), 10).at(VALUE_X, 62);

    const auto buy = [this] {
        const int bought = count();
        auto then = std::move(this->onBuy);
        removeFromParent();
        then(bought);
    };
    panel().add<TextButton>(commonText(look.buyWords), buy).at(PANEL.width / 2, 26);
}

int MarketBuyDialog::count() const {
    return std::stoi(countText->text());
}

void MarketBuyDialog::typeCount() {
    popUpKeyboardDialog(countText->text(), most, [this](std::int64_t typed) { changeCount(typed); });
}

void MarketBuyDialog::changeCount(std::int64_t typed) {
    const std::int64_t shown = std::clamp<std::int64_t>(typed, 1, std::max(most, 1));
    countText->setText(std::to_string(shown));
    cost->setText(formatNumber(static_cast<double>(shown) * good.price));
}

}  // namespace ink
