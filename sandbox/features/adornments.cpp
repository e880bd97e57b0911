// Costumes and titles.
#include "sandbox/Adornments.h"

#include <algorithm>

#include "game/formulas/Formatting.h"
#include "game/protocol/protocol_c2s_fashion.h"
#include "game/protocol/protocol_c2s_start.h"
#include "game/protocol/protocol_c2s_title.h"
#include "game/protocol/protocol_s2c_fashion.h"
#include "game/protocol/protocol_s2c_start.h"
#include "game/protocol/protocol_s2c_title.h"
#include "game/tables/xml_fashion.h"
#include "platform/base/Clock.h"
#include "sandbox/Belongings.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {

namespace {

constexpr std::int32_t DAY = 24 * 60 * 60;

}  // namespace

Wardrobe::Wardrobe(Role& role) {
    if (!role.isVeteran()) return;
    // expire_time is a length in seconds counted from time_stamp, not a point in time. The second
    // costume has 86400 + 3661 = 90061 seconds, which is 1 day, 1 hour, 1 minute and 1 second.
    fashions = {{.fashion_id = 1, .expire_time = 30 * DAY, .time_stamp = Clock::seconds()},
                {.fashion_id = 2, .expire_time = DAY + 3661, .time_stamp = Clock::seconds()}};
}

namespace {

std::int32_t secondsLeft(const FashionState& fashion) {
    return Countdown{fashion.expire_time, fashion.time_stamp}.left();
}

}  // namespace

// Returns a copy whose times are counted from now; the stored costumes keep their first length and
// stamp. After 61 seconds, a costume stored with 90061 is listed with 90000 and a fresh stamp.
std::vector<FashionState> Wardrobe::current() const {
    std::vector<FashionState> now = fashions;
    for (FashionState& fashion : now) {
        // The time left must be read before the stamp is renewed, since it is reckoned from the
        // old stamp. A negative time is passed on as it is.
        if (fashion.expire_time >= 0) fashion.expire_time = secondsLeft(fashion);
        fashion.time_stamp = Clock::seconds();
    }
    return now;
}

bool Wardrobe::dropExpired() {
    // A time below 0 is for ever.
    return std::erase_if(fashions, [](const FashionState& fashion) {
               return fashion.expire_time >= 0 && secondsLeft(fashion) <= 0;
           }) > 0;
}

// The pointer leads into the vector, so it holds only until a costume is added or dropped.
FashionState* Wardrobe::find(int fashionId) {
    const auto found = std::ranges::find(fashions, fashionId, &FashionState::fashion_id);
    return found == fashions.end() ? nullptr : &*found;
}

void Wardrobe::give(int fashionId) {
    const CostumeConfig* costume = g_fashion.find(fashionId);
    if (!costume) return;
    FashionState* owned = find(fashionId);
    if (!owned) owned = &fashions.emplace_back(FashionState{.fashion_id = fashionId});
    // A costume that is being worn stays worn when it is given again.
    if (owned->state == FashionWear::NotOwned) owned->state = FashionWear::Owned;
    // The term starts afresh and is not added to what was left: a 30-day costume with 10 days to
    // go has 30 again, not 40.
    owned->expire_time = costume->time;
    owned->time_stamp = Clock::seconds();
}

TitleShelf::TitleShelf(Role& role) {
    if (!role.isVeteran()) return;
    titles = {{.title_id = 1, .type_id = 1},
              {.title_id = 2, .type_id = 2},
              {.title_id = 1, .type_id = 3, .state = TitleWear::Unusable}};
}

namespace {

/// How many titles a role may wear at once.
int titlesWornAtOnce(const RoleRecord& record) {
    // Level 9 still has two places, level 10 has three.
    constexpr int FIRST_VIP_WITH_MORE = 10;
    return record.vip_level >= FIRST_VIP_WITH_MORE ? 3 : 2;
}

void answerTitles(Session& session, const Packet_c2s_Title_Query&) {
    session.send(Packet_S2C_Titles{session.state<TitleShelf>().titles});
}

RoleTitle* findTitle(Session& session, const TitleChoice& choice) {
    auto& titles = session.state<TitleShelf>().titles;
    const auto found = std::ranges::find_if(titles, [&](const RoleTitle& title) {
        // Both ids must match, since a title_id may recur under another type: a veteran holds
        // title 1 in types 1 and 3.
        return title.type_id == choice.type_id && title.title_id == choice.title_id;
    });
    return found == titles.end() ? nullptr : &*found;
}

void wearTitle(Session& session, const Packet_c2s_Title_Wearon& request) {
    RoleTitle* title = findTitle(session, request.title);
    // A title that is already worn fails here too, so it never reaches the check of the limit.
    if (!title || title->state != TitleWear::Owned) return session.send(Packet_s2c_Title_Wearon{TitleResult::Failed});
    const auto& titles = session.state<TitleShelf>().titles;
    // A full set is refused, not swapped: with two worn out of two, one must come off first.
    if (std::ranges::count(titles, TitleWear::Worn, &RoleTitle::state) >= titlesWornAtOnce(session.state<RoleRecord>()))
        return session.send(Packet_s2c_Title_Wearon{TitleResult::AtLimit});
    title->state = TitleWear::Worn;
    session.send(Packet_s2c_Title_Wearon{TitleResult::Done});
}

void takeOffTitle(Session& session, const Packet_c2s_Title_Takeoff& request) {
    RoleTitle* title = findTitle(session, request.title);
    const bool done = title && title->state == TitleWear::Worn;
    if (done) title->state = TitleWear::Owned;
    session.send(Packet_s2c_Title_Takeoff{done ? TitleResult::Done : TitleResult::Failed});
}

/// A costume whose time runs out is taken off and goes: the role is told the list that is left, and its power.
void expireCostumes(Session& session) {
    // Each costume query sets new timers, so several may fire for the same costume. The time is
    // checked again here: whichever comes first after the expiry drops the costume and tells the
    // role, and one that finds nothing to drop stays silent.
    if (!session.state<Wardrobe>().dropExpired()) return;
    session.send(Packet_S2C_FashionsChanged{session.state<Wardrobe>().current()});
    reportPotential(session);
}

void answerCostumes(Session& session, const Packet_C2S_FashionQuery&) {
    Wardrobe& wardrobe = session.state<Wardrobe>();
    // Dropping comes first, so that the reply lists no expired costume and no timer is set for
    // one.
    wardrobe.dropExpired();
    session.send(Packet_S2C_Fashions{wardrobe.current()});
    for (const FashionState& fashion : wardrobe.fashions) session.after(secondsLeft(fashion), expireCostumes);
}

void wearCostume(Session& session, const Packet_C2S_Fashion_Wear& request) {
    auto& wardrobe = session.state<Wardrobe>();
    FashionState* fashion = wardrobe.find(request.fashion_id);
    if (!fashion || fashion->state == FashionWear::NotOwned)
        return session.send(Packet_S2C_FashionWearResult{FashionResult::Failed});
    // Only one costume is worn at a time, so the new one replaces the old without a request to
    // take it off. The loop also resets the chosen costume if it was worn already, which is why
    // its own state is set afterwards.
    for (FashionState& other : wardrobe.fashions) {
        if (other.state == FashionWear::Worn) other.state = FashionWear::Owned;
    }
    fashion->state = FashionWear::Worn;
    session.send(Packet_S2C_FashionWearResult{FashionResult::Done});
    reportPotential(session);
}

void takeOffCostume(Session& session, const Packet_C2S_Fashion_Takeoff& request) {
    FashionState* fashion = session.state<Wardrobe>().find(request.fashion_id);
    const bool done = fashion && fashion->state == FashionWear::Worn;
    if (done) fashion->state = FashionWear::Owned;
    session.send(Packet_S2C_FashionTakeoffResult{done ? FashionResult::Done : FashionResult::Failed});
    // The power is reported even when nothing was taken off, whereas a failed wearCostume returns
    // before its report.
    reportPotential(session);
}

const Feature adornments([](Sandbox& sandbox) {
    sandbox.on(answerTitles);
    sandbox.on(wearTitle);
    sandbox.on(takeOffTitle);
    sandbox.on(answerCostumes);
    sandbox.on(wearCostume);
    sandbox.on(takeOffCostume);
});

}  // namespace
}  // namespace ink::sandbox
