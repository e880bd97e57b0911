#pragma once

#include "game/formulas/sideTasks.h"
#include "game/protocol/protocol_s2c_citytask.h"
#include "game/protocol/protocol_s2c_dailytask.h"
#include "game/protocol/protocol_s2c_subtask.h"
#include "sandbox/Session.h"

namespace ink::sandbox {

// The role's side, daily and city tasks. Reach each with `session.state<T>()`.

struct SideTasks {
    explicit SideTasks(Role& role);
    SubTaskEntry* find(int index);

    std::vector<SubTaskEntry> entries;
};

struct DailyBoard : Packet_s2c_DailyTask_Info {
    explicit DailyBoard(Role& role);
    /// Offers another task; the dearer the way, the higher its grade.
    void roll(DailyRefresh kind, int roleLevel);

    int rolls = 0;
};

struct CityBoard : Packet_S2C_CityTask_Info {
    explicit CityBoard(Role&) { deal(); }
    /// Offers three other tasks.
    void deal();
    CityTask* find(int index);

    int dealt = 0;
};

// A feature reports each of these, and the client gets the new count if a running task asked for it.
void countSideTask(Session& session, SideTaskType type, int times = 1);
/// For a type whose tasks ask for different deeds: the one task that asks for this deed.
void countSideTaskOf(Session& session, int index, int times = 1);
inline constexpr int DONATE_SIDE_TASK = 7002, GANG_SKILL_SIDE_TASK = 7003;
inline constexpr int INCOME_SIDE_TASK = 8001, SERVANT_SIDE_TASK = 8002, PRODUCE_SIDE_TASK = 8003,
                     FORGE_SIDE_TASK = 8004;
inline constexpr int ENTER_BOOK_HOUSE_SIDE_TASK = 10001;
inline constexpr int DIG_SIDE_TASK = 11001, INLAY_SIDE_TASK = 11002;
inline constexpr int TAKE_DAILY_SIDE_TASK = 17001, DAILY_DONE_SIDE_TASK = 17002;
inline constexpr int VISIT_PET_SIDE_TASK = 18001, FEED_SIDE_TASK = 18002;
inline constexpr int FIRST_FISH_SIDE_TASK = 19001, BAIT_SIDE_TASK = 19002;
inline constexpr int ACUPOINT_SIDE_TASK = 32001, MERIDIAN_SIDE_TASK = 32002;
/// For a task that asks for a level rather than a number of deeds: the level that the role has reached.
void reachSideTask(Session& session, SideTaskType type, int reached);
/// A monster group of that model is beaten.
void countDailyKill(Session& session, int mapId, int floorId, const std::string& groupModel);
/// Collecting and hunting name their story instance.
void countCityTask(Session& session, CityTaskType type, int copyId = 0);

}  // namespace ink::sandbox
