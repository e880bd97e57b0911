#include <utility>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_fashion.h"
#include "game/state/FashionStore.h"
#include "game/toolkit/Messages.h"

namespace ink {
namespace {

// Neither reply names the costume, and nothing waits for them: each answers the oldest request of its kind.

template <typename Request>
std::optional<Request> oldest(std::deque<Request>& requests) {
    if (requests.empty()) return std::nullopt;
    Request request = std::move(requests.front());
    requests.pop_front();
    return request;
}

void transaction_FashionWearResult(const Packet_S2C_FashionWearResult& reply) {
    const auto sent = oldest(fashionRequests.wear);
    if (!sent || reply.result != FashionResult::Done) return;
    FashionState* worn = findFashion(sent->fashionId);
    if (!worn) return;
    // One is worn at a time. A costume that is not owned stays so.
    for (FashionState& fashion : g_fashionInfo) {
        if (fashion.state == FashionWear::Worn) fashion.state = FashionWear::Owned;
    }
    worn->state = FashionWear::Worn;
    fashionsChanged.emit();
    // Told on the popup that asked. Once the player has closed it the costume is on all the same, and the hero screen
    // shows it, but a tip of it there would tell of something he is no longer looking at.
    if (sent->asker.open<Owner>()) showTip("FASHION_0");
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
