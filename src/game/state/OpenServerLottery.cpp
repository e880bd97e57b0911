/*
 * Works out which lottery rewards are still unwon and sends draws one at a time.
 */
#include "game/state/OpenServerLottery.h"

#include <utility>

#include "game/protocol/Dispatch.h"

namespace ink {

std::vector<int> lotteryPool() {
    std::vector<int> pool;
    if (!openServerLottery.infos) return pool;
    const auto& rewards = openServerLottery.infos->reward;
    for (std::size_t at = 0; at < rewards.size(); ++at) {
        // Index 0 is listed as position 1.
        if (!rewards[at].isWon()) pool.push_back(static_cast<int>(at) + 1);
    }
    return pool;
}

bool canDrawLottery() {
    return !openServerLottery.draw.isWaiting();
}

bool sendLotteryDraw(Asker asker) {
    // Booking comes first: when it is refused, no packet goes out.
    if (!openServerLottery.draw.begin(std::move(asker))) return false;
    send(Packet_C2S_OpenServerReward_start{});
    return true;
}

}  // namespace ink
