#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/toolkit/Window.h"

namespace ink {

class CountField;
class IconLabel;

/// What a purchase dialog offers: a count of something at a unit price, paid in one currency; or several counts, each
/// at its own price in one of several currencies, with a total for each currency.
struct PurchaseOffer {
    std::string title;
    /// A drawn title, in place of `title`.
    std::string titlePicture;
    /// The words before the count, the unit price and the total. Without unit words no unit price is shown.
    std::string countWords, unitWords, totalWords;
    /// The currency's picture, before the price and the total. Without one the total is a plain text.
    std::string currencyIcon;
    double unitPrice{};
    int leastCount = 1, mostCount = 1;
    /// The most as it is now, asked at each change in place of `mostCount`, so that it may follow the purse.
    std::function<int()> currentMost;
    /// Whether a confirm holds the count to the most as it is then. Without, the count as it stands is what the
    /// afford check judges, so a count that the purse no longer pays is refused rather than cut.
    bool confirmHoldsToMost = true;
    /// What the minus and plus buttons take off and add.
    int step = 1;
    int firstCount = 1;
    /// What the player holds of the currency: the max button buys as many as it pays for. Without it, the max button
    /// writes the most as it stands.
    std::function<double()> held;
    /// Runs after the max button has set the count.
    std::function<void()> afterMax;
    /// Shows the total red while the player cannot pay it, and in `payableColor` while he can.
    bool colorsTotal = false;
    /// How the field shows a count of 0. `EmptiedWhileTyping` shows a typed 0 and leaves a field that the player has
    /// emptied empty until the typing ends.
    enum class Zero { Shown, BlankWhileTyping, Blank, EmptiedWhileTyping } zero = Zero::Shown;
    /// Whether the total follows the digits while they are typed, or only once the typing ends.
    bool totalWhileTyping = true;
    /// Whether the total keeps what it showed while the field holds no number.
    bool keepsTotalWhileBlank = false;
    /// What a count costs, by default the count times the unit price.
    std::function<double(int count)> totalOf;
    /// The total's words, by default the total as a number. The count of a currency's total of several is that of its
    /// rows together.
    std::function<std::string(int count, double total)> totalText;
    /// A tip for a confirm while the count is 0; without one a count below the least buys the least.
    std::string noCountTip;
    /// The afford check, such as `canAfford`, which raises its own tip when it refuses.
    std::function<bool(double total)> canPay;
    std::string confirmWords, cancelWords;
    /// Whether the dialog closes as the purchase goes ahead.
    bool closesOnConfirm = true;
    /// Gets a count that the player can pay for; the dialog has closed, if it closes.
    std::function<void(int count)> onConfirm;

    /// One count of a dialog of several.
    struct Row {
        double unitPrice{};
        /// The unit price as it is now, asked at each change in place of `unitPrice`.
        std::function<double()> currentPrice;
        int leastCount = 0, mostCount = 1;
        int firstCount = 0;
        /// Where its currency stands in `currencies`.
        std::size_t currency = 0;
    };
    /// A currency of a dialog of several counts, which has a total of its own.
    struct Currency {
        /// Whether the player holds a total of it, with no tip; the total is coloured by it, with `colorsTotal`.
        std::function<bool(double total)> holds;
        /// Its afford check, as `canPay`. The currencies are checked in their order, and the first refusal ends it.
        std::function<bool(double total)> canPay;
    };
    /// Several counts, in place of the one count above; the max button of a row writes the row's most. A confirm
    /// while every total is 0 or less shows `noCountTip`, or does nothing without one.
    std::vector<Row> rows;
    std::vector<Currency> currencies;
    /// Whether the totals stay empty until a count has been taken.
    bool totalsWaitForACount = false;
    /// The colour of a total that the player can pay, with `colorsTotal`.
    Color payableColor = Color::GREEN;
    /// Runs after a row's count has been taken, by a button, from the digit pad or at the end of the typing.
    std::function<void(std::size_t row, int count)> onCount;
    /// A question asked before the afford check, with each currency's total: the purchase goes ahead only through
    /// `goAhead`.
    std::function<void(const std::vector<double>& totals, std::function<void()> goAhead)> askFirst;
    /// Gets the counts of a dialog of several, one a row, once the player can pay for them.
    std::function<void(const std::vector<int>& counts)> onConfirmRows;
};

/// Where a text of a purchase dialog stands and how it looks.
struct PurchaseText {
    Point at;
    double fontSize = 11;
    Color color = TEXT_PLAIN;
    std::optional<Point> anchor = Anchor::Left;
    /// The widest it may be; 0 leaves it at its own width.
    double width = 0;
};

struct PurchaseButton {
    Point at;
    Size size = TextButton::USUAL_SIZE;
    std::optional<ButtonArt> art;
};

/// Where a purchase dialog puts its frame and its parts; a part without a place is left out.
struct PurchaseLayout {
    Size frame;
    std::string picture = Dialog::USUAL_PANEL;
    std::optional<PurchaseText> countWords, unitWords, totalWords;
    /// The unit price, after the currency's picture.
    std::optional<PurchaseText> unitPrice;
    PurchaseText total;
    /// The total of each currency of a dialog of several counts, in place of `total`.
    std::vector<PurchaseText> totals;

    struct Count {
        Point at;
        Size size;
        /// The digits that may be typed; 0 takes as many as the most has.
        int digits = 0;
        std::optional<Align> align;
        /// A picture under the count, stretched to the size given.
        std::string backing;
        Size backingSize;
        /// Typed on the digit pad, which a tap on the count opens, rather than in the field itself.
        bool onKeypad = false;
        double fontSize = DEFAULT_FONT_SIZE;
        /// Shown faintly while the field is blank.
        std::string placeholder;
    } count;
    std::optional<PurchaseButton> minus, plus, max;
    /// The places of each count of a dialog of several, in place of `count` and its buttons.
    struct Row {
        Count count;
        std::optional<PurchaseButton> minus, plus, max;
    };
    std::vector<Row> rows;
    PurchaseButton confirm;
    std::optional<PurchaseButton> cancel;

    /// The usual layout: the count with minus, plus and max over the total, and confirm beside cancel.
    static PurchaseLayout usual(bool withUnitPrice);
};

/// Asks how many to buy: a count with minus, plus and max, the unit price, the total, and confirm or cancel. A dialog
/// that sells with a look of its own passes its layout and adds its other parts on `panel()`; one that sells several
/// things at once gives a row of the offer and of the layout to each, and a total to each currency.
///
///     openScreen<PurchaseDialog>(PurchaseOffer{.title = ..., .unitPrice = price, .mostCount = 99,
///                                              .held = [] { return g_leadHero.golds; },
///                                              .canPay = [](double total) { return canAfford(total); }, ...});
class PurchaseDialog : public Dialog {
public:
    explicit PurchaseDialog(const PurchaseOffer& purchase);
    PurchaseDialog(PurchaseOffer purchase, const PurchaseLayout& layout);

    int count(std::size_t row = 0) const;
    /// The count's field, where the count is typed in it.
    CountField& countField(std::size_t row = 0) const;
    /// A currency's total, where it is a plain text.
    const Label& totalLine(std::size_t currency = 0) const { return *totalLines.at(currency).plain; }

protected:
    /// The count's field, or the button that opens the digit pad.
    Node& countNode(std::size_t row = 0) const { return *counts.at(row).box; }
    /// A row's max button, where it has one.
    Node& maxNode(std::size_t row = 0) const { return *counts.at(row).max; }
    /// After the count or what it costs may have changed.
    virtual void showTotal();
    void confirmPurchase();

private:
    struct CountRow {
        PurchaseOffer::Row sold;
        bool onKeypad = false;
        Handle<Node> box, max;
        Handle<Label> text;
    };
    struct Total {
        Handle<IconLabel> icon;
        Handle<Label> plain;
    };

    bool several() const { return !offer.rows.empty(); }
    void addCount(Node& board, std::size_t row, const PurchaseLayout::Count& place);
    void addSteps(Node& board, std::size_t row, const PurchaseLayout::Row& place);
    int mostNow(std::size_t row) const;
    void writeTotal();
    /// Held within the least and the most.
    void setCount(std::size_t row, double wanted);
    void writeCount(std::size_t row, std::int64_t shown);
    void taken(std::size_t row);
    void typeOnKeypad(std::size_t row);
    /// What each currency's total comes to at these counts.
    std::vector<double> totalsOf(const std::vector<int>& counted) const;
    void pay(const std::vector<int>& bought);

    PurchaseOffer offer;
    std::vector<PurchaseOffer::Currency> currencies;
    std::vector<CountRow> counts;
    std::vector<Total> totalLines;
};

}  // namespace ink
