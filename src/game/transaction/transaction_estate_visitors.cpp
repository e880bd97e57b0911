#include <optional>

#include "game/protocol/Dispatch.h"
#include "game/state/EstateStore.h"
#include "game/state/Notices.h"
#include "game/toolkit/Scenes.h"

namespace ink {
namespace {

void transaction_VisitorMessageInfoNtf(const Packet_S2C_VisitorMessageInfoNtf& notice) {
    SystemNTF = notice.message;
    visitorMessageChanged.emit();
}

// An answer that nobody gave tells nothing. One that comes once the wait gave up tells nothing over the bar that gave
// it, where the player stayed; a relation made, or refused, is told once that bar has closed.
void transaction_ProcessVisitorMessageResult(const Packet_S2C_ProcessVisitorMessageResult& reply) {
    const bool waitedFor = visitorAnswers.isWaiting();
    const std::optional<VisitorAnswer> answered = visitorAnswers.take();
    if (!answered) return;
    if (!waitedFor && isStillOpen(answered->asker)) return;
    const auto tip = [](std::string_view key) { raiseTipText(commonText(key), {255, 255, 153}); };
    switch (reply.result) {
        case VisitorMessageResult::ESTATE_RESULT_OK: return tip("estate.become.host");
        case VisitorMessageResult::ESTATE_IS_MY_VISITOR: return tip("estate.already.guest");
        case VisitorMessageResult::ESTATE_TARGET_VISITOR_FULL: return tip("opposite.guest.full");
        case VisitorMessageResult::ESTATE_MY_MASTER_FULL: return tip("my.host.full");
        case VisitorMessageResult::ESTATE_IS_MY_MASTER: return tip("opposite.already.myhost");
    }
}

const Handlers handlers{transaction_VisitorMessageInfoNtf, transaction_ProcessVisitorMessageResult};

}  // namespace

}  // namespace ink
