#pragma once

#include <cstdint>
#include <vector>

#include "game/protocol/protocol_s2c_estate_hall.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

/// The role's hall: what a draw gives, the day's draws, the guests and the masters. The veteran has guests in every
/// post and one free, more than the hall shows, and is a guest in two halls.
struct Hall {
    explicit Hall(Role& role);

    int reward_money = 1000;
    int leftFreeCount{};
    int rewardGoldTimes{};
    std::vector<HallRelation> guests, masters;
    /// Whom the role has invited to be a guest, still waiting for their answer.
    std::vector<std::int64_t> invited;
};

}  // namespace ink::sandbox
