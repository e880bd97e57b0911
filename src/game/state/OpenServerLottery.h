#pragma once

#include <optional>
#include <vector>

#include "game/protocol/protocol_s2c_openserverreward.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

struct OpenServerLotteryState {
    /// The rewards as the server listed them last, with what has been won since.
    std::optional<OpenServerRewardInfos> infos;
    /// The lottery that drew. A draw sent again after a time-out is answered twice, and each answer is booked.
    PendingRequestQueue<Asker> draw;
};
inline auto& openServerLottery = roleStore<OpenServerLotteryState>();

/// The list has arrived.
inline Signal<> lotteryListed;
/// A draw was answered: the position, from 1, of the reward won, or nothing when it was refused; and the lottery that
/// drew.
inline Signal<std::optional<int>, const Asker&> lotteryDrawn;

/// The positions, from 1, of the rewards still in the pool.
std::vector<int> lotteryPool();
/// Whether a draw may be asked for: none sent waits for its answer.
bool canDrawLottery();
/// Sends a draw, which waits for its answer from then on. The lottery sends it a moment after the player asked, as the
/// highlight runs: it is booked only once it has gone, so that one kept back by a lottery closed meanwhile leaves
/// nothing waiting, for the answer to a later draw to be taken for it. False, and nothing sent, while another waits.
bool sendLotteryDraw(Asker asker = {});

}  // namespace ink
