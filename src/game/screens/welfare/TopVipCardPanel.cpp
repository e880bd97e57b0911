#include "game/screens/welfare/TopVipCardPanel.h"

#include <cmath>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_topvip.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Window.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/shell/Menus.h"

namespace ink {
namespace {

constexpr Size AREA{140, 254};
constexpr Size CARD{132, 46};
const List<int> CARD_DAYS{30, 90, 180};

double priceOf(int card) {
    const double* price = g_goldconfig.find(TOP_VIP_CARD_PRICES + card);
    return price ? *price : 0;
}

void drawCard(Node& button, int number) {
    constexpr int TITLES_BASE = 236;
    constexpr Point ICON{24, CARD.height / 2};
    const TopVipCard& card = g_topvip->cards.at(number);

    button.add<DynamicSprite>("Equipment/1100011.png").sized(38, 38).at(ICON);
    button.add<DynamicSprite>(fmt::format("Equipment/{}.png", card.icon)).sized(34, 34).at(ICON);
    button.add<DynamicSprite>(fmt::format("UI/{}.png", TITLES_BASE + number)).at(86, 33);
    button.add<IconLabel>(currencyPicture(ITEM_GOLD), formatWhole(priceOf(number)), 11, Color::YELLOW).at(54, 14);
    if (card.rebateicon.empty()) return;

    constexpr Point BADGE{117, 14};
    button.add<DynamicSprite>("UI/ui_4_131.png").at(BADGE);
    button.add<DynamicSprite>(fmt::format("UI/{}.png", card.rebateicon)).at(BADGE);
}

std::unique_ptr<Label> purchaseQuestion(int card) {
    const std::vector<TextRun> values{{commonText("vip.label.goldAmount", formatWhole(priceOf(card))), Color::YELLOW},
                                      {g_topvip->cards.at(card).name, Color::GREEN},
                                      {std::to_string(CARD_DAYS.at(card)), Color::GREEN}};
    auto question = std::make_unique<Label>(coloredText("vip.label.buyTip", TEXT_PLAIN, values), 12);
    question->wrapped(210, Align::Center);
    return question;
}

std::string timeLeftText(int seconds) {
    constexpr double DAY = 24 * 3600;
    if (seconds == 0) return commonText("vip.label.notTopVip");
    const int days = floorToInt(std::ceil(seconds / DAY));
    return days <= 1 ? commonText("vip.label.topVipNotEnough") : commonText("vip.label.topVipRestTime", days);
}

}  // namespace

TopVipCardPanel::TopVipCardPanel() : DynamicScale9Sprite("UI/ui_13_13.png", AREA) {
    constexpr double MIDDLE = AREA.width / 2;
    addCards();
    add<Label>(commonText("loginReward.label.leftTips"), 9, TEXT_DESCRIPTION)
        .at(MIDDLE, 78)
        .boxed({AREA.width - 14, 52}, Align::Left);
    add<PictureButton>(buttonPair("UI/ui_7_10"), Size{70, 24}, [this] { buy(); })
        .at(MIDDLE, 36)
        .withPicture("UI/249.png");
    timeLeft = add<Label>("", 9, Color::GREEN).at(MIDDLE, 13).fitted(AREA.width - 10);
    setRestTopDays();

    s2c_dispatch_all.listen<Packet_S2C_BuyTopVipResult>(*this, [this](const auto& reply) { showBuyResult(reply); });
}

void TopVipCardPanel::addCards() {
    auto& menu = add<InkSingleMenu>();
    for (int card = 1; card <= CARD_DAYS.size(); ++card) {
        const ButtonArt art{"UI/vip_card_1.png", "UI/vip_card_chosen.png"};
        auto& button = menu.add<PictureButton>(art, CARD, [this, card] { chosenCard = card; });
        button.at(AREA.width / 2, AREA.height + 21 - card * (CARD.height + 2));
        drawCard(button, card);
        if (card == chosenCard) menu.singleSelectItem(button);
    }
}

void TopVipCardPanel::buy() {
    if (!canAfford(priceOf(chosenCard), "vip.label.notEnoughGolds")) return;

    const auto buyCard = [card = chosenCard] { sendAndWait(Packet_C2S_BuyTopVip{card}); };
    confirm(*this, purchaseQuestion(chosenCard), buyCard, yesOrNo());
}

void TopVipCardPanel::showBuyResult(const Packet_S2C_BuyTopVipResult& reply) {
    if (reply.result == BuyTopVipResult::Failed) return showTip("common.label.buyFailed");
    if (reply.result != BuyTopVipResult::Bought) return showTip("common.label.unknowError");
    showTip("common.label.buySuccessed");
    setRestTopDays();
}

void TopVipCardPanel::setRestTopDays() {
    timeLeft->setText(timeLeftText(g_leadHero.top_vip_expire));
}

}  // namespace ink
