/*
 * Draws the money tree and lays out rows of daily recharge rewards. A whole state enters through
 * showState, which refreshes the level, picture, waterings, ripening time and fruit; the answer to
 * a watering brings only a new ripening time and the waterings left. Both paths end in ripenIn,
 * which sets ripeAt and the visible countdown together, so that the harvest check agrees with what
 * the player reads. Harvest and watering requests carry an Asker made from this panel.
 */
#include "game/screens/moneytree/MoneyTreePanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/state/MoneyTreeStore.h"
#include "game/tables/xmlUtils.h"
#include "game/tables/xml_dailyRecharge.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "platform/base/Clock.h"

namespace ink {
namespace {

constexpr int TREE_STAGES = 3;
constexpr const char* WATER_PICTURE = "UI/ui_7_247_1.png";

/// The tree's picture grows with its level.
std::string treePicture(int level) {
    // Levels beyond the pictures keep the nearest one: level 0 gives UI/642_1.png, level 7 gives
    // UI/642_3.png.
    return fmt::format("UI/642_{}.png", std::clamp(level, 1, TREE_STAGES));
}

}  // namespace

void addDailyRechargeRewards(Node& row, const std::vector<int>& rewardIds, const RewardRowLayout& layout) {
    std::vector<const DailyRechargeItem*> rewards;
    for (const int id : rewardIds) {
        // Unknown ids drop out before anything is placed, so the centring below counts only icons
        // that are really shown.
        if (const DailyRechargeItem* reward = data_Utils_xmlUtils_getDailyRechargeRewardItemByID(id)) {
            rewards.push_back(reward);
        }
    }
    const int count = static_cast<int>(rewards.size());
    for (int at = 0; at < count; ++at) {
        const bool onFirst = at < layout.firstLine;
        const int inLine = onFirst ? std::min(count, layout.firstLine) : count - layout.firstLine;
        const int place = onFirst ? at : at - layout.firstLine;
        // Centres each line by itself: with 8 rewards, a first line of 6 and a pitch of 22, the
        // first line runs from -55 to 55 and the second has its two icons at -11 and 11.
        const double x = (place - (inLine - 1) / 2.0) * layout.pitch;
        const double y = onFirst ? 0 : -layout.lineGap;
        const DailyRechargeItem& reward = *rewards[at];
        const int model = reward.itemID;
        row.add<ItemButton>(model, reward.quality, layout.withCount ? reward.count : 0,
                            [model] { ItemsInformationLayer::show(model); })
            .at(x, y)
            .scaled(layout.scale);
    }
}

MoneyTreePanel::MoneyTreePanel() {
    level = add<Label>("", 12, TEXT_HEADING).at(0, 78).fitted(200);
    tree = add<DynamicSprite>(treePicture(1)).sized(90, 100).at(-52, 22);
    fruit = add<Node>().at(50, 44);

    // The time until the tree is ripe stands under its caption, as today's countdown does.
    add<Label>(commonText("DAILY_RECHARGE_1"), 10, TEXT_DESCRIPTION).at(0, -34).fitted(200);
    ripening = add<CountdownLabel>(Countdown{}, 10, Color::GREEN).at(0, -49);
    ripening->setText("");

    add<TextButton>(commonText("DAILY_RECHARGE_PICK"), [this] { harvest(); }).at(-50, -72);
    waterButton = add<PictureButton>(ButtonArt{WATER_PICTURE}, Size{36, 36}, [this] { water(); }).at(38, -72);
    waterings = add<Label>("", 11, TEXT_PLAIN).anchored(Anchor::Left).at(60, -72);

    // A watering answered after its wait gave up is told by its answer, not here: a tree opened since only shows the
    // time and the waterings left.
    moneyTreeWatered.connect(*this, [this](int treeCD, const Asker& asker) {
        ripenIn(treeCD);
        if (asker.stillOn(*this)) showTip("DAILY_RECHARGE_6", WATERING_WORTH);
        // The count comes from the store, not from the answer; with no state stored it is 0, which
        // also closes the button.
        showWaterings(moneyTree.info ? moneyTree.info->waterCnt : 0);
    });
}

void MoneyTreePanel::showState(const Packet_s2c_DailyRecharge_Infos& state) {
    level->setText(joinWords({commonText("DAILY_RECHARGE_5"), fmt::format("Lv.{}", state.treeLvl)}));
    tree->show(treePicture(state.treeLvl));
    showWaterings(state.waterCnt);
    ripenIn(state.treeCD);
    fruit->removeAllChildren();
    // With three fruits, two stand side by side at x -20 and 20, and the third is centred 40 below
    // them.
    addDailyRechargeRewards(*fruit, {state.tree_rewards.begin(), state.tree_rewards.end()}, {.firstLine = 2});
}

bool MoneyTreePanel::isRipening() const {
    return Clock::now() < ripeAt;
}

void MoneyTreePanel::ripenIn(int seconds) {
    // The countdown ticks each second from now, and shows the time left only at its ticks: even a ripe tree waits for
    // the first one, which shows "00:00:00".
    ripeAt = Clock::now() + std::max(seconds, 1);
    ripening->stop();
    ripening->restartAtNextSecond(Countdown::startingNow(seconds));
}

void MoneyTreePanel::showWaterings(int left) {
    waterings->setText(fmt::format("X{}", left));
    // The flag keeps later counts of 0 from laying another grey picture over the button. A later
    // count above 0 changes the text but does not reopen it.
    if (left >= 1 || waterClosed) return;
    waterClosed = true;
    waterButton->setEnabled(false);
    waterButton->add<DynamicSprite>(WATER_PICTURE)
        .sized(waterButton->size())
        .at(waterButton->size().center())
        .setGrey(true);
}

void MoneyTreePanel::harvest() {
    // An unripe tree is turned away here with a tip, and no request is made.
    if (isRipening()) return showTip("DAILY_RECHARGE_4");
    harvestMoneyTree(Asker(*this));
}

void MoneyTreePanel::water() {
    // When waterMoneyTree returns false, neither the wait nor the effect starts.
    if (!waterMoneyTree(Asker(*this))) return;
    waitFor<Packet_s2c_DailyRecharge_Water>();
    playEffectOnce(*this, "Effect/1320220", USUAL_FRAME_SECONDS).at(waterButton->position());
}

}  // namespace ink
