#include "game/screens/hunt/BuyHammerLayer.h"

#include <cmath>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_s2c_fossick.h"
#include "game/state/FossickStore.h"
#include "game/tables/xml_goldconfig.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/Label.h"

namespace ink {

namespace {

constexpr int HAMMER_PRICE = 301;

const ListedScreen<BuyHammerLayer> listed{[] { openScreen<BuyHammerLayer>(); }};

int leftToBuy() {
    return fossickState.boxInfo ? fossickState.boxInfo->left_count : 0;
}

PurchaseOffer hammers() {
    return {.title = commonText("hunt.label.tip"),
            .countWords = commonText("hunt.label.num"),
            .unitPrice = g_goldconfig.at(HAMMER_PRICE),
            .leastCount = 0,
            .currentMost = leftToBuy,
            .firstCount = 0,
            // A typed 0 stays and costs nothing; only the empty box shows its faint 0.
            .zero = PurchaseOffer::Zero::Shown,
            // While the box holds no number the line keeps what it showed.
            .keepsTotalWhileBlank = true,
            .totalText =
                [](int, double total) {
                    return joinWords({commonText("hunt.label.cost"), "：", goldAmount(std::floor(total))});
                },
            .confirmWords = commonText("common.label.ok"),
            .cancelWords = commonText("common.label.cancel"),
            .closesOnConfirm = false,
            // The count is held again to what may still be bought, which can have fallen since it was typed.
            .onConfirm =
                [](int count) {
                    if (buyHammers(count, Asker(runningScene()))) waitFor<Packet_S2C_Fossick_BuyHummer>();
                }};
}

PurchaseLayout hammerLayout() {
    const PurchaseText line{.at = {30, 64}, .fontSize = 10, .color = Color::WHITE, .width = 220};
    return {.frame = {280, 180},
            .picture = "UI/ui_13_51.png",
            .countWords = PurchaseText{.at = {30, 96}, .fontSize = 10, .color = Color::WHITE, .width = 70},
            .total = line,
            .count = {.at = {150, 96}, .size = {90, 24}, .digits = 6, .placeholder = "0"},
            .max = PurchaseButton{.at = {230, 96}, .size = {50, 24}},
            .confirm = {.at = {80, 24}},
            .cancel = PurchaseButton{.at = {200, 24}}};
}

}  // namespace

BuyHammerLayer::BuyHammerLayer() : PurchaseDialog(hammers(), hammerLayout()) {
    // Cancel is the one way out.
    closeButton().setVisible(false);
    maxCountLabel = panel().add<Label>("", 10).at(30, 130).anchored(Anchor::Left).fitted(220);
    showLeft();
    countBox().keepsEmpty().setText("");

    fossickChanged.connect(*this, [this](const FossickChange& change) {
        if (change.kind == FossickChange::Kind::Bought) showLeft();
        // A count above what may still be bought becomes that, and the cost follows.
        if (countBox().count() > leftToBuy()) {
            countBox().setCount(leftToBuy());
            showTotal();
        }
    });
}

void BuyHammerLayer::showLeft() {
    maxCountLabel->setText(joinWords({commonText("hunt.label.buyTimes"), leftToBuy()}));
}

}  // namespace ink
