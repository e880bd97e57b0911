/*
 * Prices, draws and sells the top-VIP cards, and words the time left on the player's own card. The
 * price comes from the gold table; the name, picture and rebate badge come from the card table,
 * with cards counted from 1. The button and the purchase question read the price through the same
 * function, so they show the same figure. A purchase is sent only when the shared record of
 * purchases accepts the asking screen.
 */
#include "game/screens/vip/TopVipCards.h"

#include <cmath>

#include <fmt/format.h>

#include "game/formulas/Formatting.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/state/Vip.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_topvip.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Style.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

/// The days that the question names, whatever the card table says.
const List<int> CARD_DAYS{30, 90, 180};

}  // namespace

double topVipCardPrice(int card) {
    // The cards' prices stand at consecutive keys: card 2 is read at TOP_VIP_CARD_PRICES + 2.
    const double* price = g_goldconfig.find(TOP_VIP_CARD_PRICES + card);
    return price ? *price : 0;
}

void drawTopVipCard(Node& button, int number) {
    constexpr int TITLES_BASE = 236;
    constexpr Point ICON{24, TOP_VIP_CARD.height / 2};
    const TopVipCard& card = g_topvip->cards.at(number);

    button.add<DynamicSprite>("Equipment/1100011.png").sized(38, 38).at(ICON);
    button.add<DynamicSprite>(fmt::format("Equipment/{}.png", card.icon)).sized(34, 34).at(ICON);
    // The title pictures follow the base number, so card 1 takes UI/237.png and card 3 UI/239.png.
    button.add<DynamicSprite>(fmt::format("UI/{}.png", TITLES_BASE + number)).at(86, 33);
    button.add<IconLabel>(currencyPicture(ITEM_GOLD), formatWhole(topVipCardPrice(number)), 11, Color::YELLOW)
        .at(54, 14);
    if (card.rebateicon.empty()) return;

    constexpr Point BADGE{117, 14};
    button.add<DynamicSprite>("UI/ui_4_131.png").at(BADGE);
    button.add<DynamicSprite>(fmt::format("UI/{}.png", card.rebateicon)).at(BADGE);
}

std::unique_ptr<Label> topVipPurchaseQuestion(int card) {
    // The price and its unit are one text, so that Vietnamese writes the unit small after a blank.
    const std::vector<TextRun> values{
        {commonText("vip.label.goldAmount", formatWhole(topVipCardPrice(card))), Color::YELLOW},
        {g_topvip->cards.at(card).name, Color::GREEN},
        {std::to_string(CARD_DAYS.at(card)), Color::GREEN}};
    return createMulColorLabel(coloredText("vip.label.buyTip", TEXT_PLAIN, values), 12);
}

void buyTopVipCard(int card, Owner& screen) {
    // When begin refuses the asker, nothing is sent.
    if (topVipPurchases.begin(Asker(screen))) sendAndWait<Packet_S2C_BuyTopVipResult>(Packet_C2S_BuyTopVip{card});
}

std::string topVipTimeLeftText(int seconds) {
    constexpr double DAY = 24 * 3600;
    if (seconds == 0) return commonText("vip.label.notTopVip");
    // A part of a day counts as a whole one: 86401 seconds give 2 days, while 86400 give 1 and so
    // the "not enough" text. Zero seconds never get here, as they mean no card.
    const int days = floorToInt(std::ceil(seconds / DAY));
    return days <= 1 ? commonText("vip.label.topVipNotEnough") : commonText("vip.label.topVipRestTime", days);
}

}  // namespace ink
