// The bridge: asking before each kind of crossing, and playing the crossing back once the server has told what
// happened on the way. The price and the evil value are booked by the reply's handler, whether or not this is open.
#include "game/screens/mapevents/BridgeLayer.h"

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/mapEvents.h"
#include "game/state/BridgeStore.h"
#include "game/state/MapEventChoices.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_crossBridge.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/LoadingNode.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "platform/shell/InkTipLayer.h"

namespace ink {
namespace {

constexpr const char* STANDING = "NPCBody/1010248";
constexpr const char* WALKING = "NPCModel/1060248";
constexpr const char* PLEASED = "Effect/1320074";
// The crossing buttons are wide enough for the Vietnamese names to keep to a line, and the line beside them stops
// short of them.
constexpr Size PANEL{474, 317.5}, CROSSING_BUTTON{100, 30}, LEAVE_BUTTON{64, 26};
// The granny's frames are cut to her figure, so she is placed by her soles, on the planks at the bridge's left end,
// rather than hung from the top of a frame with a margin under her feet.
constexpr Point BRIDGE_START{55, 178};
constexpr double BRIDGE_LENGTH = 350;
constexpr double GRANNY_SCALE = 0.5;
constexpr double TEXT_LEFT = 22;
constexpr Color RULE_COLOR{251, 243, 189}, HEAD_COLOR{0, 255, 255};

/// "Spend", the price in its currency, and what for.
std::vector<TextRun> crossingQuestion(double price, std::string_view currencyKey) {
    return {{commonText("common.alert.askCost"), Color::WHITE},
            {amountOfUnit(price, currencyKey), Color::YELLOW},
            {commonText("bridge.label.bridge"), Color::WHITE}};
}

/// Keeps the figure's soles on its point, whatever margin each animation's frames have below them.
void standOnFeet(DynamicActionSprite& body, const SpriteFrame& frame) {
    body.setY(-frame.trimmed.y * GRANNY_SCALE);
}

std::string evilText() {
    return joinWords({commonText("bridge.label.evil"), std::to_string(g_leadHero.evil_val)});
}

}  // namespace

void BridgeLayer::checkResource() {
    std::vector<std::string> files;
    for (const char* animation : {STANDING, WALKING, PLEASED}) {
        for (const std::string& file : animationFiles(animation)) files.push_back(file);
    }
    withResources(files,
                  [] {
                      if (!findOpen<BridgeLayer>()) runningScene().add<BridgeLayer>();
                  },
                  {.cacheOnly = true, .tipKey = "common.label.loadingTip", .firstPercent = 30, .waitingPercent = 95});
}

BridgeLayer::BridgeLayer() {
    auto& panel = add<DynamicSprite>("UI/ui_13_14.png").sized(PANEL).at(SCREEN_CENTER);
    panel.add<DynamicSprite>("UI/273.png").at(PANEL.width / 2, 300);
    panel.add<CloseButton>([this] { removeFromParent(); }).at(PANEL.width - 14, PANEL.height - 14);

    // The river and the bridge over it, which the granny crosses from its left end.
    panel.add<DynamicSprite>("UI/ui_13_354.png").sized(450, 140).at(PANEL.width / 2, 216);
    panel.add<DynamicSprite>("UI/ui_13_370.jpg").sized(440, 130).at(PANEL.width / 2, 216);
    panel.add<DynamicSprite>("UI/ui_13_369.png").sized(420, 24).at(PANEL.width / 2, BRIDGE_START.y - 6);
    grannyFigure = panel.add().at(BRIDGE_START);
    grandmotherSprite = grannyFigure->add<DynamicActionSprite>().anchored(Anchor::Bottom).scaled(GRANNY_SCALE);
    grandmotherSprite->setPicture("MainRole/npc.png");
    grandmotherSprite->setFlipX(true);
    playOnFeet(STANDING, 0.1);
    // The effect of an event plays on the heart itself, in its place, and the heart goes with its end.
    headSprite = grannyFigure->add<DynamicActionSprite>().at(0, 56).visible(false);
    heart.show(*headSprite, "UI/ui_4_147.png");
    node = add();

    evilValue = panel.add<Label>(evilText(), 11, Color::YELLOW).anchored(Anchor::Left).at(TEXT_LEFT, 130).fitted(200);
    panel.add<Label>(commonText("bridge.label.help"), 10, RULE_COLOR)
        .anchored(Anchor::Left)
        .at(TEXT_LEFT, 112)
        .fitted(225);
    panel.add<Label>(commonText("bridge.label.tipHead"), 10, HEAD_COLOR)
        .anchored(Anchor::Left)
        .at(TEXT_LEFT, 92)
        .fitted(280);
    double y = 76;
    for (const char* line : {"bridge.label.tip1", "bridge.label.tip2", "bridge.label.tip3"}) {
        panel.add<Label>(commonText(line), 9, RULE_COLOR).anchored(Anchor::Left).at(TEXT_LEFT, y).fitted(290);
        y -= 15;
    }

    normalItem = panel
                     .add<TextButton>(
                         buttonPair("UI/ui_7_109"), commonText("bridge.label.normal"), [this] { showTipLayerNormal(); },
                         CROSSING_BUTTON)
                     .at(300, 112);
    fuqiItem = panel
                   .add<TextButton>(
                       buttonPair("UI/ui_7_110"), commonText("bridge.label.fuqi"), [this] { showTipLayerFuqi(); },
                       CROSSING_BUTTON)
                   .at(402, 112);
    panel
        .add<TextButton>(
            buttonPair("UI/ui_7_84"), commonText("drift.label.leave"), [this] { removeFromParent(); }, LEAVE_BUTTON)
        .at(420, 30);

    // The granny walks on the bridge that asked; one opened since, after the player gave up the wait, tells only the
    // evil value that is left.
    bridgeCrossed.connect(*this, [this](const Packet_S2C_CrossBridgeResult& result, const Asker& asker) {
        if (asker.stillOn(*this)) return crossBridgeResult(result);
        evilValue->setText(evilText());
    });
}

void BridgeLayer::playOnFeet(const char* animation, double frameSeconds) {
    DynamicActionSprite& body = *grandmotherSprite;
    body.play(animation,
              {.delay = frameSeconds, .onBuilt = [&body](const SpriteFrame& frame) { standOnFeet(body, frame); }});
}

const Node& BridgeLayer::granny() const {
    return *grannyFigure;
}

bool BridgeLayer::offersCrossings() const {
    return normalItem->isVisible() && fuqiItem->isVisible();
}

// The buttons stay live while a crossing is asked for, but a second crossing is not sent while the first waits: its
// answer is paid for by the kind that its request named.
void BridgeLayer::showTipLayerNormal() {
    const double price = bridgeMoneyPrice(g_leadHero.level);
    confirmPrice(*this, g_normalItemIdentify, crossingQuestion(price, "common.label.money"), [this, price] {
        if (!canAffordMoney(price)) return;
        sendCrossBridge(CrossBridgeKind::Money, Asker(*this));
    });
}

void BridgeLayer::showTipLayerFuqi() {
    const double price = bridgeGoldPrice(g_leadHero.level);
    confirmPrice(*this, g_fuqiItemIdentify, crossingQuestion(price, "common.label.gold"), [this, price] {
        if (!canAfford(price)) return;
        sendCrossBridge(CrossBridgeKind::Gold, Asker(*this));
    });
}

void BridgeLayer::crossBridgeResult(const Packet_S2C_CrossBridgeResult& result) {
    normalItem->setVisible(false);
    fuqiItem->setVisible(false);
    grannyFigure->stopAllActions();
    playOnFeet(WALKING, 0.05);

    const int evilSum = result.evil_sum;
    grannyFigure->run(sequence(moveBy(WALK_SECONDS, {BRIDGE_LENGTH, 0}), call([evilSum] {
                                   if (evilSum > 0) showTip("GEYKUL_16", evilSum);
                               }),
                               delay(1), call([bridge = Handle(*this)] {
                                   if (bridge) bridge->removeFromParent();
                                   if (g_leadHero.evil_val <= 0)
                                       InkTipLayer::sharedTip().showText(commonText("GEYKUL_15"), Color::YELLOW,
                                                                         {SCREEN.width / 2, SCREEN.height * 0.75});
                               })));

    // Each event comes at its share of the walk, all of them before its end.
    std::vector<Action> timeline;
    const double step = WALK_SECONDS / double(result.events.size() + 1);
    for (const std::int8_t event : result.events) {
        timeline.push_back(delay(step));
        timeline.push_back(call([bridge = Handle(*this), event] {
            if (bridge) bridge->showEvent(event);
        }));
    }
    if (!timeline.empty()) node->run(sequence(std::move(timeline)));
}

void BridgeLayer::showEvent(int eventId) {
    const std::string* text = g_bridge->xmlText.find(eventId);
    // An event that the table does not know tells nothing.
    if (!text) return;
    showTipText(isGoodBridgeEvent(eventId) ? joinWords({*text, commonText("bridge.label.reduce")}) : *text);
    headSprite->setVisible(true);
    headSprite->play(PLEASED, playedOnce(*headSprite, 0.05, [head = Handle(*headSprite)] {
                         if (head) head->setVisible(false);
                     }));
}

const UnlistedScreen<BridgeLayer> unlisted{"opens from the granny's dialog once her animations are fetched",
                                           [] { runningScene().add<BridgeLayer>(); }};

}  // namespace ink
