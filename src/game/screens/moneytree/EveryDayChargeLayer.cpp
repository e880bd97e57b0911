#include "game/screens/moneytree/EveryDayChargeLayer.h"

#include "game/formulas/Formatting.h"
#include "game/screens/moneytree/MoneyTreePanel.h"
#include "game/screens/vip/VipLayer.h"
#include "game/state/MoneyTreeStore.h"
#include "game/tables/xml_dailyRecharge.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TipLayer.h"

namespace ink {
namespace {

const ListedScreen<EveryDayChargeLayer> listed;

constexpr Size PANEL{450, 300};
constexpr double DAILY_X = 118, TREE_X = 335;
constexpr Size ACTION{84, 28};

}  // namespace

void EveryDayChargeLayer::show() {
    openScreen<EveryDayChargeLayer>();
}

EveryDayChargeLayer::EveryDayChargeLayer() : Dialog(PANEL) {
    setTitlePicture("UI/639.png");
    panel().add<DynamicScale9Sprite>("UI/ui_13_519.png", Size{200, 196}).at(DAILY_X, 174);
    panel().add<DynamicScale9Sprite>("UI/ui_13_519.png", Size{212, 196}).at(TREE_X, 174);
    addDailyArea();
    tree = panel().add<MoneyTreePanel>().at(TREE_X, 174);
    addWateringRewards();
    rules =
        panel().add<TextButton>(commonText("bridge.label.tipHead"), [this] { showRules(); }).at(PANEL.width - 52, 44);

    moneyTreeShown.connect(*this, [this] { showState(); });
    dailyRechargeTaken.connect(*this, [this] { checkMenuStatus(); });
    // The new level, ripening time and fruit come with the whole state. A harvest answered after its screen closed
    // asks nothing, also on a tree opened since, which asked for its own state.
    moneyTreeHarvested.connect(*this, [this](const Asker& asker) {
        if (asker.stillOn(*tree)) queryMoneyTree();
    });
}

void EveryDayChargeLayer::onEnter() {
    Dialog::onEnter();
    if (queryMoneyTree()) waitFor<Packet_s2c_DailyRecharge_Infos>();
}

void EveryDayChargeLayer::addDailyArea() {
    panel().add<DynamicSprite>("UI/640_1.png").at(DAILY_X, 250);
    panel().add<DynamicSprite>("UI/640_2.png").at(DAILY_X, 232);
    panel().add<Label>(commonText("DAILY_RECHARGE_0"), 10, TEXT_DESCRIPTION).at(DAILY_X, 210).fitted(190);
    // Today's countdown keeps the last second it showed once it is over; the tree's shows its end.
    refreshLeftTime = panel().add<CountdownLabel>(Countdown{}, 11, Color::GREEN).at(DAILY_X, 194).visible(false);
    refreshLeftTime->heldAtLastSecond().setText("");
    dailyRewards = panel().add<Node>().at(DAILY_X, 150);

    const Point place{DAILY_X, 102};
    purseItem = panel().add<PictureButton>(buttonPair("UI/ui_7_248"), ACTION, [] { VipLayer::show(); }).at(place);
    purseItem->add<DynamicSprite>("UI/641_1.png").at(ACTION.center());
    pickItem = panel().add<PictureButton>(buttonPair("UI/ui_7_248"), ACTION, [] { takeDailyRecharge(); }).at(place);
    pickItem->add<DynamicActionSprite>("Effect/1320219").at(ACTION.center()).scaled(4).z(-1);
    pickItem->add<DynamicSprite>("UI/029.png").at(ACTION.center());
    pic_picked = panel().add<DynamicSprite>("UI/ui_4_128.png").at(place);
    for (Node* hidden : std::initializer_list<Node*>{&*purseItem, &*pickItem, &*pic_picked}) hidden->setVisible(false);
}

void EveryDayChargeLayer::addWateringRewards() {
    panel().add<DynamicSprite>("UI/643.png").at(62, 48);
    const std::vector<int>& ids = g_dailyRecharge->displayReward;
    auto& row = panel().add<Node>().at(196, 58);
    addDailyRechargeRewards(row, ids, {.firstLine = 6, .pitch = 22, .lineGap = 21, .scale = 0.5, .withCount = false});
}

void EveryDayChargeLayer::showState() {
    const Packet_s2c_DailyRecharge_Infos& state = *moneyTree.info;
    // Today's countdown runs on from the answer that started it; once it is over, the next answer starts it again. It
    // shows its first second at its first tick, so one that is already over then shows nothing at all.
    if (!refreshLeftTime->isCounting()) {
        refreshLeftTime->restartAtNextSecond(Countdown::startingNow(state.rewardCD));
        refreshLeftTime->setVisible(true);
    }
    dailyRewards->removeAllChildren();
    addDailyRechargeRewards(*dailyRewards, {state.rewards.begin(), state.rewards.end()}, {});
    tree->showState(state);
    checkMenuStatus();
}

void EveryDayChargeLayer::checkMenuStatus() {
    if (!moneyTree.info) return;
    // Both flags are signed: only a reward that is still there (none taken) is offered, and only one taken (above
    // nothing) shows the stamp; any other state offers the recharge.
    const std::int8_t charged = moneyTree.info->has_charge, taken = moneyTree.info->has_reward;
    const bool offered = charged > 0 && taken == 0, stamped = !offered && taken > 0;
    pickItem->setVisible(offered);
    pic_picked->setVisible(stamped);
    purseItem->setVisible(!offered && !stamped);
}

void EveryDayChargeLayer::showRules() {
    std::vector<TextRun> lines;
    for (const std::string& line : compomentsSepByString(commonText("DAILY_RECHARGE_3"), "<br>")) {
        lines.push_back({line, Color::WHITE});
    }
    TipLayer::showMsgListTip(lines, {.fontSize = 10}).placeNear(*rules);
}

}  // namespace ink
