#pragma once

#include <optional>

#include "game/protocol/protocol_s2c_alliance.h"
#include "game/state/PendingRequest.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

inline auto& g_alliLeaderInfo = roleStore<AlliSealLeader>();

inline constexpr int ALLIANCE_MATERIAL_GOAL = 100;
inline constexpr int ALLIANCE_ENEMY_GOAL = 5;
/// The most material points a role earns in a day.
inline constexpr int ALLIANCE_DAILY_POINTS = 1500;

struct AlliTaskState {
    /// The material handed in and the enemies beaten; each is -1 once its reward is taken.
    int count1{}, count2{};
    /// The material stock of the alliance's map, and the role's material score of the day.
    int curItemCount{}, leftCount{};
};

inline auto& g_allianceTaskInfo = roleStore<AlliTaskState>();

struct AllianceState {
    /// The last material reply, whatever its result.
    std::optional<Packet_s2c_AlliGetMaterial> material;
    /// The task whose reward was asked for.
    PendingRequest<AllianceTask> taskReward;
    /// A paid exit from the alliance.
    PendingRequest<bool> exit;
    /// Hand-in points gathered towards the next activeness report. It goes with the role, so another role of the
    /// same run starts from none.
    int commitScore{};
};

inline auto& g_alliance = roleStore<AllianceState>();

/// A material reply has been booked.
inline Signal<> allianceMaterialChanged;
/// A task list has been booked, or a task's reward taken.
inline Signal<> allianceTasksChanged;
/// The role has joined an alliance, or follows its gang's choice: the alliance it now has.
inline Signal<int> allianceChosen;
/// The role has paid to leave its alliance, as it asked.
inline Signal<> allianceLeft;

/// Books a task list; a record the list lacks changes nothing.
void bookAllianceTasks(const Packet_s2c_AlliGetTasks& list);

/// Asks for a task's reward; false while one is under way.
bool claimAllianceTask(AllianceTask task);

/// Books the points of a hand-in: the day's points, held to their most, and one activeness report for each 100
/// gathered, at most one a hand-in.
void bookAllianceHandInPoints(int addScore);

/// A task's progress as booked; -1 once its reward is taken.
int allianceTaskProgress(AllianceTask task);

}  // namespace ink
