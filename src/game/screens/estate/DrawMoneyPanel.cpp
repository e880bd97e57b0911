#include "game/screens/estate/DrawMoneyPanel.h"

#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s.h"
#include "game/protocol/protocol_s2c_estate_hall.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/state/Cooldowns.h"
#include "game/state/EstateChoices.h"
#include "game/state/EstateHallStore.h"
#include "game/state/Purse.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/Requests.h"

namespace ink {

namespace {

constexpr Size DRAW_BUTTON{41, 25};
constexpr Point DRAW_AT{360, 160};
constexpr Size PANEL{80, 30};
constexpr Point PANEL_AT{360, 130};
// The right part of the panel's upper line, after the cooldown.
constexpr Point CLEAR_AT{382, 136};
constexpr Size CLEAR_BUTTON{20, 20};
constexpr double COIN_FRAME_SECONDS = 0.1;
constexpr double DRAW_PATIENCE = 5;
constexpr int DRAW_STEP = 901;
constexpr double FONT = 9;
constexpr Color CYAN{0, 255, 255};
constexpr Color RED{255, 0, 0};

}  // namespace

void DrawMoneyPanel::addTo(Node& ownGround) {
    ownGround.add<DrawMoneyPanel>();
}

void askForTheDraw() {
    askForTheDraw(Asker(runningScene()));
}

void askForTheDraw(Asker asker) {
    if (!hallDrawAskers.begin(std::move(asker), DRAW_PATIENCE)) return;
    sendAndWait<Packet_S2C_GetEstateRewardResult>(Packet_C2S_GetEstateReward{}, {.timeout = DRAW_PATIENCE});
}

Color drawCooldownColor() {
    const auto found = allCDTime.find(CD_ESTATE_HALL);
    return found != allCDTime.end() && found->second.state == 1 ? RED : CYAN;
}

void killDrawCooldown(Owner& owner, ClearGoldTest goldTest) {
    if (drawCooldownLeft() <= 0) return;
    // The price of the tap is the one shown, checked and sent, however long the question stays open: a cooldown that
    // has run out meanwhile is the server's to refuse.
    const double price = drawCooldownClearPrice();
    if (goldTest == ClearGoldTest::BeforeAsking && !canAfford(price)) return;
    confirmPrice(owner, g_killEstateRewardCD,
                 goldQuestion(price, {{commonText("common.alert.askCleanCD"), Color::WHITE}}),
                 [asker = Asker(owner), price, goldTest] {
                     if (goldTest == ClearGoldTest::AfterAsking && !canAfford(price)) return;
                     // Only a cleared cool-down ends the wait: a refused clear shows its tip and leaves the indicator
                     // to its time-out.
                     waitUntilDone<Packet_S2C_ClearCDTimeResult>([](const Packet_S2C_ClearCDTimeResult& reply) {
                         return reply.cd_id == CD_ESTATE_HALL && reply.result == ClearCDResult::Cleared;
                     });
                     askCooldownClear(CD_ESTATE_HALL, asker);
                     send(Packet_C2S_ClearCDTime{.cd_id = CD_ESTATE_HALL, .gold = static_cast<std::uint32_t>(price)});
                 });
}

DrawMoneyPanel::DrawMoneyPanel() {
    sized(SCREEN);
    auto& button = add<Button>(DRAW_BUTTON, [this] { drawMoney(); }).at(DRAW_AT);
    button.add<DynamicActionSprite>("Effect/1320056", COIN_FRAME_SECONDS).at(DRAW_BUTTON.center());
    coins = button;

    auto& panel = add<Node>(PANEL).anchored(Anchor::Center).at(PANEL_AT);
    addBacking(panel, "UI/ui_13_237.png");
    description =
        panel.add<Label>("", FONT, Color::YELLOW).at(PANEL.width / 2, PANEL.height * 0.72).fitted(PANEL.width - 4);
    count = panel.add<Label>("", FONT).at(PANEL.width / 2, PANEL.height * 0.28);
    cooldown = panel.add<CountdownLabel>(Countdown{}, FONT, CYAN)
                   .anchored(Anchor::Left)
                   .at(4, PANEL.height * 0.72)
                   .visible(false);
    cooldown->whenOver([this] { refreshCDstate(); });
    clearButton = add<PictureButton>(ButtonArt{"UI/hall_clear.png"}, CLEAR_BUTTON,
                                     [this] { killDrawCooldown(*this, ClearGoldTest::AfterAsking); })
                      .at(CLEAR_AT)
                      .visible(false);

    hallInfoChanged.connect(*this, [this] {
        updateDrawMoneyDes();
        refreshCDstate();
    });
    cooldownsChanged.connect(*this, [this] { refreshCDstate(); });
    // The server refuses a draw while the cooldown runs, and the estate that asked offers to clear it: this panel, or
    // the scene for a draw of the hall's. An estate entered again since, or drawn again on coming home from a visit,
    // offers nothing unasked.
    hallDrawRefusedForCooldown.connect(*this, [this](const Asker& asker) {
        if (asker.stillOn(*this) || asker.stillOn(runningScene())) killDrawCooldown(*this, ClearGoldTest::AfterAsking);
    });
    updateDrawMoneyDes();
    refreshCDstate();
}

void DrawMoneyPanel::drawMoney() {
    // Before the hall's record the day's draws are not known, and nothing is asked.
    if (!HallInfo) return;
    const auto ask = [asker = Asker(*this)] { askForTheDraw(asker); };
    if (HallInfo->leftFreeCount > 0) {
        ask();
    } else {
        const double price = paidDrawPrice().value_or(0);
        // The question ends on the draw's own caption, set to go on after the price, as the hall's does.
        confirmPrice(*this, g_mainRewardByGold,
                     goldQuestion(price, {{uncapitalized(commonText("estate.draw.panchan")), Color::WHITE}}), [ask] {
                         const std::optional<double> now = paidDrawPrice();
                         if (now && canAfford(*now)) ask();
                     });
    }
    playEffectOnce(*coins, "Effect/1320056_1", COIN_FRAME_SECONDS).at(DRAW_BUTTON.center());
    NewGuideLayer::completeIfAt({DRAW_STEP});
}

void DrawMoneyPanel::updateDrawMoneyDes() {
    if (!HallInfo) return;
    const bool isFree = HallInfo->leftFreeCount > 0;
    description->setText(commonText(isFree ? "current.can.draw" : "estate.label.costGoldGet"));
    count->setText(std::to_string(HallInfo->leftFreeCount) + "/" + std::to_string(FREE_DRAWS_AT_MOST));
    cooldown->setColor(drawCooldownColor());
}

void DrawMoneyPanel::refreshCDstate() {
    const bool shown = HallInfo && HallInfo->leftFreeCount > 0 && drawCooldownLeft() > 0;
    if (shown) {
        cooldown->restart(Countdown::startingNow(drawCooldownLeft()));
        cooldown->setColor(drawCooldownColor());
    }
    cooldown->setVisible(shown);
    clearButton->setVisible(shown);
    description->setVisible(!shown);
}

}  // namespace ink
