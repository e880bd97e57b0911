#include <cmath>
#include <map>

#include "game/protocol/protocol_s2c.h"
#include "game/protocol/protocol_s2c_arena.h"
#include "game/protocol/protocol_s2c_refresh.h"
#include "platform/base/Clock.h"
#include "sandbox/Belongings.h"
#include "sandbox/DailyRefresh.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr double HOUR = 3600, DAY = 24 * HOUR;
/// The hours of the day, by the server's clock, at which the daily counters start again: the early one refreshes the
/// ladder and the hall, the afternoon one the ladder alone.
constexpr double EARLY_REFRESH = 4 * HOUR, AFTERNOON_REFRESH = 16 * HOUR;
/// The stamina that the early refresh gives, spent before the role's own; what was left of the last day's goes.
constexpr std::int16_t FREE_STAMINA_A_DAY = 20;

/// The seconds from `now` to the next refresh point, and whether it is the early one.
std::pair<double, bool> nextRefresh(double now) {
    const double intoDay = now - std::floor(now / DAY) * DAY;
    if (intoDay < EARLY_REFRESH) return {EARLY_REFRESH - intoDay, true};
    if (intoDay < AFTERNOON_REFRESH) return {AFTERNOON_REFRESH - intoDay, false};
    return {DAY - intoDay + EARLY_REFRESH, true};
}

void refresh(Sandbox& sandbox, bool early) {
    struct Day {
        int fights{}, draws{};
        ArenaDay arena;
    };
    // A role that two clients play starts its day once, and both are told the same.
    std::map<Role*, Day> started;
    sandbox.forEachSession([&](Session& session) {
        Role& role = session.role();
        if (!started.contains(&role)) {
            started[&role] = {startBossDay(role), early ? startHallDay(role) : 0,
                              early ? startArenaDay(role) : ArenaDay{}};
            if (early) {
                role.state<RoleRecord>().free_stamina = FREE_STAMINA_A_DAY;
                startWelfareDay(role);
                startFundDay(role);
            }
        }
        const Day& day = started.at(&role);
        if (!early) return session.send(Packet_S2C_DailyUpdateNtfOn16{day.fights});
        session.send(Packet_S2C_DailyUpdateNtfOn4{day.fights, static_cast<std::uint8_t>(day.draws)});
        if (day.arena.grantedTotal) session.send(Packet_S2C_ArenaRankRewardForceRevNtf{*day.arena.grantedTotal});
        session.send(Packet_S2C_ArenaRankRewardRevNtf{day.arena.reward});
        session.send(Packet_S2C_RoleFreeStaminaNtf{FREE_STAMINA_A_DAY});
    });
}

void scheduleRefresh(Sandbox& sandbox) {
    const auto [wait, early] = nextRefresh(Clock::now());
    sandbox.after(wait, [&sandbox, early] {
        refresh(sandbox, early);
        scheduleRefresh(sandbox);
    });
}

const Feature dailyRefresh([](Sandbox& sandbox) { scheduleRefresh(sandbox); });

}  // namespace
}  // namespace ink::sandbox
