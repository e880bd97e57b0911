#include "game/screens/hunt/BuyHammerLayer.h"

#include <cmath>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_s2c_fossick.h"
#include "game/state/FossickStore.h"
#include "game/tables/xml_goldconfig.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/Label.h"

namespace ink {

namespace {

constexpr Size DIALOG{280, 180};
constexpr int HAMMER_PRICE = 301;
constexpr int COUNT_DIGITS = 6;

const ListedScreen<BuyHammerLayer> listed{[] { openScreen<BuyHammerLayer>(); }};

int leftToBuy() {
    return fossickState.boxInfo ? fossickState.boxInfo->left_count : 0;
}

}  // namespace

BuyHammerLayer::BuyHammerLayer() : Dialog(DIALOG) {
    setTitle(commonText("hunt.label.tip"));
    maxCountLabel = panel().add<Label>("", 10).at(30, 130).anchored(Anchor::Left).fitted(220);
    panel().add<Label>(commonText("hunt.label.num"), 10).at(30, 96).anchored(Anchor::Left).fitted(70);
    pInputText = panel().add<CountField>(Size{90, 24}, COUNT_DIGITS).at(150, 96);
    pInputText->between(0, leftToBuy).blankAtZero();
    pInputText->changed.connect(*this, [this] { showCost(); });
    pInputText->ended.connect(*this, [this] { showCost(); });
    panel()
        .add<TextButton>(
            commonText("common.label.max"),
            [this] {
                pInputText->setCount(leftToBuy());
                showCost();
            },
            Size{50, 24})
        .at(230, 96);
    costTipLabel = panel().add<Label>("", 10).at(30, 64).anchored(Anchor::Left).fitted(220);
    costTipLabel->setText(joinWords({commonText("hunt.label.cost"), "：", goldAmount(0)}));
    panel().add<TextButton>(commonText("common.label.ok"), [this] { buy(); }).at(80, 24);
    panel().add<TextButton>(commonText("common.label.cancel"), [this] { close(); }).at(200, 24);
    showLeft();

    fossickChanged.connect(*this, [this](const FossickChange& change) {
        if (change.kind == FossickChange::Kind::Bought) showLeft();
    });
}

void BuyHammerLayer::showLeft() {
    maxCountLabel->setText(joinWords({commonText("hunt.label.buyTimes"), leftToBuy()}));
}

void BuyHammerLayer::showCost() {
    const int count = pInputText->count();
    // While the box holds no number the line keeps what it showed.
    if (pInputText->text().empty()) return;
    costTipLabel->setText(joinWords(
        {commonText("hunt.label.cost"), "：", goldAmount(std::floor(count * g_goldconfig.at(HAMMER_PRICE)))}));
}

void BuyHammerLayer::buy() {
    // Held again here: the number that may be bought can have fallen since it was typed.
    const int count = std::min(pInputText->count(), leftToBuy());
    if (count <= 0) return;
    if (buyHammers(count)) waitFor<Packet_S2C_Fossick_BuyHummer>();
}

}  // namespace ink
