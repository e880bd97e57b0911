/*
 * Shows the player's VIP level and sells the top-VIP cards, on two pages that share one window.
 * The frame, the tabs and the two action buttons are made once; each page function marks its tab,
 * shows its own action button, then empties the content node and fills it again. Buying goes from
 * the chosen card through a check of the purse and a question to the request. Its answer comes
 * back by a signal, while a change of the recharge account redraws the level page.
 */
#include "game/screens/vip/VipLayer.h"

#include <fmt/format.h>

#include "game/entry/Navigation.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_util.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/protocol/protocol_s2c_util.h"
#include "game/screens/vip/TopVipCards.h"
#include "game/screens/vip/VipInfoLayer.h"
#include "game/state/Purse.h"
#include "game/state/RechargeStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/Vip.h"
#include "game/tables/xml_vip.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TabRow.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/base/Numbers.h"
#include "platform/shell/Menus.h"

namespace ink {
namespace {

constexpr double MIDDLE = VipLayer::SIZE.width / 2;
constexpr Size BAR{294.5, 14};
constexpr Point ACTION{MIDDLE, 34};
constexpr Size ACTION_BUTTON{110, 34};
constexpr double LINE_WIDTH = VipLayer::SIZE.width - 40;
constexpr Color PALE_YELLOW{255, 240, 170};

/// The level after `level`, or none at the top, also when the table ends early.
const VipLevelConfig* nextLevel(int level) {
    return level >= highestVipLevel() ? nullptr : g_vip.find(level + 1);
}

}  // namespace

void VipLayer::show() {
    openScreen<VipLayer>();
}

void VipLayer::showVipInfo(int z) {
    VipInfoLayer::create(z);
}

VipLayer::VipLayer() : Dialog(SIZE) {
    setTag(VIP_LAYER_TAG);
    setTitle(commonText("vip.label.title"));
    // The order of adding sets the page numbers that markTab uses: 0 for the level, 1 for the
    // cards.
    tabs = panel().add<TabRow>(Size{84, 24}, 90).at(62, SIZE.height - 44);
    levelTab = tabs->addTab(commonText("vip.label.levelTab"), [this] { updateVipLvl(); });
    privilegeTab = tabs->addTab(commonText("vip.label.privilegeTab"), [this] { updateVipPrivilege(); });
    content = panel().add<Node>(SIZE);

    rechargeButton = panel()
                         .add<TextButton>(
                             buttonPair("UI/ui_7_9"), commonText("common.label.recharge"),
                             [] { goTo(Destination::Recharge); }, ACTION_BUTTON)
                         .at(ACTION);
    // The glow is the recharge button's own, and hides with it on the page of the cards.
    rechargeButton->add<DynamicActionSprite>("Effect/VIP_2", 0.1).at(ACTION_BUTTON.center()).z(-1);
    buyButton = panel()
                    .add<TextButton>(
                        buttonPair("UI/ui_7_9"), commonText("common.label.buy"), [this] { buy(); }, ACTION_BUTTON)
                    .at(ACTION);

    // This goes through the whole page function, so it also brings the level page forward when the
    // cards are on show.
    rechargeAccountChanged.connect(*this, [this] { updateVipLvl(); });
    // The purchase's handler tells of it, also of one asked from a screen closed since: the gold has gone all the same,
    // and the player hears of it where he is.
    topVipPurchaseAnswered.connect(*this, [this](BuyTopVipResult result, bool told) {
        if (told) showBuyResult(result);
    });
    // This has to come last, as drawing a page uses the tabs, the content node and both action
    // buttons.
    updateVipLvl();
}

void VipLayer::markTab(int page) {
    tabs->mark(page);
    levelTab->setEnabled(page != 0);
    privilegeTab->setEnabled(page != 1);
}

void VipLayer::updateVipLvl() {
    markTab(0);
    // Both action buttons stand at the same place, so each page must show one and hide the other.
    rechargeButton->setVisible(true);
    buyButton->setVisible(false);
    content->removeAllChildren();

    addLevelBadge();
    addProgress();
    content
        ->add<TextButton>(
            commonText("vip.label.info"), [] { showVipInfo(); }, Size{70, 24})
        .at(SIZE.width - 52, 150);

    const int level = g_leadHero.vip_level;
    const VipLevelConfig* next = nextLevel(level);
    // The tip names what is still to be paid: with 500 needed and 320 paid, it says 180 and the
    // number of the next level. Without a next level it says that the top is reached.
    const std::string nextTip =
        next ? commonText("vip.label.nextLvlTip", saturatingDifference(next->pay, g_leadHero.vip_pay_sum), level + 1)
             : commonText("vip.label.maxLvlTip");
    content->add<Label>(nextTip, 12, Color::GREEN).at(MIDDLE, 112).fitted(LINE_WIDTH);
    content->add<Label>(topVipTimeLeftText(g_leadHero.top_vip_expire), 12, Color::GREEN)
        .at(MIDDLE, 90)
        .fitted(LINE_WIDTH);
}

void VipLayer::addLevelBadge() {
    constexpr double BADGE_Y = 195;
    // The same test as in topVipTimeLeftText: 0 means no card, so this effect and the line about
    // the time left agree.
    if (g_leadHero.top_vip_expire != 0) content->add<DynamicActionSprite>("Effect/VIP_3", 0.1).at(70, BADGE_Y);
    content->add<DynamicActionSprite>("Effect/VIP_1", 0.05).at(MIDDLE - 24, BADGE_Y);
    content->add<PictureNumber>("UI/286_", g_leadHero.vip_level, PictureNumber::Naming::Plain, 14)
        .at(MIDDLE + 8, BADGE_Y);
}

void VipLayer::addProgress() {
    // Bars are placed by their middle; adding half the width puts the left edge at 40.
    constexpr Point BAR_AT{40 + BAR.width / 2, 150};
    auto& bar = content->add<PictureBar>("UI/ui_4_600.png", "UI/ui_4_601.png", BAR).at(BAR_AT);
    auto& figure = content->add<Label>("", 10).at(BAR_AT).fitted(BAR.width - 8);
    const VipLevelConfig* next = nextLevel(g_leadHero.vip_level);
    if (next) {
        bar.update(g_leadHero.vip_pay_sum, next->pay);
        figure.setText(fmt::format("{}/{}", g_leadHero.vip_pay_sum, next->pay));
    } else {
        // At the top level there is no target to divide by, so the bar is filled as 1 of 1 and the
        // figure is the paid sum alone.
        bar.update(1, 1);
        figure.setText(std::to_string(g_leadHero.vip_pay_sum));
    }
}

void VipLayer::updateVipPrivilege() {
    markTab(1);
    rechargeButton->setVisible(false);
    buyButton->setVisible(true);
    content->removeAllChildren();

    // The menu belongs to the content node, so changing the page removes it together with its
    // cards. The cards' tap handlers may therefore keep a plain pointer to it.
    auto& cards = content->add<InkSingleMenu>();
    for (int card = 1; card <= TOP_VIP_CARD_COUNT; ++card) {
        const ButtonArt art{"UI/vip_card_1.png", "UI/vip_card_chosen.png"};
        auto& button =
            cards.add<PictureButton>(art, TOP_VIP_CARD, [this, card, menu = &cards] { chooseCard(*menu, card); });
        // chooseCard recognises the buttons by this tag, so it has to be set before the first card
        // is chosen below.
        button.setTag(card);
        // Two to a row.
        const int column = (card - 1) % 2, row = (card - 1) / 2;
        // Card 2 lies at column 1, row 0, which is (292, 200); card 3 starts the second row at
        // (148, 152).
        button.at(MIDDLE - 72 + column * 144, 200 - row * 48);
        drawTopVipCard(button, card);
    }
    // Each drawing of the page starts again from card 1, so the frame and m_iCurCard agree even if
    // another card was chosen earlier.
    chooseCard(cards, 1);

    constexpr double LEFT = 24, TOP = 116, STEP = 13.5, WIDTH = SIZE.width - 2 * LEFT;
    const auto line = [](Label& label, int row) {
        label.fitted(WIDTH);
        label.anchored(Anchor::Left).at(LEFT, TOP - row * STEP);
    };
    line(content->add<Label>(commonText("vip.label.vipTip0"), 10, PALE_YELLOW), 0);
    line(content->add<Label>(commonText("vip.label.vipTip1"), 10, PALE_YELLOW), 1);
    const std::vector<TextRun> highlight{{commonText("vip.label.vipTip3"), Color::GREEN}};
    line(content->add<Label>(coloredText("vip.label.vipTip2", PALE_YELLOW, highlight), 10), 2);
    line(content->add<Label>(commonText("vip.label.vipTip4"), 10, Color::YELLOW), 3);
    line(content->add<Label>(commonText("vip.label.vipTip5"), 10, Color::YELLOW), 4);
}

void VipLayer::chooseCard(InkSingleMenu& cards, int card) {
    // buy() reads the choice from here, not from the menu, so the member and the frame must change
    // together.
    m_iCurCard = card;
    // The chosen card is framed and takes no tap; the others can be chosen.
    for (Button* item : cards.items()) {
        item->setEnabled(item->tag() != card);
        if (item->tag() == card) cards.singleSelectItem(*item);
    }
}

void VipLayer::buy() {
    // The number is copied so that the question and the request name the same card, whatever
    // m_iCurCard holds by the time the player answers.
    const int card = m_iCurCard;
    // The question is only put when the purse covers the price.
    if (!canAfford(topVipCardPrice(card), "vip.label.notEnoughGolds")) return;
    confirm(
        topVipPurchaseQuestion(card),
        [screen = Handle<VipLayer>(*this), card] {
            // The window may have closed while the question was open; the handle is then empty and
            // nothing is bought.
            if (screen) buyTopVipCard(card, *screen);
        },
        yesOrNo());
}

void VipLayer::showBuyResult(BuyTopVipResult result) {
    // The gold and the card's days are booked, and the tip shown, by the reply's handler; the pages show them when next
    // drawn.
    if (result == BuyTopVipResult::Bought) sendAndWait<Packet_S2C_ServerTimeResult>(Packet_C2S_GetServerTime{});
}

const ListedScreen<VipLayer> listed;

}  // namespace ink
