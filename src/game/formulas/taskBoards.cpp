/*
 * Looks up rewards, prices, bar shares, task order and chest texts for the city, daily and
 * activeness task boards. The player's progress comes in as arguments and the rules come from the
 * global tables, which must be loaded before a table lookup runs. Nothing is stored between calls.
 */
#include "game/formulas/taskBoards.h"

#include <algorithm>

#include "game/tables/Texts.h"
#include "game/tables/xml_activeness.h"
#include "game/tables/xml_citytask.h"
#include "game/tables/xml_dailytask.h"
#include "game/tables/xml_items.h"
#include "platform/base/Numbers.h"

namespace ink {

// Table keys start at 1, so index 0 looks up task 1. A missing degree, task or first reward gives
// null, and later rewards are not looked at.
const ResourceReward* cityTaskReward(int degree, int taskIndex) {
    const CityTaskDegree* tasks = g_citytaskConfig->degrees.find(degree);
    const CityTaskRow* task = tasks ? tasks->task.find(taskIndex + 1) : nullptr;
    return task ? task->rewards.find(1) : nullptr;
}

double dailyScoreShare(int score, int boxesReached) {
    const List<int>& boxes = g_dailyTaskConfig->score;
    const int reached = std::max(boxesReached, 0);
    // Past the last box there is no next threshold to read. An empty list ends here too.
    if (reached >= boxes.size()) return 1;

    // Positions start at 1, so `at(reached)` is the last box reached. With boxes at 20, 50 and
    // 100, a score of 35 and one box reached, the share is (1 + 15 / 30) / 3 = 0.5.
    const int from = reached == 0 ? 0 : boxes.at(reached);
    const double towardNext = static_cast<double>(score - from) / (boxes.at(reached + 1) - from);
    return std::clamp((reached + towardNext) / boxes.size(), 0.0, 1.0);
}

double dailyRefreshMoney(int roleLevel) {
    constexpr int MONEY_REFRESH = 1;
    return static_cast<double>(g_dailyTaskConfig->refreshs.at(MONEY_REFRESH).cost) * roleLevel;
}

int calcDailyTaskBuyCost(int boughtToday, int priceBase, int priceRise) {
    return boughtToday < 1 ? priceBase : priceBase + boughtToday * priceRise;
}

std::vector<int> activenessTasksOfTab(int tab, const std::function<int(int)>& timesDone) {
    std::vector<int> tasks;
    for (const auto& [id, row] : g_activeness->type) {
        if (tab == ALL_ACTIVENESS_TABS || tab == id) tasks.insert(tasks.end(), row.str.begin(), row.str.end());
    }
    // Ids without a task row must go before the sort, which looks each one up with `at`.
    std::erase_if(tasks, [](int task) { return !g_activeness->task.contains(task); });
    // Each completed task is exchanged with every later open one, so the open ones come first and the completed
    // ones follow, not in their table order (C1 O1 C2 O2 becomes O1 O2 C2 C1).
    const auto isComplete = [&](int task) { return timesDone(task) == g_activeness->task.at(task).maxTimes; };
    const auto isOpen = [&](int task) { return timesDone(task) < g_activeness->task.at(task).maxTimes; };
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        for (std::size_t j = i + 1; j < tasks.size(); ++j) {
            if (isComplete(tasks[i]) && isOpen(tasks[j])) std::swap(tasks[i], tasks[j]);
        }
    }
    return tasks;
}

// One number stands for all claims: once chest 3 is claimed, chests 1 and 2 can no longer be.
bool canClaimActivenessChest(int chest, int highestClaimed, int score) {
    const ActivenessChest* row = g_activeness->reward.find(chest);
    return row && chest > highestClaimed && score >= row->needScore;
}

double activenessShare(int score) {
    return std::clamp(static_cast<double>(score) / g_activeness->totalScore(), 0.0, 1.0);
}

std::vector<std::string> activenessChestLines(const ActivenessChest& chest) {
    const auto line = [](const std::string& name, const std::string& amount) { return name + "*" + amount; };
    std::vector<std::string> lines{
        commonText("BRISK_2", chest.needScore), line(commonText("common.label.money"), formatWhole(chest.money)),
        chest.prestige > 0 ? line(commonText("common.label.prestige"), std::to_string(chest.prestige)) : ""};
    for (const ItemReward& reward : chest.item) {
        // An item that the item table lacks gets no line.
        if (const ItemConfig* item = g_items.find(reward.id))
            lines.push_back(line(item->itemName, std::to_string(reward.count)));
    }
    return lines;
}

}  // namespace ink
