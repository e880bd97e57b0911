#include "game/state/OpenServerLottery.h"

#include "game/protocol/Dispatch.h"

namespace ink {

std::vector<int> lotteryPool() {
    std::vector<int> pool;
    if (!openServerLottery.infos) return pool;
    const auto& rewards = openServerLottery.infos->reward;
    for (std::size_t at = 0; at < rewards.size(); ++at) {
        if (!rewards[at].isWon()) pool.push_back(static_cast<int>(at) + 1);
    }
    return pool;
}

bool beginLotteryDraw(Asker asker) {
    if (!openServerLottery.draw.begin(asker, 3 + REPLY_TIMEOUT)) return false;
    return true;
}

void sendLotteryDraw() {
    send(Packet_C2S_OpenServerReward_start{});
}

}  // namespace ink
