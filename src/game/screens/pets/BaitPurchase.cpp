/*
 * Sells fishing bait, either one piece from a row's button or any number of each kind in a batch
 * dialog. Both ways meet in sendPurchase, which sends the request and starts the wait for its
 * answer. The batch dialog hands PurchaseDialog an offer and a layout with matching rows; the
 * counts come back into entries, and these are sent on confirming. Gold is spent only after
 * batchBuyBait or buyBait has put a question, while money alone goes without one. Rows are counted
 * from 1, as in g_bait.
 */
#include "game/screens/pets/BaitPurchase.h"

#include <algorithm>
#include <cmath>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/pets.h"
#include "game/screens/pets/FishingLayer.h"
#include "game/screens/pets/PetPictures.h"
#include "game/state/EventStore.h"
#include "game/state/PetChoices.h"
#include "game/state/PetStore.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_fish.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

constexpr Size DIALOG{320, 220};
constexpr double ROW_PITCH = 44;

const ListedScreen<BatchBaitDialog> listed{[] { openScreen<BatchBaitDialog>(); }};

// The request carries the fishing screen as its asker when one is open, and an empty asker
// otherwise. The wait begins only if buyBaits returns true.
void sendPurchase(const std::vector<BaitPurchase>& baits) {
    // The purchase is told on the fishing screen that it was made on, under the batch dialog or not.
    FishingLayer* fishing = findOpen<FishingLayer>();
    // A catch of the run that goes on ends the wait too.
    if (buyBaits(baits, fishing ? Asker(*fishing) : Asker())) waitFor<Packet_s2c_FishBuyBait, Packet_s2c_FishEnd>();
}

// Gold rows are told by their position here, while buyBait reads the currency from the bait's
// price_type. A change to the order of the table's rows must keep the two in step.
bool isGoldRow(int row) {
    return row == 2 || row == 3;
}

// Rows go downwards from the top of the dialog: row 1 lies at 220 - 50 = 170, row 2 at 126 and row
// 3 at 82.
double rowY(int row) {
    return DIALOG.height - 50 - ROW_PITCH * (row - 1);
}

// The totals stand below the last row, 8 above where one more row would be. With three baits that
// is 220 - 50 - 132 + 8 = 46.
double totalsY() {
    return DIALOG.height - 50 - ROW_PITCH * g_bait->size() + 8;
}

PurchaseText costText(double x) {
    return {.at = {x, totalsY()}, .fontSize = 10, .color = Color::YELLOW, .width = 70};
}

// Makes one row per bait, in the order in which baitOffer adds its rows. The two totals follow the
// order of the currencies, money at 120 and gold at 210.
PurchaseLayout baitLayout() {
    PurchaseLayout layout{.frame = DIALOG,
                          .totalWords = PurchaseText{.at = {20, totalsY()}, .fontSize = 10, .color = Color::WHITE},
                          .totals = {costText(120), costText(210)},
                          .confirm = {.at = {100, 22}},
                          .cancel = PurchaseButton{.at = {220, 22}}};
    for (int row = 1; row <= g_bait->size(); ++row) {
        layout.rows.push_back({.count = {.at = {150, rowY(row)},
                                         .size = {90, 24},
                                         .backing = "UI/ui_13_733.png",
                                         .onKeypad = true,
                                         .fontSize = 11},
                               .max = PurchaseButton{.at = {240, rowY(row)}, .size = {50, 24}}});
    }
    return layout;
}

}  // namespace

// A row that the table lacks costs 0. The price of a gold row is worked out anew on each call, so
// a discount that begins or ends shows at the next call.
double baitUnitPrice(int row) {
    const BaitConfig* bait = g_bait->find(row);
    if (!bait) return 0;
    return isGoldRow(row) ? baitPrice(row, priceFactor(DiscountType::FishingBait)) : bait->price;
}

void buyBait(const Owner& owner, int row) {
    const BaitConfig* bait = g_bait->find(row);
    if (!bait) return;
    // The price is taken once and copied into buy, so the question and the check after it work
    // with the same number, even if the discount changes while the question is open.
    const double price = baitUnitPrice(row);
    const bool inGold = bait->price_type == BaitCurrency::Gold;
    const auto buy = [type = bait->type, price, inGold] {
        // The purse is checked when the purchase is really made, after the question, as its
        // content may have changed while the question stood open.
        if (inGold ? !canAfford(price) : !canAffordMoney(price)) return;
        sendPurchase({{type, 1}});
    };
    if (!inGold) return buy();
    // The button's caption goes on inside the question, so in Vietnamese it starts small.
    std::vector<TextRun> purpose{
        {joinWords({uncapitalized(commonText("common.label.buy")), bait->name}), Color::WHITE}};
    confirmPrice(owner, g_buyBaitTip, goldQuestion(std::floor(price), std::move(purpose)), buy);
}

// The offer is made before the base class and entries exist. baitOffer may therefore only store
// the reference to the dialog in its callbacks and must not use the dialog itself.
BatchBaitDialog::BatchBaitDialog() : PurchaseDialog(baitOffer(*this), baitLayout()) {
    const auto& baits = *g_bait;
    for (int row = 1; row <= baits.size(); ++row) {
        auto& icon = panel().add<Node>().anchored(Anchor::Center).at(60, rowY(row));
        icon.setSize(ITEM_CELL);
        addFramedItem(icon, baits.at(row).type);
    }
    const double costY = totalsY();
    // Each icon stands 10 to the left of its total, at the same height.
    panel().add<DynamicSprite>("UI/ui_4_17.png").sized(16, 16).at(110, costY);
    panel().add<DynamicSprite>("UI/ui_4_88.png").sized(16, 16).at(200, costY);
}

PurchaseOffer BatchBaitDialog::baitOffer(BatchBaitDialog& dialog) {
    PurchaseOffer offer{
        .title = commonText("pet.label.buyBait"),
        .totalWords = commonText("common.label.needCost"),
        .colorsTotal = true,
        .confirmWords = commonText("common.label.ok"),
        .cancelWords = commonText("common.label.cancel"),
        // It stays open, with its counts, to buy again.
        .closesOnConfirm = false,
        // Money is checked before gold.
        .currencies = {{.holds = holdsMoney, .canPay = [](double cost) { return canAffordMoney(cost); }},
                       {.holds = holdsGold, .canPay = [](double cost) { return canAfford(cost); }}},
        .totalsWaitForACount = true,
        .payableColor = Color::YELLOW,
        .onCount = [&dialog](std::size_t row, int count) { dialog.endChangeCount(static_cast<int>(row) + 1, count); },
        .askFirst = [&dialog](const std::vector<double>& costs,
                              std::function<void()> goAhead) { dialog.batchBuyBait(costs, std::move(goAhead)); },
        .onConfirmRows = [&dialog](const std::vector<int>&) { sendPurchase(dialog.entries); }};
    for (int row = 1; row <= g_bait->size(); ++row) {
        // The costs count the first three rows alone, each at its price of the moment.
        const auto price = [row] { return row <= 3 ? baitUnitPrice(row) : 0.0; };
        offer.rows.push_back(
            {.currentPrice = price, .mostCount = MAX_BUY_BAIT_COUNT, .currency = isGoldRow(row) ? GOLD : MONEY});
    }
    return offer;
}

// Rows count from 1 here and from 0 in the base class. The cast relies on the count node being a
// Button.
Button& BatchBaitDialog::countField(int row) const {
    return static_cast<Button&>(countNode(row - 1));
}

// Keeps one entry per bait type: a new count replaces the former one. Typing 5 and then 8 for the
// same bait leaves a single entry of 8.
void BatchBaitDialog::endChangeCount(int row, int count) {
    const BaitConfig* bait = g_bait->find(row);
    if (!bait) return;
    // The dialog holds the count within 0 and the most.
    const auto counted = static_cast<std::uint32_t>(count);
    const auto entry = std::ranges::find(entries, bait->type, &BaitPurchase::bait_type);
    if (entry == entries.end()) {
        entries.push_back({bait->type, counted});
    } else {
        entry->buy_count = counted;
    }
}

// Runs between the confirm button and the sending, which goes on through goAhead. The costs have
// the order of the offer's currencies. The gold is rounded down for the question, so 30.6 is asked
// as 30.
void BatchBaitDialog::batchBuyBait(const std::vector<double>& costs, std::function<void()> goAhead) {
    // Money alone is spent without a question; the question names the gold alone.
    if (costs[GOLD] <= 0) return goAhead();
    std::vector<TextRun> purpose{{commonText("pet.tip.batchBuyBait"), Color::WHITE}};
    confirmPrice(*this, g_batchBuyBaitTip, goldQuestion(std::floor(costs[GOLD]), std::move(purpose)),
                 std::move(goAhead));
}

}  // namespace ink
