#include "game/toolkit/PurchaseDialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/toolkit/CountField.h"
#include "game/toolkit/NumberKeypad.h"
#include "game/toolkit/PublicWidget.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

constexpr double WIDTH = 280, HEIGHT = 150, UNIT_ROW = 30;
constexpr double WORDS_X = 14, WORDS_WIDTH = 58, PRICE_X = 78;
constexpr double BUTTON_Y = 24;

Label& addText(Node& board, const std::string& words, const PurchaseText& look) {
    auto& label = board.add<Label>(words, look.fontSize, look.color).at(look.at);
    if (look.anchor) label.anchored(*look.anchor);
    if (look.width > 0) label.fitted(look.width);
    return label;
}

IconLabel& addIconText(Node& board, const std::string& icon, const std::string& words, const PurchaseText& look) {
    auto& label = board.add<IconLabel>(icon, words, look.fontSize, look.color).at(look.at);
    if (look.anchor) label.anchored(*look.anchor);
    return label;
}

void addButton(Node& board, const std::string& words, const PurchaseButton& look, Button::Callback onTap) {
    if (look.art) {
        board.add<TextButton>(*look.art, words, std::move(onTap), look.size).at(look.at);
    } else {
        board.add<TextButton>(words, std::move(onTap), look.size).at(look.at);
    }
}

}  // namespace

PurchaseLayout PurchaseLayout::usual(bool withUnitPrice) {
    const Size frame{WIDTH, withUnitPrice ? HEIGHT + UNIT_ROW : HEIGHT};
    const double countY = frame.height - 52;
    const auto words = [](double y) { return PurchaseText{.at = {WORDS_X, y}, .width = WORDS_WIDTH}; };
    const auto price = [](double y) {
        return PurchaseText{.at = {PRICE_X, y}, .color = Color::WHITE, .anchor = std::nullopt};
    };
    const auto step = [countY](double x, double width) {
        return PurchaseButton{.at = {x, countY}, .size = {width, 24}};
    };
    return {.frame = frame,
            .countWords = words(countY),
            .unitWords = words(countY - 34),
            .totalWords = words(BUTTON_Y + 40),
            .unitPrice = price(countY - 34),
            .total = price(BUTTON_Y + 40),
            .count = {.at = {142, countY}, .size = {48, 22}, .align = Align::Center},
            .minus = step(96, 36),
            .plus = step(188, 36),
            .max = step(238, 54),
            .confirm = {.at = {80, BUTTON_Y}, .size = {76, 24}},
            .cancel = PurchaseButton{.at = {200, BUTTON_Y}, .size = {76, 24}}};
}

PurchaseDialog::PurchaseDialog(const PurchaseOffer& purchase)
    : PurchaseDialog(purchase, PurchaseLayout::usual(!purchase.unitWords.empty())) {}

PurchaseDialog::PurchaseDialog(PurchaseOffer purchase, const PurchaseLayout& layout)
    : Dialog(layout.frame, layout.picture), offer(std::move(purchase)), onKeypad(layout.count.onKeypad) {
    if (!offer.titlePicture.empty()) {
        setTitlePicture(offer.titlePicture);
    } else if (!offer.title.empty()) {
        setTitle(offer.title);
    }
    Node& board = panel();
    if (layout.countWords) addText(board, offer.countWords, *layout.countWords);
    if (layout.unitWords && !offer.unitWords.empty()) {
        addText(board, offer.unitWords, *layout.unitWords);
        if (layout.unitPrice) addIconText(board, offer.currencyIcon, formatNumber(offer.unitPrice), *layout.unitPrice);
    }
    if (layout.totalWords) addText(board, offer.totalWords, *layout.totalWords);
    if (offer.currencyIcon.empty()) {
        plainTotal = addText(board, "", layout.total);
    } else {
        iconTotal = addIconText(board, offer.currencyIcon, "", layout.total);
    }

    const PurchaseLayout::Count& place = layout.count;
    if (!place.backing.empty() && !onKeypad)
        board.add<DynamicSprite>(place.backing).sized(place.backingSize).at(place.at);
    if (onKeypad) {
        auto& button = board.add<Button>(place.size, [this] { typeOnKeypad(); }).at(place.at);
        if (!place.backing.empty()) addBacking(button, place.backing);
        countText = button.add<Label>(std::to_string(offer.firstCount), place.fontSize).at(button.size().center());
        countBox = button;
    } else {
        const int digits = place.digits > 0 ? place.digits : static_cast<int>(std::to_string(offer.mostCount).size());
        auto& field = board.add<CountField>(place.size, digits, place.fontSize).at(place.at);
        field.between(offer.leastCount, [this] { return mostNow(); });
        if (offer.zero != PurchaseOffer::Zero::Shown) field.blankAtZero();
        if (place.align) field.aligned(*place.align);
        field.changed.connect(*this, [this] {
            if (offer.totalWhileTyping) showTotal();
        });
        field.ended.connect(*this, [this, &field] {
            if (offer.zero == PurchaseOffer::Zero::BlankWhileTyping && field.count() == 0) field.setCount(0);
            showTotal();
        });
        countBox = field;
        const bool blank = offer.firstCount == 0 && offer.zero != PurchaseOffer::Zero::Shown;
        field.setText(blank ? "" : std::to_string(offer.firstCount));
    }
    // The first total is shown whatever the field holds.
    writeTotal();

    if (layout.minus)
        addButton(board, fmt::format("-{}", offer.step), *layout.minus, [this] { setCount(count() - offer.step); });
    if (layout.plus)
        addButton(board, fmt::format("+{}", offer.step), *layout.plus, [this] { setCount(count() + offer.step); });
    if (layout.max) {
        addButton(board, commonText("common.label.max"), *layout.max, [this] {
            if (offer.held) {
                setCount(offer.unitPrice > 0 ? offer.held() / offer.unitPrice : mostNow());
            } else {
                writeCount(mostNow());
                showTotal();
            }
            if (offer.afterMax) offer.afterMax();
        });
    }
    addButton(board, offer.confirmWords, layout.confirm, [this] { confirmPurchase(); });
    if (layout.cancel) addButton(board, offer.cancelWords, *layout.cancel, [this] { close(); });
}

int PurchaseDialog::count() const {
    if (onKeypad) return parseInteger(countText->text()).value_or(0);
    return countField().count();
}

CountField& PurchaseDialog::countField() const {
    return static_cast<CountField&>(*countBox);
}

int PurchaseDialog::mostNow() const {
    return offer.currentMost ? offer.currentMost() : offer.mostCount;
}

double PurchaseDialog::totalOf(int counted) const {
    return offer.totalOf ? offer.totalOf(counted) : counted * offer.unitPrice;
}

void PurchaseDialog::showTotal() {
    if (offer.keepsTotalWhileBlank && !onKeypad && countField().text().empty()) return;
    writeTotal();
}

void PurchaseDialog::writeTotal() {
    const int shown = count();
    const double cost = totalOf(shown);
    const std::string words = offer.totalText ? offer.totalText(shown, cost) : formatNumber(cost);
    if (plainTotal) plainTotal->setText(words);
    if (iconTotal) iconTotal->setText(words);
    if (offer.colorsTotal && offer.held && iconTotal)
        iconTotal->setTextColor(offer.held() < cost ? Color::RED : Color::GREEN);
}

void PurchaseDialog::writeCount(std::int64_t shown) {
    if (onKeypad) return countText->setText(std::to_string(shown));
    countField().setCount(shown);
}

void PurchaseDialog::setCount(double wanted) {
    writeCount(floorToInt(std::clamp<double>(wanted, offer.leastCount, std::max(offer.leastCount, mostNow()))));
    showTotal();
}

void PurchaseDialog::typeOnKeypad() {
    popUpKeyboardDialog(countText->text(), mostNow(),
                        [this](std::int64_t typed) { setCount(static_cast<double>(typed)); });
}

void PurchaseDialog::confirmPurchase() {
    const int shown = count();
    if (shown <= 0 && !offer.noCountTip.empty()) return showTip(offer.noCountTip);
    const int bought = std::max(offer.leastCount, std::min(shown, mostNow()));
    if (bought <= 0) return;
    if (offer.canPay && !offer.canPay(totalOf(bought))) return;
    if (!offer.closesOnConfirm) {
        if (offer.onConfirm) offer.onConfirm(bought);
        return;
    }
    // Taken first: the dialog may be gone once it has closed.
    const auto then = std::move(offer.onConfirm);
    close();
    if (then) then(bought);
}

}  // namespace ink
