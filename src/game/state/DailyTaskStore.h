#pragma once

#include <optional>
#include <string>

#include "game/formulas/dailyTasks.h"
#include "game/protocol/protocol_c2s_dailytask.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The last information reply, as patched by the later ones. Until the first, its result keeps the board shut.
using DailyTaskState = Packet_s2c_DailyTask_Info;
inline auto& dailyTaskData = roleStore<DailyTaskState>();
/// The player's requests to reset the boxes, each with the scene that asked: its answer opens the board again there.
/// The server answers a refusal too, so one sent again after a time-out is answered twice.
inline auto& dailyTaskReset = roleStore<PendingRequestQueue<Asker>>();
/// A reset that the player asked for has been made, from that scene.
inline Signal<const Asker&> dailyTaskResetDone;
/// The player's hand-ins of the task, each with the board that asked: the boxes that it scores open there with their
/// effect, and on a board opened since at once. The server answers a refusal too.
inline auto& dailyTaskHandIns = roleStore<PendingRequestQueue<Asker>>();
/// A hand-in has been booked, from the board that asked; `taskBoardsChanged` follows.
inline Signal<const Asker&> dailyTaskHandedIn;
/// The player's acceptances of the task and give-ups of it, each with the board that asked, which alone tells of the
/// answer. The server answers a refusal too.
inline auto& dailyTaskAcceptances = roleStore<PendingRequestQueue<Asker>>();
inline auto& dailyTaskGiveUps = roleStore<PendingRequestQueue<Asker>>();
/// The player's purchases of one more task, each with the board that asked, which alone tells of a refusal or of an
/// order spent. They go without a busy indicator, so several may wait; the server answers each, a refusal too.
inline auto& dailyTaskPurchases = roleStore<PendingRequestQueue<Asker>>();
/// The player's rolls for a new task, each with the board that asked. The server answers a refusal too.
inline auto& dailyTaskRolls = roleStore<PendingRequestQueue<Asker>>();
/// A new task is on offer, from a roll asked there. The board that asked shows it after an effect, one opened since at
/// once; every other change emits `taskBoardsChanged`.
inline Signal<const Asker&> dailyTaskRolled;

/// The board is open to the role, and the day has a task left.
bool isDailyTaskAvailable();

/// Where to go, whom to beat and how many are beaten. Nothing when the task's story line names no place.
std::optional<std::string> getDailyTaskMsg();

/// Mirrors what the server took for a new task.
void payDailyRefresh(DailyRefresh kind, bool withTokens);
/// Mirrors the rewards of a hand-in: those of the boxes reached after `oldPoint`, and the grade's own. The boxes' gains
/// are told only when `tells`.
void grantDailyRewards(int oldPoint, bool tells);

}  // namespace ink
