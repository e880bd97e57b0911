/*
 * Lets the player choose one of the top-VIP cards and buy it after a confirmation. The card
 * buttons only store their number in `chosenCard`, which `buy` reads for the price, the question
 * and the purchase. The time left is written at the start and again after each purchase answer.
 */
#include "game/screens/welfare/TopVipCardPanel.h"

#include "game/protocol/protocol_s2c_hero.h"
#include "game/screens/vip/TopVipCards.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/Vip.h"
#include "game/toolkit/Window.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/shell/Menus.h"

namespace ink {
namespace {

constexpr Size AREA{140, 254};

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
    // The label has to exist by now, as `setRestTopDays` writes straight into it.
    setRestTopDays();

    // The purchase's handler tells of it; the window shows the card's time, whoever asked.
    topVipPurchaseAnswered.connect(*this, [this](BuyTopVipResult, bool) { setRestTopDays(); });
}

void TopVipCardPanel::addCards() {
    auto& menu = add<InkSingleMenu>();
    for (int card = 1; card <= TOP_VIP_CARD_COUNT; ++card) {
        const ButtonArt art{"UI/vip_card_1.png", "UI/vip_card_chosen.png"};
        auto& button = menu.add<PictureButton>(art, TOP_VIP_CARD, [this, card] { chosenCard = card; });
        // The cards stack downwards from card 1, each its own height plus 2 below the one before.
        button.at(AREA.width / 2, AREA.height + 21 - card * (TOP_VIP_CARD.height + 2));
        drawTopVipCard(button, card);
        // Selects the button that matches the initial `chosenCard`, so that the highlighted card
        // is the one `buy` would take.
        if (card == chosenCard) menu.singleSelectItem(button);
    }
}

void TopVipCardPanel::buy() {
    if (!canAfford(topVipCardPrice(chosenCard), "vip.label.notEnoughGolds")) return;

    // The card's number is copied when the question is asked, so the purchase is for the card that
    // the question named, even if `chosenCard` changes before the answer.
    const auto buyCard = [this, card = chosenCard] { buyTopVipCard(card, *this); };
    confirm(*this, topVipPurchaseQuestion(chosenCard), buyCard, yesOrNo());
}

void TopVipCardPanel::setRestTopDays() {
    timeLeft->setText(topVipTimeLeftText(g_leadHero.top_vip_expire));
}

}  // namespace ink
