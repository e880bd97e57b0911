#include <cmath>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_s2c_huntbird.h"
#include "game/screens/huntbird/HuntBirdLayer.h"
#include "game/screens/huntbird/HuntBirdMainLayer.h"
#include "game/state/HuntBirdChoices.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_huntBirds.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Label.h"

// The services round the shooting: the arrows and their purchase, the kill-all, and the wait for the next flock.
namespace ink {
namespace {

constexpr int KILL_ALL_PRICE = 601, CALL_PRICE = 602;
constexpr double BUY_WAIT = 20, CALL_WAIT = 10;
constexpr Point REFRESH_PANEL{40, 78};
constexpr Size REFRESH_SIZE{386, 102.5};
constexpr Color YELLOW{255, 255, 0}, LABEL{255, 255, 204};
constexpr int COUNT_DIGITS = 8;
constexpr double PLATE_BELOW_CENTRE = 10;
/// Between the wait's caption and its count.
constexpr double COUNT_GAP = 1;
/// The arrow panel stands a little higher than the field's foot, so that the chat strip along the screen's foot leaves
/// its plate, quiver and buy button whole.
constexpr Point ARROW_PANEL{60, 14};

const ListedScreen<HuntBirdArrowDialog> listed{[] {
    huntBirdState.entered = true;
    if (!huntBirdState.info) huntBirdState.info = HuntBirdInfo{};
    openScreen<HuntBirdArrowDialog>();
}};

HuntBirdInfo& info() {
    return *huntBirdState.info;
}

/// The question before gold is spent on the flock: the two texts round the price, the second naming the gold.
std::unique_ptr<Label> goldFlockQuestion(std::string_view before, double price, std::string_view after) {
    return createMulColorLabel(
        {{commonText(before), Color::WHITE}, {formatWhole(price), Color::YELLOW}, {commonText(after), Color::WHITE}},
        DEFAULT_FONT_SIZE);
}

}  // namespace

void HuntBirdMainLayer::arrowNumShow() {
    auto& plate =
        background->add<DynamicSprite>("UI/ui_13_690.png").sized(95, 17).anchored(Anchor::BottomLeft).at(ARROW_PANEL);
    plate.setZOrder(50);
    // The quiver stands on the plate's origin and rises above it.
    plate.add<DynamicSprite>("UI/ui_4_268.png").sized(14.5, 27).anchored(Anchor::BottomLeft).at(0, 0);
    arrowNumLabel =
        plate.add<Label>(std::to_string(info().arrowCnt), 10, LABEL).anchored(Anchor::Left).at(22, 8.5).fitted(50);
    buyArrowItem = plate
                       .add<PictureButton>(ButtonArt{"UI/ui_7_3_2.png", "UI/ui_7_3_1.png", {}}, Size{30, 30},
                                           [this] { buyArrow(); })
                       .at(94, 9);
}

void HuntBirdMainLayer::buyArrow() {
    if (info().arrowCnt > MAXARROWNUM - 1) return showTip("HUNT_BIRD_25");
    openScreen<HuntBirdArrowDialog>(Asker(*this));
}

void HuntBirdMainLayer::getKillAllBirdsButton() {
    killAllItem = background
                      ->add<PictureButton>(ButtonArt{"UI/ui_7_188_2.png", "UI/ui_7_188_1.png", {}}, Size{52, 51},
                                           [this] { killAllBirds(); })
                      .at(341, 26.5)
                      .z(50)
                      .visible(false);
    // The word lies along the button's foot, clear of its picture.
    killAllItem->add<Label>(commonText("HUNT_BIRD_5"), 9, YELLOW).at(26, 4).fitted(64);
}

void HuntBirdMainLayer::killAllBirds() {
    // The gold is counted as the button is tapped, before the question.
    const double price = g_goldconfig.at(KILL_ALL_PRICE), held = g_leadHero.golds;
    const auto run = [this, price, held] {
        if (!canAffordFrom(held, price, "common.label.notEnoughGold")) return;
        runKillAll();
    };
    if (!g_bArrowsShoot.asks()) return run();
    confirmPrice(*this, g_bArrowsShoot, goldFlockQuestion("HUNT_BIRD_14_text1", price, "HUNT_BIRD_14_text2"), run);
}

void HuntBirdMainLayer::runKillAll() {
    clearBeryFun();
    killAllItem->setVisible(false);
    // The request goes when the effect has played; leaving the field first calls the kill-all off.
    playEffectOnce(*background, "Effect/1320188", 0.1,
                   [this] {
                       if (!killAllHuntBirds(BUY_WAIT, Asker(*this))) return;
                       killAllSent = true;
                       waitFor<Packet_s2c_HuntBird_KillAll>({.timeout = BUY_WAIT});
                   })
        .at(HUNT_FIELD.size().center())
        .z(45);
}

void HuntBirdMainLayer::showBeryRefresh() {
    // The panel's own count takes the wait over.
    unseenCount.cancel();
    closeBeryRefresh();
    auto& panel = background->parent()
                      ->add<DynamicSprite>("UI/ui_13_693.png")
                      .sized(REFRESH_SIZE)
                      .anchored(Anchor::BottomLeft)
                      .at(REFRESH_PANEL - Point{4, 10})
                      .z(2);
    beryRefresh = panel;
    const HuntBirdInfo& hunt = info();
    // Each flock that comes by itself counts one group off, also one the server sends after the last group: the
    // groups left never read below none.
    panel.add<Label>(joinWords({commonText("HUNT_BIRD_6"), std::to_string(std::max(hunt.birdGroupNum, 0))}), 11, YELLOW)
        .anchored(Anchor::Left)
        .at(30, 70)
        .fitted(240);
    if (hunt.birdGroupNum > 0) {
        auto& caption =
            panel.add<Label>(commonText("HUNT_BIRD_7"), 11, YELLOW).anchored(Anchor::Left).at(30, 40).fitted(150);
        // At its end the count asks for the time left and keeps the last second it showed until the answer.
        refreshCountdown = panel.add<CountdownLabel>(hunt.birdRefresh, 11, YELLOW).heldAtLastSecond().whenOver([] {
            askHuntFlockTime();
        });
        // The count follows its caption, as the flocks left follow theirs.
        refreshCountdown->anchored(Anchor::Left).at(caption.bounds().right() + COUNT_GAP, 40);
        // With no cooldown known yet there is nothing to count: the line waits without a time.
        if (!hunt.birdRefresh.isRunning()) refreshCountdown->setText("");
    } else {
        panel.add<Label>(commonText("HUNT_BIRD_37"), 11, YELLOW).anchored(Anchor::Left).at(30, 40).fitted(240);
    }
    // The button's left edge stands 295 into the panel, as the field's other buttons stand by their corners; with its
    // foot at 60 its top would pass the panel's, so it stands lower, within the panel's height.
    callItem = panel
                   .add<PictureButton>(ButtonArt{"UI/ui_7_189_2.png", "UI/ui_7_189_1.png", {}}, Size{53.5, 48.5},
                                       [this] { callBery(); })
                   .at(322, 56);
    callItem->add<Label>(commonText("huntBirds.text.huntbirdMainLayer.callBey"), 10, YELLOW).at(26.75, 2).fitted(70);
}

void HuntBirdMainLayer::countUnseen() {
    unseenCount.cancel();
    unseenCount = after(info().birdRefresh.left(), [] { askHuntFlockTime(); });
}

void HuntBirdMainLayer::closeBeryRefresh() {
    if (beryRefresh) beryRefresh->removeFromParent();
    beryRefresh.reset();
    callItem.reset();
    refreshCountdown.reset();
}

void HuntBirdMainLayer::callBery() {
    const double price = g_goldconfig.at(CALL_PRICE), held = g_leadHero.golds;
    const auto run = [this, price, held] {
        if (!canAffordFrom(held, price, "common.label.notEnoughGold")) return;
        runCall();
    };
    if (!g_bBuyBery.asks()) return run();
    confirmPrice(*this, g_bBuyBery, goldFlockQuestion("HUNT_BIRD_28_text1", price, "HUNT_BIRD_28_text2"), run);
}

void HuntBirdMainLayer::runCall() {
    if (!callHuntFlock()) return;
    closeBeryRefresh();
    killAllItem->setVisible(true);
    waitFor<Packet_s2c_HuntBird_RefreshBirds>({.timeout = CALL_WAIT});
}

// The purchase of arrows.

namespace {

int mostArrows() {
    return mostArrowsToBuy(g_leadHero.money, g_huntBird->price, info().arrowCnt);
}

PurchaseOffer arrows(HuntBirdArrowDialog& dialog) {
    const double price = g_huntBird->price;
    return {.titlePicture = "UI/591.png",
            .countWords = withPlainColon(commonText("HUNT_BIRD_22")),
            .unitPrice = price,
            .currentMost = mostArrows,
            // The count was held to the most as it was typed; money spent since then refuses the buy, not cuts it.
            .confirmHoldsToMost = false,
            .afterMax =
                [price] {
                    if (!holdsMoney(price)) showTip("ROLE_CHANNEL_22");
                },
            // A box that the player empties to type anew stays empty, the price counting none, until he is done.
            .zero = PurchaseOffer::Zero::EmptiedWhileTyping,
            .totalText = [](int count, double total) { return commonText("HUNT_BIRD_24", count, formatWhole(total)); },
            .canPay = [](double total) { return canAffordMoney(total, "ROLE_CHANNEL_22"); },
            .confirmWords = commonText("HUNT_BIRD_23"),
            .closesOnConfirm = false,
            .onConfirm =
                [&dialog](int count) {
                    if (!buyArrows(count, BUY_WAIT, dialog.field())) return;
                    waitFor<Packet_s2c_HuntBird_BuyArrow>({.timeout = BUY_WAIT});
                    dialog.close();
                }};
}

PurchaseLayout arrowLayout() {
    return {.frame = {348, 232},
            .picture = "UI/ui_13_679.png",
            .countWords = PurchaseText{.at = {120, 115}, .color = Color::WHITE, .anchor = Anchor::Right, .width = 100},
            .total = {.at = {174, 80}, .color = YELLOW, .anchor = std::nullopt, .width = 300},
            // The box stands in the middle of the plate, which stands a little below the middle of the screen.
            .count = {.at = {174, 115},
                      .size = {76, 24},
                      .digits = COUNT_DIGITS,
                      .backing = "UI/ui_13_53.png",
                      .backingSize = {80, 27}},
            .max =
                PurchaseButton{
                    .at = {260, 115}, .size = {50, 26}, .art = ButtonArt{"UI/ui_7_16_1.png", "UI/ui_7_16_2.png", {}}},
            .confirm = {
                .at = {174, 40}, .size = {68.5, 27.5}, .art = ButtonArt{"UI/ui_7_144_1.png", "UI/ui_7_144_2.png", {}}}};
}

}  // namespace

HuntBirdArrowDialog::HuntBirdArrowDialog(Asker field)
    : PurchaseDialog(arrows(*this), arrowLayout()), askedFrom(std::move(field)) {
    panel().setPosition(SCREEN_CENTER - Point{0, PLATE_BELOW_CENTRE});
    panel().add<Label>(commonText("HUNT_BIRD_21"), 11).at(174, 162).boxed({300, 30});
}

}  // namespace ink
