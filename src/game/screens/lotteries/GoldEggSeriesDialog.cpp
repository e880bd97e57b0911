/*
 * Supplies the shared purchase dialog with what is particular to a series of eggs. One helper
 * describes the offer, with its price, limits, texts and checks, and the other places its parts.
 * The constructor passes both to the base class and adds no behaviour of its own.
 */
#include "game/screens/lotteries/GoldEggSeriesDialog.h"

#include "game/formulas/WordSpacing.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

// Opened this way, the dialog has a price of 30 and a callback that ignores the count, so
// confirming starts no series.
const UnlistedScreen<GoldEggSeriesDialog> unlisted{"it counts the eggs of a series on the gold eggs' screen",
                                                   [] { openScreen<GoldEggSeriesDialog>(30, [](int) {}); }};

// The closures copy `price`, because they run after this function has returned. With a price of 30
// and a count of 5, the total reads "150".
PurchaseOffer series(int price, std::function<void(int)> onStart) {
    return {.title = commonText("EGG_2"),
            // The two captions stand before a value, and their texts carry no colon of their own.
            .countWords = withColon(commonText("EGG_3")),
            .totalWords = withColon(commonText("EGG_4")),
            .currencyIcon = "UI/ui_4_88.png",
            .unitPrice = static_cast<double>(price),
            .leastCount = 0,
            .mostCount = GoldEggSeriesDialog::MOST_EGGS,
            .held = [] { return g_leadHero.golds; },
            // A field left empty reads 0.
            .zero = PurchaseOffer::Zero::BlankWhileTyping,
            .totalText = [price](int count, double) { return std::to_string(count * price); },
            .noCountTip = "EGG_5",
            .canPay = [](double total) { return canAfford(total); },
            .confirmWords = commonText("common.label.ok"),
            .onConfirm = std::move(onStart)};
}

// Each caption shares its value's height, 112 for the count and 82 for the total, so a row has to
// be moved in both places.
PurchaseLayout seriesLayout() {
    const auto words = [](double y) {
        return PurchaseText{.at = {24, y}, .fontSize = 10, .color = TEXT_DESCRIPTION, .width = 90};
    };
    // Three digits may be typed; what passes the most shows as the most at once.
    return {.frame = {240, 170},
            .countWords = words(112),
            .totalWords = words(82),
            .total = {.at = {124, 82}, .fontSize = 10, .color = Color::WHITE, .anchor = std::nullopt},
            .count = {.at = {150, 112}, .size = {56, 20}, .digits = 3},
            .max = PurchaseButton{.at = {70, 34}, .size = {56, 22}},
            .confirm = {.at = {170, 34}, .size = {56, 22}}};
}

}  // namespace

// Both helpers run before the base exists, so they can't use the dialog itself.
GoldEggSeriesDialog::GoldEggSeriesDialog(int price, std::function<void(int count)> onStart)
    : PurchaseDialog(series(price, std::move(onStart)), seriesLayout()) {}

}  // namespace ink
