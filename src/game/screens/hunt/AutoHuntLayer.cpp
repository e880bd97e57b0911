#include "game/screens/hunt/AutoHuntLayer.h"

#include <algorithm>
#include <cmath>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_s2c_fossick.h"
#include "game/screens/hunt/HuntLayer.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/TreasureHuntChoices.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Label.h"

namespace ink {

namespace {

constexpr Size PANEL{340, 270};
constexpr double AUTO_BEAT = 1.2, OPEN_WAIT = 10;
constexpr int VIP_FOR_MUCH_GOLD = 5, LOWEST_TARGET = 5;
constexpr double HEAD_X = 16, ROW_X = 110;

const UnlistedScreen<AutoHuntLayer> unlisted{"opens over the treasure hunt's board, which runs what it starts"};

/// A level that stands as a caption of its own; the text is written to go on inside a sentence of the log.
std::string levelText(int level) {
    return capitalized(commonText("hunt.label.level", level));
}

HuntLayer* board() {
    return findOpen<HuntLayer>();
}

}  // namespace

void AutoHuntLayer::create() {
    openScreen<AutoHuntLayer>();
}

AutoHuntLayer::AutoHuntLayer() : Dialog(PANEL, "UI/ui_13_473.png") {
    setTag(AUTO_OPEN_BOX_LAYER_TAG);
    // The panel's picture carries no words of its own: it is headed by those of the board's button that opens it.
    setTitle(commonText("hunt.label.autohunt"));
    const auto head = [this](std::string_view key, double y) {
        panel().add<Label>(commonText(key), 10).at(HEAD_X, y).anchored(Anchor::Left).fitted(ROW_X - HEAD_X - 6);
    };

    head("hunt.label.fangshi", 222);
    currentSelectSprite = panel().add<DynamicSprite>("UI/ui_4_19.png").sized(60, 34);
    for (const GrowType type : {GrowType::Money, GrowType::Gold, GrowType::MuchGold}) {
        const int tag = static_cast<int>(type);
        auto& button =
            panel()
                .add<PictureButton>(buttonPair(growButtonFace(type)), Size{56, 30}, [this, type] { choose(type); })
                .at(ROW_X + 30 + 66 * (tag - 1), 222);
        typeButtons[static_cast<std::size_t>(tag - 1)] = button;
        if (type == GrowType::MuchGold && g_leadHero.vip_level < VIP_FOR_MUCH_GOLD) button.setVisible(false);
    }
    choose(GrowType::Money);

    head("hunt.label.chengzhangka", 180);
    HammerGrowCardItemSprite = panel().add<Node>(Size{215, 40}).anchored(Anchor::Left).at(ROW_X, 180);
    updateHammerUplevelCard();

    head("hunt.label.dengji", 138);
    // The box that shows the level is its drop-down button too: a tap anywhere on it opens or closes the list.
    levelBox = panel()
                   .add<TextButton>(
                       buttonPair("UI/ui_7_46"), levelText(growLevel),
                       [this] { showLevels(!moreInfoSprite->isVisible()); }, Size{110, 24})
                   .at(ROW_X + 55, 138);
    moreInfoSprite = panel().add<Node>(Size{110, 6 * 22}).anchored(Anchor::TopLeft).at(ROW_X, 126);
    moreInfoSprite->setZOrder(10);
    addBacking(*moreInfoSprite, "UI/ui_13_161.png");
    for (int level = LOWEST_TARGET; level <= FOSSICK_TOP_LEVEL; ++level) {
        levelChoices[static_cast<std::size_t>(level - LOWEST_TARGET)] =
            moreInfoSprite
                ->add<TextButton>(
                    levelText(level),
                    [this, level] {
                        growLevel = level;
                        // The box keeps the size of the words it opened with.
                        levelBox->caption().setText(levelText(level));
                        showLevels(false);
                    },
                    Size{104, 20})
                .at(55, 6 * 22 - 11 - 22 * (level - LOWEST_TARGET));
    }
    moreInfoSprite->setVisible(false);

    head("hunt.label.langtou", 100);
    // A typed 0 stays: it starts a run that keeps every hammer. An empty box only shows the 0 it would take, and stays
    // empty when the player clears it, so that start finds no number in it.
    pInputText = panel().add<CountField>(Size{90, 24}, 8, DEFAULT_FONT_SIZE, "0").at(ROW_X + 45, 100);
    // Only "max" stops at MAX_INPUT_COUNT; a typed count goes up to the hammers held, which start checks.
    pInputText->between(0).keepsEmpty();
    maxItem = panel()
                  .add<TextButton>(
                      commonText("common.label.max"),
                      [this] {
                          const int held = fossickState.boxInfo ? fossickState.boxInfo->cur_count : 0;
                          pInputText->setCount(std::min(MAX_INPUT_COUNT, held));
                      },
                      Size{50, 24})
                  .at(ROW_X + 130, 100);

    head("hunt.label.tip04", 64);
    panel().add<DynamicSprite>("UI/ui_4_17.png").sized(14, 14).at(ROW_X + 6, 64);
    playerMoneyLabel = panel().add<Label>("0", 10).at(ROW_X + 16, 64).anchored(Anchor::Left).fitted(80);
    panel().add<DynamicSprite>("UI/ui_4_88.png").sized(16, 14).at(ROW_X + 110, 64);
    playerGoldLabel = panel().add<Label>("0", 10).at(ROW_X + 120, 64).anchored(Anchor::Left).fitted(80);

    OkItem = panel().add<TextButton>(commonText("common.label.start"), [this] { start(); }).at(110, 24);
    stopItem = panel()
                   .add<TextButton>(commonText("common.label.stop"),
                                    [this] {
                                        if (auto* hunt = board()) hunt->stopAutoOpenBox();
                                        stop();
                                    })
                   .at(110, 24);
    cancelItem = panel().add<TextButton>(commonText("common.label.close"), [this] { close(); }).at(230, 24);
    stopItem->setVisible(false);
    closeButton().setVisible(false);
}

void AutoHuntLayer::choose(GrowType type) {
    growType = type;
    currentSelectSprite->setPosition(typeButton(type).position());
}

void AutoHuntLayer::showLevels(bool shown) {
    moreInfoSprite->setVisible(shown);
    for (Button* control : {OkItem.get(), stopItem.get(), cancelItem.get(), maxItem.get()}) control->setEnabled(!shown);
    pInputText->setVisible(!shown);
    pInputText->setEnabled(!shown);
}

void AutoHuntLayer::updateHammerUplevelCard() {
    HammerGrowCardItemSprite->removeAllChildren();
    double x = 20;
    for (const GrowCard& card : GROW_CARDS) {
        addGrowCardButton(*HammerGrowCardItemSprite, card, [](int level) {
            if (auto* hunt = board()) hunt->useHammerGrowCard(level);
        }).setPosition({x, 20});
        x += 43;
    }
}

void AutoHuntLayer::refreshMsg() {
    const AutoHuntTotals& totals = fossickState.autoTotals;
    playerMoneyLabel->setText(formatWhole(totals.money));
    playerGoldLabel->setText(formatWhole(totals.gold));
}

void AutoHuntLayer::stop() {
    OkItem->setVisible(true);
    stopItem->setVisible(false);
}

void AutoHuntLayer::start() {
    const int held = fossickState.boxInfo ? fossickState.boxInfo->cur_count : 0;
    if (held == 0) return showTip("hunt.label.num0");
    if (pInputText->text().empty() || pInputText->count() > held) return showTip("hunt.label.error");
    showTipLayerGrow(pInputText->count());
}

void AutoHuntLayer::showTipLayerGrow(int num) {
    if (!g_autoGrowBoxItemIdentify.asks()) return begin(num);
    static constexpr std::array<const char*, 3> KEYS{"hunt.label.tip01", "hunt.label.tip02", "hunt.label.tip03"};
    const bool gold = growPaysGold(growType);
    const std::string cost = amountOfUnit(gold ? growCharge(growType) : growPrice(growType),
                                          gold ? "common.label.gold" : "common.label.money");
    // The question goes on after a plain comma; Vietnamese asks it with its mark, the Chinese one stands without.
    const std::string question =
        joinWords({commonText(KEYS.at(static_cast<std::size_t>(growType) - 1)), cost, ",",
                   uncapitalized(commonText("common.text.continue")), writesWordsApart() ? "?" : ""});
    pInputText->setVisible(false);
    pInputText->setEnabled(false);
    const Handle<AutoHuntLayer> panelHandle(*this);
    Answers answers = yesOrAskAgain(g_autoGrowBoxItemIdentify);
    answers.onNo = [panelHandle, onNo = std::move(answers.onNo)] {
        if (onNo) onNo();
        if (!panelHandle) return;
        panelHandle->pInputText->setVisible(true);
        panelHandle->pInputText->setEnabled(true);
    };
    ink::confirm(
        *this, g_autoGrowBoxItemIdentify, createMulColorLabel({{question, Color::WHITE}}, DEFAULT_FONT_SIZE),
        [this, num] {
            pInputText->setVisible(true);
            pInputText->setEnabled(true);
            begin(num);
        },
        std::move(answers));
}

void AutoHuntLayer::begin(int num) {
    HuntLayer* hunt = board();
    if (!hunt || !fossickState.boxInfo) return;
    hunt->autoOpenBox(growType, growLevel, fossickState.boxInfo->cur_count - num);
    OkItem->setVisible(false);
    stopItem->setVisible(true);
    refreshMsg();
}

// The run belongs to the board: it goes on while the panel is closed, and ends with the screen.

void HuntLayer::autoOpenBox(GrowType growType, int level, int endCount) {
    startAutoHuntRun(growType, level, endCount);
    autoTickId = every(AUTO_BEAT, [this] { autoBeat(); });
    setRunning(true);
}

void HuntLayer::stopAutoOpenBox() {
    autoTickId.cancel();
    fossickState.autoRun.reset();
    setRunning(false);
    if (auto* panel = findOpen<AutoHuntLayer>()) panel->stop();
}

void HuntLayer::setRunning(bool running) {
    autoItem->setVisible(!running);
    stopAutoItem->setVisible(running);
    for (const auto& box : boxes) box->setEnabled(!running);
    for (const auto& grow : growItems) grow->setEnabled(!running);
    HammerItem->setEnabled(!running);
}

void HuntLayer::autoBeat() {
    if (!fossickState.autoRun) return stopAutoOpenBox();
    AutoHuntRun& run = *fossickState.autoRun;
    const AutoHuntStep step = autoHuntStep(run);
    switch (step.kind) {
        case AutoHuntStep::Kind::Stop:
            if (step.tip) showTip(step.tip);
            return stopAutoOpenBox();
        case AutoHuntStep::Kind::Open:
            for (const int number : step.boxes) {
                if (openHuntBox(number))
                    waitFor<Packet_S2C_Fossick_Open_Box>({.timeout = OPEN_WAIT, .look = ProgressHUD::Look::Hidden});
            }
            return;
        case AutoHuntStep::Kind::Grow:
            if (growBoard(run.growType, Asker(*this))) run.isAutoGrowing = true;
            return;
        case AutoHuntStep::Kind::Wait: return;
    }
}

}  // namespace ink
