#include "game/screens/pets/BaitPurchase.h"

#include <algorithm>
#include <cmath>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/pets.h"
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
#include "game/toolkit/NumberKeypad.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

constexpr Size DIALOG{320, 220};
constexpr double ROW_PITCH = 44;

const ListedScreen<BatchBaitDialog> listed{[] { openScreen<BatchBaitDialog>(); }};

void sendPurchase(const std::vector<BaitPurchase>& baits) {
    if (buyBaits(baits)) waitFor<Packet_s2c_FishBuyBait>();
}

bool isGoldRow(int row) {
    return row == 2 || row == 3;
}

}  // namespace

double baitUnitPrice(int row) {
    const BaitConfig* bait = g_bait->find(row);
    if (!bait) return 0;
    return isGoldRow(row) ? baitPrice(row, priceFactor(DiscountType::FishingBait)) : bait->price;
}

void buyBait(const Owner& owner, int row) {
    const BaitConfig* bait = g_bait->find(row);
    if (!bait) return;
    const double price = baitUnitPrice(row);
    const bool inGold = bait->price_type == BaitCurrency::Gold;
    const auto buy = [type = bait->type, price, inGold] {
        if (inGold ? !canAfford(price) : !canAffordMoney(price)) return;
        sendPurchase({{type, 1}});
    };
    if (!inGold) return buy();
    std::vector<TextRun> purpose{{joinWords({commonText("common.label.buy"), bait->name}), Color::WHITE}};
    confirmPrice(owner, g_buyBaitTip, goldQuestion(std::floor(price), std::move(purpose)), buy);
}

BatchBaitDialog::BatchBaitDialog() : Dialog(DIALOG) {
    setTitle(commonText("pet.label.buyBait"));
    const auto& baits = *g_bait;
    for (int row = 1; row <= baits.size(); ++row) {
        const double y = DIALOG.height - 50 - ROW_PITCH * (row - 1);
        auto& icon = panel().add<Node>().anchored(Anchor::Center).at(60, y);
        icon.setSize(ITEM_CELL);
        addFramedItem(icon, baits.at(row).type);
        auto& field =
            panel()
                .add<Button>(Size{90, 24},
                             [this, row] {
                                 popUpKeyboardDialog(counts[row - 1]->text(), MAX_BUY_BAIT_COUNT,
                                                     [this, row](std::int64_t count) { endChangeCount(row, count); });
                             })
                .at(150, y);
        field.add<DynamicScale9Sprite>("UI/ui_13_733.png", Size{90, 24}).at(45, 12);
        counts.emplace_back(field.add<Label>("0", 11, Color::WHITE).at(45, 12));
        fields.emplace_back(field);
        maxes.emplace_back(panel()
                               .add<TextButton>(
                                   commonText("common.label.max"),
                                   [this, row] { endChangeCount(row, MAX_BUY_BAIT_COUNT); }, Size{50, 24})
                               .at(240, y));
    }

    const double costY = DIALOG.height - 50 - ROW_PITCH * baits.size() + 8;
    panel().add<Label>(commonText("common.label.needCost"), 10).at(20, costY).anchored(Anchor::Left);
    panel().add<DynamicSprite>("UI/ui_4_17.png").sized(16, 16).at(110, costY);
    money = panel().add<Label>("", 10, Color::YELLOW).at(120, costY).anchored(Anchor::Left).fitted(70);
    panel().add<DynamicSprite>("UI/ui_4_88.png").sized(16, 16).at(200, costY);
    gold = panel().add<Label>("", 10, Color::YELLOW).at(210, costY).anchored(Anchor::Left).fitted(70);

    panel().add<TextButton>(commonText("common.label.ok"), [this] { batchBuyBait(); }).at(100, 22);
    panel().add<TextButton>(commonText("common.label.cancel"), [this] { close(); }).at(220, 22);
}

void BatchBaitDialog::endChangeCount(int row, std::int64_t count) {
    const BaitConfig* bait = g_bait->find(row);
    if (!bait) return;
    const auto held = static_cast<std::uint32_t>(std::clamp<std::int64_t>(count, 0, MAX_BUY_BAIT_COUNT));
    counts[row - 1]->setText(std::to_string(held));
    const auto entry = std::ranges::find(entries, bait->type, &BaitPurchase::bait_type);
    if (entry == entries.end()) {
        entries.push_back({bait->type, held});
    } else {
        entry->buy_count = held;
    }
    const double moneyCost = moneyTotal(), goldCost = goldTotal();
    money->setText(formatNumber(moneyCost));
    money->setColor(!holdsMoney(moneyCost) ? Color::RED : Color::YELLOW);
    gold->setText(formatNumber(goldCost));
    gold->setColor(!holdsGold(goldCost) ? Color::RED : Color::YELLOW);
}

double BatchBaitDialog::moneyTotal() const {
    double total = 0;
    for (const BaitPurchase& entry : entries) {
        if (g_bait->find(1) && g_bait->at(1).type == entry.bait_type) total += entry.buy_count * baitUnitPrice(1);
    }
    return total;
}

double BatchBaitDialog::goldTotal() const {
    double total = 0;
    for (const BaitPurchase& entry : entries) {
        for (const int row : {2, 3}) {
            if (g_bait->find(row) && g_bait->at(row).type == entry.bait_type)
                total += entry.buy_count * baitUnitPrice(row);
        }
    }
    return total;
}

void BatchBaitDialog::batchBuyBait() {
    const double moneyCost = moneyTotal(), goldCost = goldTotal();
    if (moneyCost <= 0 && goldCost <= 0) return;
    const auto buy = [this, moneyCost, goldCost] {
        if (!canAffordMoney(moneyCost) || !canAfford(goldCost)) return;
        sendPurchase(entries);
    };
    if (goldCost <= 0) return buy();
    std::vector<TextRun> purpose{{commonText("pet.tip.batchBuyBait"), Color::WHITE}};
    confirmPrice(*this, g_batchBuyBaitTip, goldQuestion(std::floor(goldCost), std::move(purpose)), buy);
}

}  // namespace ink
