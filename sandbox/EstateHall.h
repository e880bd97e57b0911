#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/formulas/Formatting.h"
#include "game/protocol/protocol_s2c_estate.h"
#include "game/protocol/protocol_s2c_estate_hall.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

class Session;

/// Paid draws that one day allows.
inline constexpr int PAID_DRAWS_A_DAY = 20;
/// The place among the world's others of the one who serves as many masters as a hall shows, and can serve no more.
inline constexpr std::size_t SERVES_MOST_MASTERS = 1;

/// The role's hall: what a draw gives, the day's draws, the guests and the masters. The veteran has guests in every
/// post and one free, more than the hall shows, and is a guest in two halls.
struct Hall {
    explicit Hall(Role& role);

    int reward_money = 1000;
    int leftFreeCount{};
    int rewardGoldTimes{};
    /// Paid draws made since the day began; past the day's most the hall refuses them until the next.
    int paidToday{};
    std::vector<HallRelation> guests, masters;
    /// Whom the role has invited to be a guest, still waiting for their answer.
    std::vector<std::int64_t> invited;
};

/// Tells the role of a message from another estate at once, or after those that wait for an answer before it.
void tellVisitorMessage(Session& session, VisitorMessage message);

/// The state that the draw's cooldown is told with: 1, locked, while it runs, since no free draw is given before it is
/// over; else 0.
inline std::int8_t drawCooldownState(const Countdown& cooldown) {
    return cooldown.isRunning() ? 1 : 0;
}

}  // namespace ink::sandbox
