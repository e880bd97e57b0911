#include "game/screens/bars/UnclaimedRewardPopup.h"

#include "game/screens/battle/RewardBoxRow.h"
#include "game/state/UnreceivedRewards.h"
#include "game/toolkit/ScreenList.h"

namespace ink {

UnclaimedRewardPopup::UnclaimedRewardPopup(const UnreceivedReward& reward, std::function<void()> onLeft)
    : ResultPopup(Frame::WithItems, "UI/366.png") {
    std::vector<WonItem> boxes;
    boxes.reserve(reward.items.size());
    for (const GrantedItem& item : reward.items) {
        boxes.push_back({item.id, static_cast<std::uint8_t>(item.quality), item.count});
    }
    // The frame of a fight's result with its upper panel empty: this reward has no money and no heroes' experience.
    fill<RewardBoxRow>(*lowerWell, reward.id, std::move(boxes)).guardExit(addMainButton("drift.label.leave"));

    onClosed = [id = reward.id, onLeft = std::move(onLeft)] {
        std::erase_if(g_unreceivedReward, [id](const UnreceivedReward& entry) { return entry.id == id; });
        onLeft();
    };
    slideIn();
}

const UnlistedScreen<UnclaimedRewardPopup> unlisted{"offers a reward left unopened in an earlier login"};

}  // namespace ink
