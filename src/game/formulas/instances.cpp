/*
 * Answers questions about story and team instances from the static tables: where the main quest
 * leads, which instance comes next, what a city lists and what drops an item. The player's state
 * comes in as a quest position, a role's progress or a set of completed ids, and nothing is kept
 * between calls. Chapters are walked by consecutive ids, chains of instances through `FrontID`.
 * Instances are returned as pointers into the tables, not as copies.
 */
#include "game/formulas/instances.h"

#include <algorithm>

#include "game/tables/xml_copyinfo.h"
#include "game/tables/xml_tasks.h"

namespace ink {

namespace {

// Tasks count from 1, so the size is also the number of the last one; an unknown chapter gives 0.
int lastTaskOf(int chapter) {
    const TaskChapter* found = g_tasksConfig.find(chapter);
    return found ? static_cast<int>(found->tasks.size()) : 0;
}

}  // namespace

std::optional<int> cityOfMainQuest(const QuestPosition& quest) {
    // Behind the end of the story the chapter has no entry: the walk starts in the one before it.
    QuestPosition position = quest;
    if (!g_tasksConfig.find(position.chapter)) --position.chapter;
    if (!g_tasksConfig.find(position.chapter)) return std::nullopt;
    // Task 0, as `taskAfter` returns it behind the end of the story, means that the whole chapter
    // is done, so the walk starts at its last task.
    if (position.task == 0) position.task = lastTaskOf(position.chapter);
    while (const TaskConfig* task = findTask(position)) {
        if (task->target.type == TaskTargetType::StoryFight) {
            const StoryCopyConfig* copy = g_copyConfig->story.find(task->target.trackmapid);
            return copy ? std::optional(copy->mapid) : std::nullopt;
        }
        // Steps back one task, and from task 1 of chapter 3 to the last task of chapter 2. Without
        // an earlier chapter there is no city to name.
        if (--position.task < 1) {
            if (!g_tasksConfig.find(--position.chapter)) return std::nullopt;
            position.task = lastTaskOf(position.chapter);
        }
    }
    return std::nullopt;
}

const StoryCopyConfig* nextCopyToward(int targetCopy, const std::set<int>& completed) {
    const StoryCopyConfig* copy = g_copyConfig->story.find(targetCopy);
    std::set<int> passed{targetCopy};
    // If 5 needs 4, 4 needs 3 and only 3 is completed, the walk goes from 5 to 4 and stops there.
    // Inserting an id a second time fails, which ends the walk when the table's chain loops.
    while (copy && !completed.contains(copy->FrontID) && passed.insert(copy->FrontID).second) {
        const StoryCopyConfig* front = g_copyConfig->story.find(copy->FrontID);
        if (!front) break;
        copy = front;
    }
    return copy;
}

QuestPosition taskAfter(const QuestPosition& quest) {
    QuestPosition next{quest.chapter, quest.task + 1};
    // Past the last task of a chapter, the first task of the next is tried; a chapter without one
    // is passed over.
    while (!findTask(next)) {
        next = {next.chapter + 1, 1};
        if (!g_tasksConfig.find(next.chapter)) return {next.chapter, 0};
    }
    return next;
}

std::vector<const StoryCopyConfig*> copiesOfCity(int mapId) {
    std::vector<const StoryCopyConfig*> copies;
    for (const auto& [id, copy] : g_copyConfig->story) {
        if (copy.mapid == mapId) copies.push_back(&copy);
    }
    return copies;
}

std::vector<const StoryCopyConfig*> listedCopiesOfCity(int mapId, const std::set<int>& completed) {
    auto copies = copiesOfCity(mapId);
    const auto firstOpen = std::ranges::find_if(copies, [&](auto* copy) { return !completed.contains(copy->id); });
    // If the first open instance has index 12, 12 / 10 + 1 gives 2 pages, so up to 20 entries are
    // listed. With all cleared, the index equals the size, and the minimum below keeps the resize
    // from adding null pointers.
    const std::size_t pages = (firstOpen - copies.begin()) / STORY_LIST_PAGE_SIZE + 1;
    copies.resize(std::min(copies.size(), pages * STORY_LIST_PAGE_SIZE));
    return copies;
}

int copyLevel(const StoryCopyConfig& copy) {
    const CopyNpc* first = copy.level.npc.find(1);
    return first ? first->level : 1;
}

int copyStaminaCost(const StoryCopyConfig& copy) {
    return copy.level.npc.size();
}

bool isTeamCopyOffered(const TeamCopyConfig& copy, const RoleProgress& role, const std::set<int>& completed) {
    if (role.level < copy.level || !role.quest.isAtOrAfter(copy.opensAt)) return false;
    // A `FrontID` of 0 means that no other instance has to be completed first.
    return copy.FrontID == 0 || completed.contains(copy.FrontID);
}

std::optional<int> teamCopyPosition(int copyId) {
    const List<TeamCopyConfig>& copies = g_copyConfig->team;
    for (int position = 1; position <= copies.size(); ++position) {
        if (copies.at(position).id == copyId) return position;
    }
    return std::nullopt;
}

std::vector<int> copiesDropping(int itemId) {
    std::vector<int> copies;
    for (const auto& [id, drops] : g_copyinfoConfig) {
        if (std::ranges::find(drops, itemId, &CopyDrop::id) != drops.end()) copies.push_back(id);
    }
    std::ranges::reverse(copies);
    return copies;
}

}  // namespace ink
