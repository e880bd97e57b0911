/*
 * Offers a purchase of stamina and sends it once confirmed. offer() works out the amount and its
 * price from the hero's state, the config and the VIP privilege, and shows a tip instead when
 * nothing can be bought. The dialog only displays the two values it is given, and buy() checks the
 * price against the purse again before it sends the request and closes.
 */
#include "game/screens/bars/BuyStaminaDialog.h"

#include <algorithm>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/config.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/state/Purse.h"
#include "game/state/Vip.h"
#include "game/tables/xml_goldconfig.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

constexpr Size PANEL{245.5, 147};

// Takes the hero's gold as well as the amount; offer() reads a result of zero or less as too
// little gold.
double priceOf(int amount) {
    return calcBuyStaminaPrice(amount, g_leadHero.stamina_purchased, g_leadHero.golds,
                               g_goldconfig.at(STAMINA_BASE_PRICE));
}

}  // namespace

/// Whatever the stamina, the offer of the most that one purchase sells.
const ListedScreen<BuyStaminaDialog> listed{
    [] { openScreen<BuyStaminaDialog>(config.stamina_buy_max_value, priceOf(config.stamina_buy_max_value)); }};

// The order of the checks decides the tip: full stamina is told before a used-up daily allowance,
// and that before a lack of gold.
void BuyStaminaDialog::offer() {
    const int missing = saturatingDifference(g_leadHero.stamina_max, g_leadHero.stamina_cur);
    if (missing <= 0) return showTip("hero.label.staminaEnough");

    const int leftToday = saturatingDifference(vipPrivilege(VipPrivilege::StaminaBuys), g_leadHero.stamina_purchased);
    if (leftToday <= 0) return showTip("hero.label.cannotBuy");

    // The smallest of the three limits wins: with 50 for one purchase, 30 missing and 20 left
    // today, the offer is 20. The last two are at least 1 by now.
    const int amount = std::min({config.stamina_buy_max_value, missing, leftToday});
    const double price = priceOf(amount);
    if (price <= 0) return showTip("common.label.notEnoughGold");

    openScreen<BuyStaminaDialog>(amount, price);
}

BuyStaminaDialog::BuyStaminaDialog(int amount, double price) {
    dimBackground();
    auto& panel = add<DynamicSprite>("UI/ui_13_777.png").sized(PANEL).at(SCREEN_CENTER);

    const std::vector<TextRun> question{{commonText("common.alert.askCost"), Color::WHITE},
                                        {formatWhole(price), Color::YELLOW},
                                        {commonText("hero.label.goldBuy"), Color::WHITE},
                                        {std::to_string(amount), Color::GREEN},
                                        {commonText("hero.label.stamina"), Color::WHITE}};
    panel.add<Label>(question, 12).at(PANEL.width / 2, 120).fitted(PANEL.width - 28);
    const auto addButton = [&panel](const char* stem, const char* caption, Point place, Button::Callback onTap) {
        panel.add<TextButton>(buttonPair(stem), "", std::move(onTap))
            .at(place)
            .captioned(commonText(caption), 10, TEXT_PLAIN);
    };
    // The price is captured by value, so OK checks the figure that the player was shown, even if
    // the hero's state has changed since.
    addButton("UI/ui_7_34", "common.label.ok", {75, 60}, [this, price] { buy(price); });
    addButton("UI/ui_7_10", "common.label.cancel", {177, 62}, [this] { close(); });

    panel.add<DynamicSprite>("UI/ui_13_778.png").at(PANEL.width / 2, 39);
    // Raised before use, so the lines are numbered 1 and 2 and stand at y 28 and 16.
    int number = 0;
    for (const char* key : {"MAIN_HEAD_0", "hero.label.freeStaminaTips0"}) {
        ++number;
        panel.add<Label>(joinWords({number, ".", commonText(key)}), 10, TEXT_PLAIN)
            .anchored(Anchor::Left)
            .at(10, 40 - 12 * number)
            .fitted(PANEL.width - 20);
    }
}

void BuyStaminaDialog::buy(double price) {
    // Without enough gold the dialog stays open and nothing is sent.
    if (!canAfford(price)) return;
    // Sent without filling in an amount or a price.
    sendAndWait<Packet_S2C_BuyStaminaResult>(Packet_C2S_BuyStamina{});
    close();
}

}  // namespace ink
