/*
 * Lets the player choose how many of one good to buy with prestige, asks for confirmation and
 * sends the exchange. show() finds the good and works out the highest count; exchangeOffer() and
 * exchangeLayout() then turn these into the words, rules and places that the base dialog works
 * with, and the constructor adds the item, its price and the prestige held. The limit and the
 * prestige are read once on opening and do not follow later changes.
 */
#include "game/screens/arena/ArenaExchangePopup.h"

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/shops.h"
#include "game/protocol/protocol_s2c_arena.h"
#include "game/screens/arena/ArenaExchangeLayer.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/state/ArenaChoices.h"
#include "game/state/ArenaStore.h"
#include "game/state/RoleStore.h"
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
    // A missing count becomes the largest int, so that it sets no practical limit of its own.
    const int countLeft = left == arenaState.exchangesLeft.end() ? std::numeric_limits<int>::max() : left->second;
    return std::max(0, prestigeExchangeLimit(good, g_leadHero.prestige, countLeft));
}

PurchaseOffer exchangeOffer(const PrestigeGood& good, int most) {
    // The id and the cost are captured by value, so the later confirmation does not depend on the
    // reference to the good.
    const auto send = [modelId = good.item_id, cost = good.cost](int count) {
        // Widened before multiplying: the field takes 8 digits, and 99,999,999 at a cost of 100 is
        // 9,999,999,900, beyond a 32-bit int.
        const std::int64_t price = static_cast<std::int64_t>(cost) * count;
        const ItemConfig* item = g_items.find(modelId);
        // The price stands inside the question, whose words run on in small letters.
        const std::string question =
            commonText("champion.score.tip", "", joinWords({price, uncapitalized(commonText("common.label.prestige"))}),
                       fmt::format("{}*{}", item ? item->itemName : "", count));
        const auto exchange = [modelId, count] {
            waitFor<Packet_S2C_ExchangePrestige>();
            // The shop is looked up when the exchange is sent, not when the popup opens, as it may
            // have been closed by then. In that case an empty Asker goes along with the request.
            ArenaExchangeLayer* shop = findOpen<ArenaExchangeLayer>();
            exchangePrestige(modelId, count, shop ? Asker(*shop) : Asker{});
        };
        ink::confirm(Owner::forever(), g_prestigeExchange, question, exchange, yesOrAskAgain(g_prestigeExchange));
    };
    // The total is worded from 64-bit integers and ignores the double passed to it, so it shows
    // whole figures: a cost of 1200 and a count of 3 give 3600.
    return {.countWords = commonText("store.buy.RedemptionAmount"),
            .totalWords = commonText("common.text.costprestige"),
            .unitPrice = static_cast<double>(good.cost),
            // An empty field counts as the one it shows as its placeholder.
            .mostCount = most,
            .zero = PurchaseOffer::Zero::Blank,
            .totalWhileTyping = false,
            .totalText = [cost = good.cost](int count,
                                            double) { return std::to_string(static_cast<std::int64_t>(count) * cost); },
            .confirmWords = commonText("shake.label.exchange"),
            .onConfirm = send};
}

PurchaseLayout exchangeLayout() {
    const auto words = [](double y, double width) {
        return PurchaseText{.at = {20, y}, .fontSize = 10, .color = Color::WHITE, .width = width};
    };
    // The constructor places its own lines at 160, 138 and 60, around the rows at 108 and 80 set
    // here; moving a row means checking both places.
    return {.frame = PANEL,
            .countWords = words(108, 80),
            .totalWords = words(80, 90),
            .total = {.at = {115, 80}, .fontSize = 10, .color = Color::YELLOW},
            .count = {.at = {140, 108}, .size = {70, 20}, .digits = DIGITS, .placeholder = "1"},
            .max = PurchaseButton{.at = {208, 108}, .size = {44, 20}},
            .confirm = {.at = {PANEL.width / 2, 24}}};
}

}  // namespace

void ArenaExchangePopup::show(int modelId) {
    const PrestigeGood* good = findPrestigeGood(modelId);
    // An id that is no prestige good opens nothing.
    if (good) openScreen<ArenaExchangePopup>(*good, mostExchanges(*good));
}

ArenaExchangePopup::ArenaExchangePopup(const PrestigeGood& good, int most)
    : PurchaseDialog(exchangeOffer(good, most), exchangeLayout()) {
    const ItemConfig* item = g_items.find(good.item_id);
    // Without a table entry the icon takes quality 1 and the name stays blank.
    const int quality = item ? item->quality : 1;
    const std::string name = item ? item->itemName : "";
    panel()
        .add<ItemButton>(good.item_id, quality, 0,
                         [id = good.item_id, quality] { ItemsInformationLayer::show(id, quality); })
        .at(40, 150);
    panel().add<Label>(name, 11, Color::WHITE).anchored(Anchor::Left).fitted(150).at(70, 160);
    // Kept as a reference because the picture is placed by its final width, so fitted() has to run
    // before the width is read. A label 50 wide puts the picture at 70 + 50 + 3 = 123.
    auto& unit = panel().add<Label>(joinWords({commonText("market.label.unitPrice"), " ", good.cost}), 10);
    unit.anchored(Anchor::Left).fitted(130).at(70, 138);
    // The medal's picture is larger than a line: it is shrunk to one and stands after the price's last digit.
    panel()
        .add<DynamicSprite>(currencyPicture(ITEM_PRESTIGE), Size{14, 14})
        .sized(14, 14)
        .anchored(Anchor::Left)
        .at(unit.position().x + unit.width() + 3, 138);
    panel().add<Label>(commonText("common.text.curprestige"), 10).anchored(Anchor::Left).fitted(90).at(20, 60);
    // Starts at 115 like the total in exchangeLayout(), so that the two figures line up.
    panel().add<Label>(std::to_string(g_leadHero.prestige), 10, Color::GREEN).anchored(Anchor::Left).at(115, 60);
}

// No opener is given, unlike for the shop: this popup needs a particular good and its limit.
const UnlistedScreen<ArenaExchangePopup> unlisted{"opens on a card of the arena's shop"};

}  // namespace ink
