#include "game/screens/arena/ArenaExchangePopup.h"

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/shops.h"
#include "game/protocol/protocol_s2c_arena.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/state/ArenaChoices.h"
#include "game/state/ArenaStore.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/YesOrNo.h"

namespace ink {
namespace {

constexpr Size PANEL{250, 190};
constexpr int DIGITS = 8;

/// An item that the count reply did not list is held to what the prestige pays for: the server has the last word.
int mostExchanges(const PrestigeGood& good) {
    const auto left = arenaState.exchangesLeft.find(good.item_id);
    const int countLeft = left == arenaState.exchangesLeft.end() ? std::numeric_limits<int>::max() : left->second;
    return std::max(0, prestigeExchangeLimit(good, g_leadHero.prestige, countLeft));
}

}  // namespace

void ArenaExchangePopup::show(int modelId) {
    const PrestigeGood* good = findPrestigeGood(modelId);
    if (good) openScreen<ArenaExchangePopup>(*good, mostExchanges(*good));
}

ArenaExchangePopup::ArenaExchangePopup(const PrestigeGood& good, int most) : Dialog(PANEL), good(good), most(most) {
    const ItemConfig* item = g_items.find(good.item_id);
    const int quality = item ? item->quality : 1;
    const std::string name = item ? item->itemName : "";
    panel()
        .add<ItemButton>(good.item_id, quality, 0,
                         [id = good.item_id, quality] { ItemsInformationLayer::show(id, quality); })
        .at(40, 150);
    panel().add<Label>(name, 11, Color::WHITE).anchored(Anchor::Left).fitted(150).at(70, 160);
    auto& unit = panel().add<Label>(fmt::format("{} {}", commonText("market.label.unitPrice"), good.cost), 10);
    unit.anchored(Anchor::Left).fitted(130).at(70, 138);
    // The medal's picture is larger than a line: it is shrunk to one and stands after the price's last digit.
    panel()
        .add<DynamicSprite>(currencyPicture(ITEM_PRESTIGE), Size{14, 14})
        .sized(14, 14)
        .anchored(Anchor::Left)
        .at(unit.position().x + unit.width() + 3, 138);

    panel().add<Label>(commonText("store.buy.RedemptionAmount"), 10).anchored(Anchor::Left).fitted(80).at(20, 108);
    countBox = panel()
                   .add<CountField>(Size{70, 20}, DIGITS)
                   .at(140, 108)
                   .between(1, [this] { return this->most; })
                   .blankAtZero();
    countBox->setCount(1);
    countBox->ended.connect(*this, [this] { showCost(countBox->count()); });
    panel()
        .add<TextButton>(
            commonText("common.label.max"),
            [this] {
                countBox->setCount(this->most);
                showCost(this->most);
            },
            Size{44, 20})
        .at(208, 108);

    panel().add<Label>(commonText("common.text.costprestige"), 10).anchored(Anchor::Left).fitted(90).at(20, 80);
    cost = panel().add<Label>("", 10, Color::YELLOW).anchored(Anchor::Left).at(115, 80);
    panel().add<Label>(commonText("common.text.curprestige"), 10).anchored(Anchor::Left).fitted(90).at(20, 60);
    panel().add<Label>(std::to_string(g_leadHero.prestige), 10, Color::GREEN).anchored(Anchor::Left).at(115, 60);
    showCost(1);

    panel().add<TextButton>(commonText("arena.label.exchange"), [this] { exchange(); }).at(PANEL.width / 2, 24);
}

void ArenaExchangePopup::showCost(int count) {
    cost->setText(std::to_string(static_cast<std::int64_t>(count) * good.cost));
}

void ArenaExchangePopup::exchange() {
    // An empty field counts as the one it shows as its placeholder.
    const int count = std::max(1, countBox->count());
    const int modelId = good.item_id;
    const std::int64_t price = static_cast<std::int64_t>(good.cost) * count;
    const ItemConfig* item = g_items.find(modelId);
    removeFromParent();
    const auto send = [modelId, count] {
        waitFor<Packet_S2C_ExchangePrestige>();
        exchangePrestige(modelId, count);
    };
    const std::string question =
        commonText("champion.score.tip", "", joinWords({price, commonText("common.label.prestige")}),
                   fmt::format("{}*{}", item ? item->itemName : "", count));
    ink::confirm(Owner::forever(), g_prestigeExchange, question, send, yesOrAskAgain(g_prestigeExchange));
}

const UnlistedScreen<ArenaExchangePopup> unlisted{"opens on a card of the arena's shop"};

}  // namespace ink
