/*
 * Hands out a row of timed boxes, claimed strictly in order. The session's OnlineBoxes holds how
 * many are claimed and the wait for the next; the state, the list and the claim are all worked out
 * from these two. A claim pays out, restarts the wait and schedules a notice for its end.
 */
#include "game/formulas/Formatting.h"
#include "game/protocol/protocol_c2s_online_activity.h"
#include "game/protocol/protocol_s2c_online_activity.h"
#include "platform/base/Clock.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr int DAY = 24 * 60 * 60;
constexpr int BOXES = 8;
constexpr int SECONDS_PER_BOX = 120;

/// The activity runs for the veteran, whose first box is ready. Each claim starts the next box's countdown.
struct OnlineBoxes {
    int claimed = 0;
    Countdown wait = Countdown::startingNow(0);

    // Once all eight are claimed no box is ready, even when the countdown is out.
    bool hasBoxReady() const { return claimed < BOXES && !wait.isRunning(); }

    /// Boxes count from 1.
    BoxReward box(int id) const {
        // Amounts grow with the id alone: box 3 holds 15 gold, 30000 money, 60 prestige and 30
        // xiuwei.
        BoxReward box{.reward_id = id, .gold = 5 * id, .money = 10'000 * id, .prestige = 20 * id, .xiuwei = 10 * id};
        box.items.push_back({400241, 1, static_cast<std::int16_t>(id)});
        // With two claimed, boxes 1 and 2 are picked, box 3 shows the running wait, and boxes 4 to
        // 8 show the full 120 seconds, as their countdown has not begun.
        if (id <= claimed) {
            box.status = OnlineBoxState::PICKED;
        } else if (id == claimed + 1) {
            box.status = OnlineBoxState::ON_TIME;
            box.left_time = wait.left();
        } else {
            box.left_time = SECONDS_PER_BOX;
        }
        return box;
    }
};

RewardState stateOf(Session& session) {
    if (!session.role().isVeteran()) return {};
    return {.end_left_time = 5 * DAY, .pick_up_state = session.state<OnlineBoxes>().hasBoxReady()};
}

void answerState(Session& session, const Packet_c2s_OnlineActivityBaseInfo&) {
    session.send(Packet_s2c_OnlineActivityBaseInfo{stateOf(session)});
}

void answerBoxes(Session& session, const Packet_c2s_OnlineActivityDetailInfo&) {
    const auto now = static_cast<std::int32_t>(Clock::seconds());
    // Rounds down to a whole day of the clock: 200000 becomes 172800.
    const std::int32_t midnight = now - now % DAY;
    Daily_Reward day{now, midnight - 2 * DAY, midnight + 5 * DAY};
    for (int id = 1; id <= BOXES; ++id) day.rewards.push_back(session.state<OnlineBoxes>().box(id));
    session.send(Packet_s2c_OnlineActivityDetailInfo{.reward = day});
}

void grantBox(Session& session, const Packet_c2s_OnlineActivityGetReward& request) {
    if (!session.role().isVeteran()) {
        return session.send(Packet_s2c_OnlineActivityGetReward{OnlineActivityResult::RET_ONLINE_ACTIVITY_OVER});
    }
    OnlineBoxes& boxes = session.state<OnlineBoxes>();
    // Only the next box in line is accepted, so a repeated request for a box just claimed is
    // refused.
    if (!boxes.hasBoxReady() || request.reward_id != boxes.claimed + 1) {
        return session.send(Packet_s2c_OnlineActivityGetReward{OnlineActivityResult::RET_ONLINE_ACTIVITY_ERR});
    }

    // The count rises first, so with two claimed this takes box 3.
    const BoxReward box = boxes.box(++boxes.claimed);
    ResourceReward reward{.money = static_cast<double>(box.money),
                          .gold = static_cast<double>(box.gold),
                          .prestige = box.prestige,
                          .xiuwei = box.xiuwei};
    for (const GrantedItem& item : box.items) reward.item.push_back({.id = item.id, .count = item.count});
    grantReward(session, reward);
    session.send(Packet_s2c_OnlineActivityGetReward{OnlineActivityResult::RET_ONLINE_ACTIVITY_OK});

    boxes.wait = Countdown::startingNow(SECONDS_PER_BOX);
    // The state is worked out when the notice fires, so after the eighth box it reports nothing to
    // pick up.
    session.after(SECONDS_PER_BOX, [](Session& later) { later.send(Packet_s2c_OnlineActivityUpdate{stateOf(later)}); });
}

const Feature onlineActivity([](Sandbox& sandbox) {
    sandbox.on(answerState);
    sandbox.on(answerBoxes);
    sandbox.on(grantBox);
});

}  // namespace
}  // namespace ink::sandbox
