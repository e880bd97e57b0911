#pragma once

#include <optional>

#include "game/protocol/protocol_s2c_citytask.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"

namespace ink {

/// The last information reply, as patched by the later ones.
using CityTaskState = Packet_S2C_CityTask_Info;
inline auto& cityTaskInfo = roleStore<CityTaskState>();
/// The slot whose task was asked for, since the reply names none, and the board that asked, which alone tells a
/// refusal.
struct CityTaskAsk {
    int slot = 0;
    Asker board;
};
/// One asked for after the last one's time-out is answered too, and each answer accepts its own slot.
inline auto& cityTaskAcceptance = roleStore<PendingRequestQueue<CityTaskAsk>>();
/// A hand-in and a quick finish that the board sent, with the board: the answer tells its gains, or why not, while the
/// board still waits for it, and once that board has closed; one that comes after the wait gave up is booked without a
/// word over the board that the player stayed on.
inline auto& cityTaskHandIns = roleStore<PendingRequestQueue<Asker>>();
inline auto& cityTaskQuickFinishes = roleStore<PendingRequestQueue<Asker>>();
/// A give-up that the board sent: its answer opens every slot again, and one that nothing asked for opens none, since
/// it names no task of its own.
inline auto& cityTaskGiveUps = roleStore<PendingRequestQueue<bool>>();
/// The board asked for again after a hand-in or a redraw, which the busy indicator of that request waits for too. The
/// board is booked whether asked for or not: this only tells the indicator to wait.
inline auto& cityTaskRefresh = roleStore<PendingRequest<bool>>();

/// Slots count from 1. Null for an empty one.
CityTask* cityTaskAt(int slot);
/// The first slot whose task stands so.
std::optional<int> findCityTaskSlot(CityTaskStatus status);

/// The hand-ins of a day that the VIP level allows.
int cityTaskDayLimit();
/// Counts the bought ones too. Below 0 when the limit has fallen.
std::int64_t cityTasksLeft();
/// No hand-in is left, bought ones counted: the panel and the tracker do not call the day over while the board still
/// offers a hand-in that the player paid for.
bool isCityTasksEnd();

/// Asks for the board again after a hand-in or a redraw.
void askCityTasksAgain();

void bookCityTaskProgress(const Packet_S2C_CityTask_Finished& notice);

}  // namespace ink
