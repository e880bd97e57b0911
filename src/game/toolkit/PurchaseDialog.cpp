#include "game/toolkit/PurchaseDialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/toolkit/CountField.h"
#include "game/toolkit/PublicWidget.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

constexpr double WIDTH = 280, HEIGHT = 150, UNIT_ROW = 30;
constexpr double WORDS_X = 14, WORDS_WIDTH = 58, PRICE_X = 78;
constexpr double BUTTON_Y = 24;

}  // namespace

PurchaseDialog::PurchaseDialog(PurchaseOffer purchase)
    : Dialog({WIDTH, purchase.unitWords.empty() ? HEIGHT : HEIGHT + UNIT_ROW}), offer(std::move(purchase)) {
    setTitle(offer.title);
    Node& board = panel();
    const double countY = board.height() - 52;
    const auto addWords = [&board](const std::string& words, double y) {
        board.add<Label>(words, 11, TEXT_PLAIN).anchored(Anchor::Left).at(WORDS_X, y).fitted(WORDS_WIDTH);
    };
    addWords(offer.countWords, countY);
    if (!offer.unitWords.empty()) {
        addWords(offer.unitWords, countY - 34);
        board.add<IconLabel>(offer.currencyIcon, formatNumber(offer.unitPrice), 11).at(PRICE_X, countY - 34);
    }
    addWords(offer.totalWords, BUTTON_Y + 40);
    total = board.add<IconLabel>(offer.currencyIcon, "", 11).at(PRICE_X, BUTTON_Y + 40);

    const auto digits = static_cast<int>(std::to_string(offer.mostCount).size());
    countBox = board.add<CountField>(Size{48, 22}, digits)
                   .at(142, countY)
                   .between(offer.leastCount, offer.mostCount)
                   .aligned(Align::Center);
    countBox->changed.connect(*this, [this] { showCount(count()); });
    countBox->ended.connect(*this, [this] { setCount(count()); });
    setCount(offer.firstCount);

    const auto addButton = [&board](const std::string& text, Point place, double width, Button::Callback onTap) {
        board.add<TextButton>(text, std::move(onTap), Size{width, 24}).at(place);
    };
    addButton(fmt::format("-{}", offer.step), {96, countY}, 36, [this] { setCount(count() - offer.step); });
    addButton(fmt::format("+{}", offer.step), {188, countY}, 36, [this] { setCount(count() + offer.step); });
    addButton(commonText("common.label.max"), {238, countY}, 54, [this] {
        const double held = offer.held ? offer.held() : offer.mostCount * offer.unitPrice;
        setCount(offer.unitPrice > 0 ? held / offer.unitPrice : offer.mostCount);
    });
    addButton(offer.confirmWords, {80, BUTTON_Y}, 76, [this] { confirmPurchase(); });
    addButton(offer.cancelWords, {200, BUTTON_Y}, 76, [this] { close(); });
}

int PurchaseDialog::count() const {
    return countBox->count();
}

void PurchaseDialog::showCount(int shown) {
    countBox->setText(std::to_string(shown));
    const double cost = shown * offer.unitPrice;
    total->setText(formatNumber(cost));
    if (offer.colorsTotal && offer.held) total->setTextColor(offer.held() < cost ? Color::RED : Color::GREEN);
}

void PurchaseDialog::setCount(double wanted) {
    showCount(floorToInt(std::clamp<double>(wanted, offer.leastCount, offer.mostCount)));
}

void PurchaseDialog::confirmPurchase() {
    const int bought = std::max(count(), offer.leastCount);
    if (offer.canPay && !offer.canPay(bought * offer.unitPrice)) return;
    close();
    if (offer.onConfirm) offer.onConfirm(bought);
}

}  // namespace ink
