/*
 * Stamps the costume list as it is stored, and queues a wear or take-off before sending it, so the
 * request is already waiting when its reply comes.
 */
#include "game/state/FashionStore.h"

#include <utility>

#include "game/formulas/Formatting.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_fashion.h"
#include "platform/base/Clock.h"

namespace ink {

std::int64_t fashionTimeLeft(const FashionState& fashion) {
    return Countdown{fashion.expire_time, fashion.time_stamp}.left();
}

void storeFashions(const std::vector<FashionState>& fashions) {
    g_fashionInfo = fashions;
    // Set on the stored copies, not the argument; fashionTimeLeft passes it to Countdown with
    // expire_time.
    for (FashionState& fashion : g_fashionInfo) fashion.time_stamp = Clock::seconds();
}

void wearFashion(int fashionId, Asker asker) {
    fashionRequests.wear.push_back({fashionId, std::move(asker)});
    send(Packet_C2S_Fashion_Wear{fashionId});
}

void takeOffFashion(int fashionId) {
    fashionRequests.takeoff.push_back(fashionId);
    send(Packet_C2S_Fashion_Takeoff{fashionId});
}

}  // namespace ink
