#pragma once

#include <optional>

#include "game/protocol/protocol_s2c_reward_boxes.h"
#include "game/state/Asker.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The reward that the server announced last, until a popup has shown it.
inline auto& passGateReward = roleStore<std::optional<PassGateReward>>();

/// Holds a new reward, with all its boxes closed.
void storePassGateReward(const PassGateReward& reward);

/// One box of a reward, counted from 0.
struct RewardBoxId {
    std::int64_t reward{};
    int box{};

    auto operator<=>(const RewardBoxId&) const = default;
};

inline Signal<RewardBoxId> rewardBoxOpened;

bool isBoxOpened(RewardBoxId id);
int openBoxCount(std::int64_t reward);
/// In gold. The first box of a reward is free.
double nextBoxPrice(std::int64_t reward);

/// The box is open at once: the server does not answer.
void openFreeBox(RewardBoxId id);
/// A paid box asked for, with the row of boxes that asked.
struct PaidBox {
    RewardBoxId id;
    Asker asker;
};

/// False, and nothing is sent, while an earlier paid box waits for its answer.
[[nodiscard]] bool requestPaidBox(RewardBoxId id, Asker asker);
/// Whether the player still waits behind the busy indicator for the answer to the last paid box.
bool isPaidBoxAwaited();
/// Books the answer to the oldest paid request not yet answered, and names its box and who asked; nothing for an
/// answer that no request asked for.
std::optional<PaidBox> forceOpenBoxResult(ForceApplyResult result);

}  // namespace ink
