/*
 * Runs a dialog that takes one or several counts, shows what they cost and hands the confirmed
 * counts to the offer's callbacks. The constructor turns a single-count offer into one row and one
 * currency, so most later code loops over rows and currencies without caring which kind it is. The
 * counts live in the widgets: `count()` reads them back whenever a total or a confirm needs them.
 * Buttons and the digit pad write a count, then refresh the totals, then call `onCount`. A confirm
 * settles the counts, prices them, may ask a question, checks each currency and only then pays.
 */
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

TextButton& addButton(Node& board, const std::string& words, const PurchaseButton& look, Button::Callback onTap) {
    if (look.art) return board.add<TextButton>(*look.art, words, std::move(onTap), look.size).at(look.at);
    return board.add<TextButton>(words, std::move(onTap), look.size).at(look.at);
}

}  // namespace

// With a unit price the frame is 180 high and the rows stand at 128, 94 and 64. Without one it is
// 150 high, the count stands at 98 and the unit price's place falls on the total's line at 64, so
// this layout suits only an offer without unit words, whose unit texts the constructor leaves out.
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
    : Dialog(layout.frame, layout.picture), offer(std::move(purchase)) {
    if (!offer.titlePicture.empty()) {
        setTitlePicture(offer.titlePicture);
    } else if (!offer.title.empty()) {
        setTitle(offer.title);
    }
    Node& board = panel();
    if (layout.countWords) addText(board, offer.countWords, *layout.countWords);
    if (layout.unitWords && !offer.unitWords.empty()) {
        addText(board, offer.unitWords, *layout.unitWords);
        if (layout.unitPrice) addIconText(board, offer.currencyIcon, formatWhole(offer.unitPrice), *layout.unitPrice);
    }
    if (layout.totalWords) addText(board, offer.totalWords, *layout.totalWords);

    // A single count is the one row of a dialog of one currency.
    std::vector<PurchaseLayout::Row> places = layout.rows;
    std::vector<PurchaseText> totalPlaces = layout.totals;
    // `several()` looks only at the offer's rows. Offers of several need a layout row for each
    // offer row and a total place for each currency, as the `at()` calls below throw otherwise.
    if (several()) {
        currencies = offer.currencies;
        for (const PurchaseOffer::Row& sold : offer.rows) counts.push_back({.sold = sold});
    } else {
        // Stays empty when the offer has no `held`, which `writeTotal` takes as a sign to leave
        // the colour alone.
        std::function<bool(double)> holds;
        if (offer.held) holds = [held = offer.held](double total) { return held() >= total; };
        currencies = {{.holds = std::move(holds), .canPay = offer.canPay}};
        counts.push_back({.sold = {.unitPrice = offer.unitPrice,
                                   .leastCount = offer.leastCount,
                                   .mostCount = offer.mostCount,
                                   .firstCount = offer.firstCount}});
        places = {{.count = layout.count, .minus = layout.minus, .plus = layout.plus, .max = layout.max}};
        totalPlaces = {layout.total};
    }
    for (std::size_t currency = 0; currency < currencies.size(); ++currency) {
        const PurchaseText& look = totalPlaces.at(currency);
        // Just one of the two handles is set for each total, and `writeTotal` tests both.
        // `totalLine()` reads the plain one, so it must not be called where an icon is used.
        if (several() || offer.currencyIcon.empty()) {
            totalLines.push_back({.plain = addText(board, "", look)});
        } else {
            totalLines.push_back({.icon = addIconText(board, offer.currencyIcon, "", look)});
        }
    }
    // The count widgets must exist before the first total, since `writeTotal` reads every row back
    // through `count()`.
    for (std::size_t row = 0; row < counts.size(); ++row) addCount(board, row, places.at(row).count);
    // The first total is shown whatever the field holds.
    if (!offer.totalsWaitForACount) writeTotal();

    for (std::size_t row = 0; row < counts.size(); ++row) addSteps(board, row, places.at(row));
    addButton(board, offer.confirmWords, layout.confirm, [this] { confirmPurchase(); });
    if (layout.cancel) addButton(board, offer.cancelWords, *layout.cancel, [this] { close(); });
}

void PurchaseDialog::addCount(Node& board, std::size_t row, const PurchaseLayout::Count& place) {
    CountRow& line = counts.at(row);
    line.onKeypad = place.onKeypad;
    if (!place.backing.empty() && !line.onKeypad)
        board.add<DynamicSprite>(place.backing).sized(place.backingSize).at(place.at);
    // On the digit pad the button's label is the only place the count is kept. The digits,
    // alignment and placeholder of the layout and the offer's `zero` play no part here.
    if (line.onKeypad) {
        auto& button = board.add<Button>(place.size, [this, row] { typeOnKeypad(row); }).at(place.at);
        if (!place.backing.empty()) addBacking(button, place.backing);
        line.text = button.add<Label>(std::to_string(line.sold.firstCount), place.fontSize).at(button.size().center());
        line.box = button;
        return;
    }
    // Taken from `mostCount` and not from `currentMost`: a `mostCount` of 99 gives two digits.
    const int digits = place.digits > 0 ? place.digits : static_cast<int>(std::to_string(line.sold.mostCount).size());
    auto& field = board.add<CountField>(place.size, digits, place.fontSize, place.placeholder).at(place.at);
    // The upper bound is passed as a call, not a number, so that it can follow `currentMost` while
    // the dialog is open.
    field.between(line.sold.leastCount, [this, row] { return mostNow(row); });
    if (offer.zero == PurchaseOffer::Zero::EmptiedWhileTyping) {
        field.keepsEmptyWhileTyping();
    } else if (offer.zero != PurchaseOffer::Zero::Shown) {
        // `Blank` and `BlankWhileTyping` share this setting; they part when the typing ends, where
        // only the latter sets the 0 again.
        field.blankAtZero();
    }
    if (place.align) field.aligned(*place.align);
    field.changed.connect(*this, [this] {
        if (offer.totalWhileTyping) showTotal();
    });
    // The end of typing refreshes the total even when `totalWhileTyping` is off, and does so
    // before `onCount` hears of the count.
    field.ended.connect(*this, [this, row, &field] {
        if (offer.zero == PurchaseOffer::Zero::BlankWhileTyping && field.count() == 0) field.setCount(0);
        showTotal();
        taken(row);
    });
    line.box = field;
    // A first count of 0 starts as an empty field for `Blank` and `BlankWhileTyping`, and as "0"
    // for the other two.
    const bool blank = line.sold.firstCount == 0 && offer.zero != PurchaseOffer::Zero::Shown &&
                       offer.zero != PurchaseOffer::Zero::EmptiedWhileTyping;
    field.setText(blank ? "" : std::to_string(line.sold.firstCount));
}

void PurchaseDialog::addSteps(Node& board, std::size_t row, const PurchaseLayout::Row& place) {
    if (place.minus) {
        // `setCount` does the clamping, so a step may overshoot: 5 less a step of 10 asks for -5
        // and ends at the least.
        addButton(board, fmt::format("-{}", offer.step), *place.minus,
                  [this, row] { setCount(row, count(row) - offer.step); });
    }
    if (place.plus) {
        addButton(board, fmt::format("+{}", offer.step), *place.plus,
                  [this, row] { setCount(row, count(row) + offer.step); });
    }
    if (!place.max) return;
    counts.at(row).max = addButton(board, commonText("common.label.max"), *place.max, [this, row] {
        if (!several() && offer.held) {
            // The quotient may be fractional: 250 held at a price of 100 gives 2.5, which
            // `setCount` floors to 2. A price of 0 would divide by zero, so it takes the most
            // instead.
            setCount(row, offer.unitPrice > 0 ? offer.held() / offer.unitPrice : mostNow(row));
        } else {
            // Writes the most directly, without the clamp to the least that `setCount` applies.
            writeCount(row, mostNow(row));
            showTotal();
            taken(row);
        }
        if (offer.afterMax) offer.afterMax();
    });
}

int PurchaseDialog::count(std::size_t row) const {
    const CountRow& line = counts.at(row);
    // Text that does not parse as an integer counts as 0.
    if (line.onKeypad) return parseInteger(line.text->text()).value_or(0);
    return countField(row).count();
}

CountField& PurchaseDialog::countField(std::size_t row) const {
    // The cast holds only for a row that is not on the digit pad, where the box is a plain button;
    // check `onKeypad` before calling.
    return static_cast<CountField&>(*counts.at(row).box);
}

int PurchaseDialog::mostNow(std::size_t row) const {
    // `currentMost` serves the single count only; rows of several keep their own fixed
    // `mostCount`.
    if (!several() && offer.currentMost) return offer.currentMost();
    return counts.at(row).sold.mostCount;
}

std::vector<double> PurchaseDialog::totalsOf(const std::vector<int>& counted) const {
    std::vector<double> owed(currencies.size(), 0.0);
    if (!several()) {
        owed.front() = offer.totalOf ? offer.totalOf(counted.front()) : counted.front() * offer.unitPrice;
        return owed;
    }
    for (std::size_t row = 0; row < counts.size(); ++row) {
        const PurchaseOffer::Row& sold = counts[row].sold;
        // Rows of one currency add up: 2 at 10 and 3 at 20 owe 80. `currentPrice` is asked on each
        // call, so a confirm uses the price of that moment.
        owed.at(sold.currency) += counted.at(row) * (sold.currentPrice ? sold.currentPrice() : sold.unitPrice);
    }
    return owed;
}

void PurchaseDialog::showTotal() {
    if (offer.keepsTotalWhileBlank) {
        for (std::size_t row = 0; row < counts.size(); ++row) {
            // One blank field keeps the totals of all currencies as they were. Rows on the digit
            // pad are passed over, as they have no field to ask.
            if (!counts[row].onKeypad && countField(row).text().empty()) return;
        }
    }
    writeTotal();
}

void PurchaseDialog::writeTotal() {
    std::vector<int> shown;
    for (std::size_t row = 0; row < counts.size(); ++row) shown.push_back(count(row));
    const std::vector<double> owed = totalsOf(shown);
    for (std::size_t currency = 0; currency < currencies.size(); ++currency) {
        // The count of a total is that of the rows paid in its currency.
        int counted = 0;
        for (std::size_t row = 0; row < counts.size(); ++row) {
            // With counts 2 and 3 paid in currency 0 and 4 in currency 1, the totals' counts are 5
            // and 4.
            if (counts[row].sold.currency == currency) counted += shown[row];
        }
        const double cost = owed[currency];
        const std::string words = offer.totalText ? offer.totalText(counted, cost) : formatWhole(cost);
        const Total& line = totalLines[currency];
        if (line.plain) line.plain->setText(words);
        if (line.icon) line.icon->setText(words);
        const auto& holds = currencies[currency].holds;
        // Colouring asks `holds` and not `canPay`, because the latter may raise a tip and this
        // runs at every change.
        if (!offer.colorsTotal || !holds) continue;
        const Color color = holds(cost) ? offer.payableColor : Color::RED;
        if (line.plain) line.plain->setColor(color);
        if (line.icon) line.icon->setTextColor(color);
    }
}

void PurchaseDialog::writeCount(std::size_t row, std::int64_t shown) {
    const CountRow& line = counts.at(row);
    if (line.onKeypad) return line.text->setText(std::to_string(shown));
    countField(row).setCount(shown);
}

void PurchaseDialog::setCount(std::size_t row, double wanted) {
    const int least = counts.at(row).sold.leastCount;
    // The upper bound is never let below the least, since `std::clamp` needs ordered bounds: a
    // least of 1 and a most of 0 give 1. Clamping while still a double keeps a huge quotient from
    // overflowing the integer.
    writeCount(row, floorToInt(std::clamp<double>(wanted, least, std::max(least, mostNow(row)))));
    showTotal();
    taken(row);
}

void PurchaseDialog::taken(std::size_t row) {
    // Reads the count back from the widget, so the callback gets what the row really holds and not
    // what was asked for.
    if (offer.onCount) offer.onCount(row, count(row));
}

void PurchaseDialog::typeOnKeypad(std::size_t row) {
    // The typed number goes through `setCount`, which asks for the most again and applies the
    // least.
    popUpKeyboardDialog(counts.at(row).text->text(), mostNow(row),
                        [this, row](std::int64_t typed) { setCount(row, static_cast<double>(typed)); });
}

void PurchaseDialog::confirmPurchase() {
    std::vector<int> bought;
    for (std::size_t row = 0; row < counts.size(); ++row) {
        const int shown = count(row);
        // Without a tip a count of 0 goes on and is raised to the least below.
        if (!several() && shown <= 0 && !offer.noCountTip.empty()) return showTip(offer.noCountTip);
        const int held = offer.confirmHoldsToMost ? std::min(shown, mostNow(row)) : shown;
        // The least is applied last and so wins over the most: 12 shown with a most of 9 buys 9,
        // but a most of 0 with a least of 1 buys 1, left for `canPay` to judge.
        bought.push_back(std::max(counts[row].sold.leastCount, held));
    }
    // Reached only when the least is itself 0 or lower.
    if (!several() && bought.front() <= 0) return;
    const std::vector<double> owed = totalsOf(bought);
    // Judged by totals and not by counts, so rows that cost nothing do not make a purchase on
    // their own.
    if (several() && std::ranges::all_of(owed, [](double total) { return total <= 0; })) {
        if (!offer.noCountTip.empty()) showTip(offer.noCountTip);
        return;
    }
    // Holds copies of the counts and totals, so a question answered later buys what it was asked
    // about, even if the fields have changed. All currencies are checked before anything is paid.
    // It also holds `this`, so it must run while the dialog lives.
    auto goAhead = [this, bought, owed] {
        for (std::size_t currency = 0; currency < currencies.size(); ++currency) {
            const auto& canPay = currencies[currency].canPay;
            if (canPay && !canPay(owed[currency])) return;
        }
        pay(bought);
    };
    if (offer.askFirst) return offer.askFirst(owed, std::move(goAhead));
    goAhead();
}

void PurchaseDialog::pay(const std::vector<int>& bought) {
    // Staying open leaves the callbacks in the offer, ready for another confirm. `front()` is
    // valid because the constructor always makes at least one row.
    if (!offer.closesOnConfirm) {
        if (offer.onConfirm) offer.onConfirm(bought.front());
        if (offer.onConfirmRows) offer.onConfirmRows(bought);
        return;
    }
    // Taken first: the dialog may be gone once it has closed.
    const auto then = std::move(offer.onConfirm);
    const auto thenRows = std::move(offer.onConfirmRows);
    close();
    if (then) then(bought.front());
    if (thenRows) thenRows(bought);
}

}  // namespace ink
