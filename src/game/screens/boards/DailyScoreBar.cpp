#include "game/screens/boards/DailyScoreBar.h"

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/taskBoards.h"
#include "game/state/DailyTaskStore.h"
#include "game/tables/xml_dailytask.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/TipLayer.h"
#include "game/toolkit/Window.h"

namespace ink {
namespace {

constexpr Size BAR{390, 10};
constexpr double BAR_MIDDLE = 28;
constexpr int LISTED_CRYSTAL = 1;

/// What a box holds, or, for one drawn open, that it has been had.
std::vector<TextRun> describeBox(int box, bool isOpen) {
    if (isOpen) return {{commonText("dailytask.label.got"), Color::WHITE}};

    std::vector<TextRun> lines{{commonText("dailytask.label.jiangli", g_dailyTaskConfig->score.at(box)), Color::WHITE}};
    const auto list = [&lines](std::string_view key, double amount) {
        if (amount > 0) lines.push_back({joinWords({commonText(key), "*", formatWhole(amount)}), Color::WHITE});
    };
    const DailyTaskBox& reward = g_dailyTaskConfig->points.at(box);
    list("common.label.money", reward.money);
    list("common.label.antecedent", reward.antecedent);
    list("common.label.exp", reward.exp);
    list("common.label.gold", reward.gold);
    list("common.label.prestige", reward.prestige);
    list("common.label.stamina", reward.stamina);
    list("alliance.label.contris", reward.gangcontris);
    list("common.label.xiuwei", reward.xiuwei);
    // The crystals are listed whenever the row names them, an amount of none too.
    if (const int* crystals = reward.list.find(LISTED_CRYSTAL)) {
        lines.push_back(
            {joinWords({commonText("estate.label.crystal"), "*", formatWhole(*crystals)}), ItemColorList.at(1)});
    }
    return lines;
}

}  // namespace

DailyScoreBar::DailyScoreBar() : Node(SIZE) {
    refresh();
}

void DailyScoreBar::refresh() {
    removeAllChildren();
    auto& bar = add<PictureBar>("UI/ui_4_139.png", "UI/ui_4_140.png", BAR).anchored(Anchor::Left).at(0, BAR_MIDDLE);
    bar.setFraction(dailyScoreShare(dailyTaskData.day_score, dailyTaskData.point));
    for (int box = 1; box <= DAILY_SCORE_BOXES; ++box) addBox(box);
}

void DailyScoreBar::addBox(int box) {
    const double x = BAR.width * box / DAILY_SCORE_BOXES;
    // A box tells what it shows: one still drawn closed while the boxes that a hand-in reached play their effect tells
    // its reward.
    const bool isOpen = box <= dailyTaskData.point;
    const ButtonArt art{isOpen ? "UI/ui_4_138_2.png" : "UI/ui_4_138.png"};
    auto& button = add<PictureButton>(art, Size{32, 32}, nullptr).at(x, BAR_MIDDLE);
    button.setOnTap([&button, box, isOpen] { TipLayer::showMsgListTip(describeBox(box, isOpen)).placeNear(button); });
}

}  // namespace ink
