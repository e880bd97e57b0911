// The small queries at the start of play.
#include <algorithm>

#include "game/protocol/protocol_c2s_start.h"
#include "game/protocol/protocol_s2c_shakereward.h"
#include "game/protocol/protocol_s2c_start.h"
#include "platform/base/Clock.h"
#include "sandbox/Announcements.h"
#include "sandbox/Discounts.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr std::uint32_t DAY = 24 * 60 * 60;

void answerDiscounts(Session& session, const Packet_C2S_DiscountQuery&) {
    session.send(Packet_S2C_DiscountEvent{session.state<DiscountDays>().event});
}

void answerDropActivity(Session& session, const Packet_C2S_ActivityRewardQueryInfos&) {
    const auto now = static_cast<std::uint32_t>(Clock::seconds());
    session.send(Packet_S2C_DropActivity{
        {.start_time = now - DAY, .end_time = now + DAY, .items = {{.id = 402100, .count = 1}}, .scenes = {1}}});
}

void answerAnnouncementStatus(Session& session, const Packet_c2s_announcement_check_status&) {
    constexpr int ANNOUNCEMENTS = 14;
    session.send(Packet_s2c_Activity_Status{ANNOUNCEMENTS, DAY});
}

/// A new role's world also runs the drop activity of the scenes, an opening event whose details the client then asks
/// for. The veteran's status bar has no room left for its flag beside his others: for him it does not run.
void answerDropActivityStatus(Session& session, const Packet_C2S_ActivityRewardCheckStatus&) {
    constexpr int SCENE_DROP = 21;
    const std::int32_t left = session.role().isVeteran() ? 0 : static_cast<std::int32_t>(DAY);
    session.send(Packet_s2c_Activity_Status{SCENE_DROP, left});
}

void answerAnnouncements(Session& session, const Packet_C2S_QueryAnnouncements&) {
    session.send(Packet_S2C_Announcements{session.sandbox.state<Announcements>().of(session.edition)});
}

const Feature startOfPlay([](Sandbox& sandbox) {
    sandbox.on(answerDiscounts);
    sandbox.on(answerDropActivity);
    sandbox.on(answerAnnouncementStatus);
    sandbox.on(answerDropActivityStatus);
    sandbox.on(answerAnnouncements);
});

}  // namespace

DiscountDays::DiscountDays(Role& role) {
    if (!role.isVeteran()) return;
    const auto now = static_cast<std::int32_t>(Clock::seconds());
    event = {.start_time = now - 3600,
             .end_time = now + 2 * static_cast<std::int32_t>(DAY),
             .discounts = {
                 {DiscountType::FishingBait, 75}, {DiscountType::EstateWing, 50}, {DiscountType::EstateHallDraw, 50}}};
}

double discountFactorOf(Role& role, DiscountType type) {
    const DiscountEvent& event = role.state<DiscountDays>().event;
    const std::int64_t now = Clock::seconds();
    if (event.discounts.empty() || now < event.start_time || now >= event.end_time) return 1;
    const auto found = std::ranges::find(event.discounts, type, &Discount::type);
    return found == event.discounts.end() ? 1 : found->gold_discount / 100.0;
}

}  // namespace ink::sandbox
