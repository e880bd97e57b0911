#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_reward_boxes.h"
#include "game/state/Notices.h"
#include "game/state/RewardBoxes.h"
#include "game/tables/Texts.h"
#include "game/toolkit/Scenes.h"

namespace ink {
namespace {

void transaction_PassGateRewardNtf(const Packet_S2C_PassGateRewardNtf& notice) {
    storePassGateReward(notice.reward);
}

void transaction_ForceApplyRewardResult(const Packet_S2C_ForceApplyRewardResult& reply) {
    constexpr Color LIGHT_YELLOW{255, 255, 153};
    // A refusal of nothing asked tells nothing; one that comes after the busy indicator gave up is booked with no tip
    // over the boxes the player stayed on, and told once he has left them.
    const bool waitedFor = isPaidBoxAwaited();
    const std::optional<PaidBox> paid = forceOpenBoxResult(reply.result);
    if (paid && reply.result != ForceApplyResult::Opened && isToldFor(waitedFor, paid->asker))
        raiseTipText(commonText("battle.label.forceOpenBoxFailed"), LIGHT_YELLOW);
}

const Handlers handlers{transaction_PassGateRewardNtf, transaction_ForceApplyRewardResult};

}  // namespace
}  // namespace ink
