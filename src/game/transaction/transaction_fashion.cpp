#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_fashion.h"
#include "game/state/FashionStore.h"
#include "game/toolkit/Messages.h"

namespace ink {
namespace {

// Neither reply names the costume, and nothing waits for them: each answers the oldest request of its kind.

std::optional<int> oldest(std::deque<int>& requests) {
    if (requests.empty()) return std::nullopt;
    const int fashionId = requests.front();
    requests.pop_front();
    return fashionId;
}

void transaction_FashionWearResult(const Packet_S2C_FashionWearResult& reply) {
    const auto sent = oldest(fashionRequests.wear);
    if (!sent || reply.result != FashionResult::Done) return;
    FashionState* worn = findFashion(*sent);
    if (!worn) return;
    // One is worn at a time. A costume that is not owned stays so.
    for (FashionState& fashion : g_fashionInfo) {
        if (fashion.state == FashionWear::Worn) fashion.state = FashionWear::Owned;
    }
    worn->state = FashionWear::Worn;
    fashionsChanged.emit();
    showTip("FASHION_0");
}

void transaction_FashionTakeoffResult(const Packet_S2C_FashionTakeoffResult& reply) {
    const auto sent = oldest(fashionRequests.takeoff);
    if (!sent || reply.result != FashionResult::Done) return;
    FashionState* fashion = findFashion(*sent);
    if (!fashion) return;
    fashion->state = FashionWear::Owned;
    fashionsChanged.emit();
}

const Handlers handlers{transaction_FashionWearResult, transaction_FashionTakeoffResult};

}  // namespace
}  // namespace ink
