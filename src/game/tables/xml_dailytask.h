#pragma once

#include "game/tables/QuestPosition.h"
#include "game/tables/ResourceReward.h"
#include "game/tables/Table.h"

namespace ink {

struct DailyTaskRefresh {
    /// For kind 1, the money per role level.
    int cost{};
};

struct DailyTaskGiver {
    /// "TaskHead/<head>.png".
    std::string head;
    std::string name;
};

struct DailyTaskDialog {
    std::string name;
    /// A key of `dialogtypes`.
    int type{};
    /// The giver's speech; "mapname" stands for the target map.
    std::string str2;
};

struct DailyTaskLine {
    /// "args" stands for the target floor.
    std::string str;
};

struct DailyTaskQuality {
    /// The monsters to beat.
    int count{};
    int prestige{};
    int stamina{};
};

struct DailyTaskBox : ResourceReward {
    /// Crystals: the amount by kind.
    TableMap<int> list;
};

/// The board opens after the task, from the level on.
struct DailyTaskTrigger {
    QuestPosition afterTask;
    int level{};
};

/// Each map is by level band and then by monster id.
struct DailyTaskTargets {
    TableMap<TableMap<int>> map;
    TableMap<TableMap<int>> floor;
    /// The model numbers of the monster groups that count.
    TableMap<TableMap<std::vector<int>>> npc;
};

struct DailyTaskConfig {
    /// The gold for one more task.
    int buy_price{};
    /// Unread, as `addition_price`.
    int quickly_finish_cost{};
    int addition_price{};
    TableMap<DailyTaskRefresh> refreshs;
    TableMap<DailyTaskGiver> heads;
    TableMap<DailyTaskDialog> dialogs;
    TableMap<DailyTaskLine> dialogtypes;
    TableMap<DailyTaskQuality> qualities;
    /// The day score that opens each box, rising.
    List<int> score;
    List<DailyTaskBox> points;
    DailyTaskTrigger triggers;
    DailyTaskTargets levels;
};

extern const Table<DailyTaskConfig> g_dailyTaskConfig;

}  // namespace ink
