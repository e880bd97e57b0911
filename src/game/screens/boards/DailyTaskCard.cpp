/*
 * Draws the daily task held in dailyTaskData as two panels with a stamp at the right. The
 * constructor makes the frames, the arrows between them and the stamp once; refresh empties both
 * panels and fills them again from the record. The giver's panel can also be emptied alone through
 * clearGiver, and then stays so until the next refresh.
 */
#include "game/screens/boards/DailyTaskCard.h"

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/state/DailyTaskStore.h"
#include "game/tables/xml_dailytask.h"
#include "game/tables/xml_openedcopy.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Window.h"
#include "platform/base/Strings.h"

namespace ink {
namespace {

// The panels take 116 and 190 of the card's 336, and the arrows at x 126 and 136 stand in the 30
// left between them.
constexpr Size GIVER{116, DailyTaskCard::SIZE.height};
constexpr Size CARD{190, DailyTaskCard::SIZE.height};
constexpr double TEXT_WIDTH = 165;
constexpr double TEXT_LEFT = (CARD.width - TEXT_WIDTH) / 2;

}  // namespace

DailyTaskCard::DailyTaskCard() : Node(SIZE) {
    giver = add<DynamicScale9Sprite>("UI/ui_13_351.png", GIVER).anchored(Anchor::BottomLeft);
    card = add<DynamicScale9Sprite>("UI/ui_13_352.png", CARD).anchored(Anchor::BottomRight).at(SIZE.width, 0);
    for (const double x : {GIVER.width + 10, GIVER.width + 20})
        add<DynamicSprite>("UI/ui_4_61.png").at(x, SIZE.height / 2);
    // A child of the card itself and not of a panel, so refresh neither removes it nor changes
    // whether it shows.
    stamp = add<DynamicSprite>("UI/ui_4_137.png").at(SIZE.width - 34, 32);
    refresh();
}

void DailyTaskCard::refresh() {
    clearGiver();
    card->removeAllChildren();
    showGiver();
    showStory();
    showRewards();
}

Node& DailyTaskCard::clearGiver() {
    giver->removeAllChildren();
    return *giver;
}

void DailyTaskCard::showGiver() {
    const DailyTaskGiver* person = g_dailyTaskConfig->heads.find(dailyTaskData.task.head_id);
    // An unknown giver leaves the panel's frame empty.
    if (!person) return;
    giver->add<DynamicSprite>(fmt::format("TaskHead/{}.png", person->head)).scaled(0.8).at(GIVER.width / 2, 74);
    auto& plate = giver->add<CaptionedSprite>("UI/258.png", Size{96, 18}, person->name, 10, Color::YELLOW);
    plate.at(GIVER.width / 2, 19).caption().fitted(84);
}

void DailyTaskCard::showStory() {
    const DailyTask& task = dailyTaskData.task;
    const DailyTaskDialog* story = g_dailyTaskConfig->dialogs.find(task.dialog_id);
    // Without a story the title and text are left out, while the rewards are still drawn.
    if (!story) return;

    const std::string title = joinWords({"[", commonText("dailytask.label.pin", task.quality_id), "]", story->name});
    card->add<Label>(title, 12, Color::YELLOW).at(CARD.width / 2, 118).fitted(TEXT_WIDTH);
    const OpenMapConfig* map = dailyTaskMap(task);
    // If no map is found, the placeholder is replaced by nothing, so the word "mapname" never
    // reaches the player.
    card->add<Label>(replaceAll(story->str2, "mapname", map ? map->name : ""), 10, Color::YELLOW)
        .at(CARD.width / 2, 86)
        .boxed({TEXT_WIDTH, 42}, Align::Left, VerticalAlign::Top);
}

void DailyTaskCard::showRewards() {
    // Each line moves y down by 13: the heading stands at 52, then stamina at 39, prestige at 26
    // and the score at 13.
    double y = 52;
    const auto addLine = [&](const std::string& text, Color color) {
        card->add<Label>(text, 10, color).anchored(Anchor::Left).at(TEXT_LEFT, y).fitted(TEXT_WIDTH);
        y -= 13;
    };
    const auto addValue = [&](std::string_view key, int value) {
        // Each value is a line of its own, though its name may be one that a sentence holds: " thể lực".
        addLine(capitalized(joinWords({commonText(key), ":", value})), Color::YELLOW);
    };

    card->add<DynamicSprite>("UI/ui_13_236.png").sized(TEXT_WIDTH, 2).at(CARD.width / 2, 62);
    addLine(commonText("dailytask.label.anyReward"), Color::GREEN);
    // With no grade the score moves up to 39, right under the heading.
    if (const DailyTaskQuality* grade = dailyTaskGrade(dailyTaskData.task)) {
        addValue("general.tip.stamina", grade->stamina);
        addValue("common.label.prestige", grade->prestige);
    }
    addValue("dailytask.label.score", dailyTaskData.task.task_score);
}

}  // namespace ink
