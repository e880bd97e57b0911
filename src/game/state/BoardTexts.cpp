/*
 * Words the side, daily, city and alliance tasks as lines of text, read afresh from the task
 * stores and the tables at each call. The public functions pick a wording by the task's state or
 * kind, and the helpers above them look up names and fill in the counts. Texts are joined in two
 * ways: words puts a plain space between all pieces, while joinWords and joinWordsOf are used
 * where the spacing depends on the language. Nothing here changes a store.
 */
#include "game/state/BoardTexts.h"

#include <fmt/format.h>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/taskBoards.h"
#include "game/state/AllianceStore.h"
#include "game/state/CityTaskStore.h"
#include "game/state/DailyTaskStore.h"
#include "game/state/SubTaskStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_citytask.h"
#include "game/tables/xml_copy.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_npc.h"

namespace ink {
namespace {

// Returns a copy, so a missing table entry reads as an empty string or a 0 and callers need no
// null check.
template <typename Value>
Value orEmpty(const Value* found) {
    return found ? *found : Value{};
}

// An empty piece still gets its separator: "a", "" and "b" give two spaces between a and b.
std::string words(std::initializer_list<std::string> pieces) {
    return fmt::to_string(fmt::join(pieces, " "));
}

std::string instanceName(const CityTask& task) {
    const StoryCopyConfig* instance = g_copyConfig->story.find(task.extra1);
    return instance ? instance->Name : "";
}

std::string preyName(const CityTask& task) {
    const NpcConfig* npc = g_npcList.find(task.extra2);
    return npc ? npc->name : "";
}

// What extra2 means depends on the task's type: here it is a choice from 0 to 2, while preyName
// takes it for an NPC id. Call each only for its own type.
std::string goodsName(const CityTask& task) {
    switch (task.extra2) {
        case 0: return commonText("CITY_TASK_DES6");
        case 1: return commonText("CITY_TASK_DES7");
        case 2: return commonText("CITY_TASK_DES8");
        default: return "";
    }
}

std::string cityTaskProgress(const CityTask& task) {
    // These texts number their placeholders from 1.
    const auto filled = [&](std::string_view key, const auto&... places) {
        // The blank argument takes place 0. The names that a kind adds come next and push the
        // numbers back: without names the goal, count and goal are places 1, 2 and 3; with the two
        // names of Hunt they are 3, 4 and 5.
        return commonText(key, "", places..., task.max_count, task.count, task.max_count);
    };
    switch (task.type) {
        case CityTaskType::Strengthen: return filled("cityTask.label.task1");
        case CityTaskType::Collect: return filled("cityTask.label.task2", instanceName(task));
        case CityTaskType::Produce: return filled("cityTask.label.task3");
        case CityTaskType::Hunt: return filled("cityTask.label.task4", instanceName(task), preyName(task));
        case CityTaskType::Supply: return filled("cityTask.label.task5");
    }
    return "";
}

/// The kind of the first task, in slot order, that is taken or done.
std::string cityTaskName() {
    // Slots count from 1, and the first one without a task ends the search.
    for (int slot = 1; const CityTask* task = cityTaskAt(slot); ++slot) {
        if (task->status == CityTaskStatus::Accepted || task->status == CityTaskStatus::Complete)
            return orEmpty(g_citytaskConfig->types.find(static_cast<int>(task->type)));
    }
    return "";
}

std::string cityTaskTitle() {
    return words({commonText("subtask.label.city2"), cityTaskName(), commonText("subtask.label.task")});
}

// The errand's key supplies the closing words, so the same directions serve for taking a task and
// for handing it in.
std::string wayToOfficer(std::string_view errandKey) {
    return words({commonText("subtask.label.go"), commonText("subtask.label.city"), commonText("subtask.label.find"),
                  commonText("subtask.label.cityHead"), commonText(errandKey)});
}

// Holds the keys of texts, not the texts; allianceTaskLine looks them up.
struct AllianceWording {
    std::string_view name, deed, unit;
};

std::string allianceTaskLine(const AllianceWording& keys, int count, int goal) {
    const std::string head = joinWords({"[", commonText("subtask.label.alienceTask"), "]", " ", commonText(keys.name)});
    // A count below 0 is no progress but a mark that selects the line for a reward already
    // received. From the goal upwards the line tells of a reward to get; between them, a count of
    // 3 with a goal of 10 shows "(3/10)".
    if (count < 0) return words({head, commonText("subtask.label.haveGetReward")});
    if (count >= goal) return words({head, commonText("subtask.label.getReward")});
    return words({head, commonText(keys.deed), fmt::format("({}/{})", count, goal), commonText(keys.unit)});
}

}  // namespace

std::string sideTaskLine(const SubTaskEntry& task) {
    const SubtaskConfig& catalogue = *g_subtaskConfig;
    // The quotient is the key of the type's name, so all tasks whose index gives the same quotient
    // share one heading.
    const std::string type = orEmpty(catalogue.xmlTasksDesc.find(task.task_index / SUBTASK_TYPE_FACTOR));
    if (task.isDone()) return joinWords({"[", type, "]", " ", commonText("subtask.label.getReward")});

    const std::string description = orEmpty(catalogue.xmlTaskDec.find(task.task_index));
    // A "[" in the description decides whether progress is shown: without one, the line ends after
    // the description and carries no count.
    if (description.find('[') == std::string::npos) return fmt::format("[{}] {}", type, description);
    return fmt::format("[{}] {} ({}/{})", type, description, task.cur_count,
                       orEmpty(catalogue.xmlTaskTotal.find(task.task_index)));
}

std::string dailyTaskLine() {
    switch (dailyTaskData.status) {
        case DailyStatus::Offered:
        case DailyStatus::HandedIn: return commonText("subtask.label.tasknum", dailyTaskData.left);
        // An accepted task for which no message can be made gives an empty line.
        case DailyStatus::Accepted: return getDailyTaskMsg().value_or("");
        case DailyStatus::TargetReached: return commonText("subtask.label.taskOver");
    }
    return "";
}

std::string cityTaskLine() {
    // A task under way goes before one that is done, and only when neither exists does the line
    // send the player to fetch one. The slot found holds a task, so the pointer is used unchecked.
    if (const auto slot = findCityTaskSlot(CityTaskStatus::Accepted)) {
        return words({cityTaskProgress(*cityTaskAt(*slot)), cityTaskTitle()});
    }
    if (findCityTaskSlot(CityTaskStatus::Complete))
        return words({cityTaskTitle(), wayToOfficer("subtask.label.putTask")});
    return wayToOfficer("subtask.label.acceptTask");
}

std::string allianceSummaryLines() {
    return joinWords({commonText("subtask.label.todayAlianceTask", g_allianceTaskInfo.curItemCount), "\n",
                      commonText("subtask.label.todayAliancePoints", g_allianceTaskInfo.leftCount)});
}

std::string allianceMaterialLine() {
    return allianceTaskLine({"subtask.label.getMatrial", "subtask.label.getBackMatrial", "subtask.label.point"},
                            g_allianceTaskInfo.count1, ALLIANCE_MATERIAL_GOAL);
}

std::string allianceEnemyLine() {
    return allianceTaskLine({"subtask.label.hit", "subtask.label.kill", "subtask.label.ge"}, g_allianceTaskInfo.count2,
                            ALLIANCE_ENEMY_GOAL);
}

std::string cityTaskInstruction(const CityTask& task) {
    switch (task.type) {
        case CityTaskType::Strengthen: return commonText("CITY_TASK_DES1", task.max_count);
        case CityTaskType::Collect:
            // The order of the arguments belongs to the text: here the goal stands between the two
            // names, whereas the progress text of the same kind takes its name first. Changing one
            // means changing the table's placeholders.
            return commonText("CITY_TASK_DES2", instanceName(task), task.max_count, goodsName(task));
        case CityTaskType::Produce: return commonText("CITY_TASK_DES3", task.max_count);
        case CityTaskType::Hunt:
            return commonText("CITY_TASK_DES4", instanceName(task), task.max_count, preyName(task));
        case CityTaskType::Supply: return commonText("CITY_TASK_DES5", task.max_count);
    }
    return "";
}

std::string cityTaskRewardLine(const CityTask& task) {
    // The reward is found by the task's degree and index, not by its type; with no entry the whole
    // line is empty.
    const ResourceReward* reward = cityTaskReward(task.degree, task.index);
    if (!reward) return "";

    std::vector<std::string> parts;
    const auto list = [&parts](double amount, std::string_view key) {
        // Amounts of 0 are skipped, so the line names only what the task gives. The order of the
        // calls below is the order shown.
        if (amount != 0) parts.push_back(amountOfUnit(amount, key));
    };
    list(reward->gold, "common.label.gold");
    list(reward->money, "common.label.money");
    list(reward->stamina, "common.label.stamina");
    list(reward->prestige, "common.label.prestige");
    list(reward->antecedent, "common.label.antecedent");
    list(reward->gangcontris, "loginReward.label.contris");
    list(reward->exp, "common.label.exp");
    for (const ItemReward& item : reward->item) {
        if (const ItemConfig* model = g_items.find(item.id))
            parts.push_back(fmt::format("{}*{}", model->itemName, item.count));
    }
    // Chinese follows each part with a space; Vietnamese, whose names hold spaces, parts them with commas.
    std::string line;
    // Each part, the last one too, is followed by a space here, so the line ends with one.
    if (!writesWordsApart()) {
        for (const std::string& part : parts) line += part + " ";
        return line;
    }
    std::vector<std::string> pieces;
    for (const std::string& part : parts) {
        // The separator is a piece of its own before every part but the first: three parts make
        // five pieces, and joinWordsOf sets the spacing around them.
        if (!pieces.empty()) pieces.emplace_back("、");
        pieces.push_back(part);
    }
    return joinWordsOf(std::move(pieces));
}

}  // namespace ink
