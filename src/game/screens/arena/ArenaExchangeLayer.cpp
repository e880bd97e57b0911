/*
 * Lists the goods that prestige buys as a scrolling grid of cards and keeps the labels and buttons
 * that change in a map by item id. The cards are built first, from the prestige held at that
 * moment; then the layer starts listening for arena events, and only then asks the server for the
 * counts left. Counts are read from arenaState when an event arrives, so the store has to be
 * written before the event is raised. An exchange runs through the popup, and its success comes
 * back here by the same event.
 */
#include "game/screens/arena/ArenaExchangeLayer.h"

#include <cmath>

#include <fmt/format.h>

#include "game/formulas/shops.h"
#include "game/screens/arena/ArenaExchangePopup.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Numbers.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr Size PANEL{372, 282};
constexpr Size VIEW{348, 206};
// The card's height, the gap and the number per line are shared constants. The places worked out
// in loadItemList() have to fit the height that prestigeListHeight() gives, so these should not be
// changed here alone.
constexpr Size CARD{112, PRESTIGE_CARD_HEIGHT};
constexpr double CARD_GAP = PRESTIGE_CARD_GAP;
constexpr int PER_LINE = PRESTIGE_CARDS_PER_LINE;
constexpr double COUNTS_TIMEOUT = 5;
constexpr double PRESTIGE_UNIT = 10000;

}  // namespace

void ArenaExchangeLayer::show() {
    openScreen<ArenaExchangeLayer>();
}

ArenaExchangeLayer::ArenaExchangeLayer() : Dialog(PANEL) {
    setTitlePicture("UI/669.png");
    panel()
        .add<Label>(commonText("RACE_25"), 9, Color::YELLOW)
        .anchored(Anchor::BottomRight)
        .fitted(PANEL.width - 40)
        .at(PANEL.width - 18, 14);
    loadItemList();
    // Connected before the request goes out, so that the reply finds a listener.
    arenaChanged.connect(*this, [this](const ArenaEvent& event) { changed(event); });
    waitFor<Packet_S2C_Query_EPNumber>({.timeout = COUNTS_TIMEOUT});
    send(Packet_C2S_Query_EPNumber{});
}

// Gives null for an item without a card and for a locked card, which has no button; callers have
// to check.
Button* ArenaExchangeLayer::exchangeButton(int modelId) const {
    const auto card = cards.find(modelId);
    return card == cards.end() ? nullptr : card->second.exchange.get();
}

void ArenaExchangeLayer::loadItemList() {
    const std::vector<const PrestigeGood*> goods = listedPrestigeGoods(g_leadHero.prestige);
    auto& view = panel().add<ScrollView>(VIEW).anchored(Anchor::Bottom).at(PANEL.width / 2, 30);
    // The locked card counts too: when it starts a line of its own, a height of the cards within reach alone would
    // leave it below the list, out of sight.
    const double height = prestigeListHeight(goods.size());
    view.setContentSize({VIEW.width, height});
    for (std::size_t index = 0; index < goods.size(); ++index) {
        const double column = static_cast<double>(index % PER_LINE);
        const double line = std::floor(static_cast<double>(index) / PER_LINE);
        // Heights grow upwards, so lines are counted down from the top of the content. The place
        // is the card's middle, hence the half width and half height.
        const Point place{2 + column * (CARD.width + CARD_GAP) + CARD.width / 2,
                          height - 2 - line * (CARD.height + CARD_GAP) - CARD.height / 2};
        addCard(view.content(), *goods[index], place, goods[index]->need > g_leadHero.prestige);
    }
    view.scrollToStart();
}

void ArenaExchangeLayer::addCard(Node& content, const PrestigeGood& good, Point place, bool isLocked) {
    Node& card = content.add<DynamicScale9Sprite>("UI/ui_13_398.png", CARD).at(place);
    // The good on its quality frames, without the glow of the bag's icons; a hero card keeps its corner mark.
    auto& icon =
        card.add<ShopItemButton>(good.item_id, good.quality, [id = good.item_id] { ItemsInformationLayer::show(id); })
            .at(26, CARD.height / 2 + 6);
    // An item may be missing from the table; its card then has a blank name and no corner mark.
    const ItemConfig* item = g_items.find(good.item_id);
    if (item && item->itemType == ItemType::HeroCard) {
        icon.add<DynamicSprite>("UI/ui_4_168.png").anchored(Anchor::TopLeft).at(0, icon.height()).z(1);
    }
    // The name too, so that the goods can be told apart without opening each one's tooltip: many share a picture.
    card.add<Label>(item ? item->itemName : "", 9, Color::WHITE)
        .anchored(Anchor::Left)
        .fitted(CARD.width - 52)
        .at(50, CARD.height - 12);
    // Entered in the map before the return for locked cards, so that these show their count too.
    // The label stays blank until the counts arrive. A reference into a std::map stays valid when
    // more cards are added.
    Card& shown = cards[good.item_id];
    shown.left = card.add<Label>("", 8, Color::GREEN).anchored(Anchor::Left).at(50, 44).fitted(CARD.width - 52);
    card.add<IconLabel>(currencyPicture(ITEM_PRESTIGE), std::to_string(good.cost), 9, Color::YELLOW).at(50, 28);
    if (isLocked) {
        // The need is worded in units of 10000, divided as a double: 25000 becomes 2.5.
        card.add<Label>(commonText("RACE_24", formatNumber(good.need / PRESTIGE_UNIT)), 8, Color::RED)
            .wrapped(CARD.width - 8)
            .at(CARD.width / 2, 10);
        return;
    }
    shown.exchange =
        card.add<TextButton>(
                commonText("shake.label.exchange"), [id = good.item_id] { ArenaExchangePopup::show(id); }, Size{50, 18})
            .at(CARD.width - 30, 11);
}

void ArenaExchangeLayer::showLeft(int modelId) {
    const auto card = cards.find(modelId);
    const auto left = arenaState.exchangesLeft.find(modelId);
    // Without a count for the item the label stays blank and the button stays enabled.
    if (card == cards.end() || left == arenaState.exchangesLeft.end()) return;
    card->second.left->setText(commonText("seller.label.rest", left->second));
    // Nothing in this layer enables the button again; a newly opened shop builds new ones.
    if (card->second.exchange && left->second == 0) card->second.exchange->setEnabled(false);
}

void ArenaExchangeLayer::changed(const ArenaEvent& event) {
    if (event.change == ArenaChange::CountsLeft) {
        // The reply may list items that have no card here; showLeft() passes over them.
        for (const auto& [modelId, left] : arenaState.exchangesLeft) showLeft(modelId);
    }
    if (event.change == ArenaChange::Exchanged && event.succeeded) {
        // A shop opened since the exchange was asked shows what is left, and tells of no exchange of its own.
        if (event.asker.stillOn(*this)) showTip("RESULT_4436_9");
        showLeft(event.modelId);
    }
}

// Being const at namespace scope, this name is local to its file, so the popup's file can use the
// same one.
const UnlistedScreen<ArenaExchangeLayer> unlisted{"the arena's shop, opened from the arena",
                                                  [] { ArenaExchangeLayer::show(); }};

}  // namespace ink
