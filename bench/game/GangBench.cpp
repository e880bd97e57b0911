/*
 * Times how long the members tab of a gang of 100 takes to open. One member list is encoded during
 * setup and dispatched again in each round, after the gang window has been closed and reopened. A
 * round counts as the slower of its two timed frames, since the longest single frame is what the
 * budget limits.
 */
#include <algorithm>

#include <benchmark/benchmark.h>

#include "bench/Budget.h"
#include "bench/game/BenchJourney.h"
#include "game/protocol/Dispatch.h"
#include "game/screens/gang/GangLayer.h"
#include "game/screens/gang/GangMembersPage.h"
#include "game/toolkit/Scenes.h"
#include "platform/engine/Director.h"

namespace ink::bench {
namespace {

constexpr int MEMBERS = 100;
constexpr int ROUNDS = 40;
constexpr double FRAME_BUDGET_MS = 16;

/// The whole member list of a gang of 100, in one page.
Packet_S2C_Gang_Seg_MemberInfo hundredMembers() {
    Packet_S2C_Gang_Seg_MemberInfo page;
    // Offset 0 together with is_end makes this one packet the complete list.
    page.header = {.is_end = 1, .offset = 0};
    page.rows.push_back({.charac_id = g_leadHero.roleid, .name = g_leadHero.rolename, .position = 1, .isonline = 1});
    // The own role already fills one row, so ids run from 1 to 99. For id 30 the row has level 60,
    // contribution 1110 % 997 = 113, fightable 54,000, a logout_time of two days in seconds, and
    // is online.
    for (int id = 1; std::ssize(page.rows) < MEMBERS; ++id) {
        const int level = 30 + id % 50;
        page.rows.push_back({.charac_id = 20'000 + id,
                             .name = "成员" + std::to_string(id),
                             .position = GANG_POSITION_COMMON,
                             .level = level,
                             .contribution = id * 37 % 997,
                             .fightable = level * 900,
                             .logout_time = id % 7 * 86'400,
                             .isonline = static_cast<std::int8_t>(id % 3 == 0)});
    }
    return page;
}

/// The veteran chairs his gang, and has opened its members tab once.
class FullGang : public BenchJourney {
public:
    FullGang() {
        enterGameAsVeteran();
        // Encoded once, after entering, because the first row reads g_leadHero. Building the list
        // thus stays out of the timed frames.
        list = encode(hundredMembers());
        GangLayer::show(GangTab::TAG_CHENGYUAN);
        waitFor<GangMembersPage>();
        settle();
        director().setDrawing(Drawing::WithoutRasterising);
    }

    /// The longer of the frame that opens the tab and the one in which its list arrives and is drawn.
    double millisecondsToOpen() {
        // Closing and the step after it are not timed, so a round starts without the old window
        // and measures just the opening.
        closeScreen<GangLayer>();
        director().step();
        const double opening = millisecondsOfFrame([] { GangLayer::show(GangTab::TAG_CHENGYUAN); });
        const double listing = millisecondsOfFrame([this] { s2c_dispatch_all.dispatch(list); });
        // The two are not added: 9 ms and 12 ms count as 12, which fits a 16 ms frame.
        return std::max(opening, listing);
    }

private:
    ProtocolPacket list;
};

void fullGang(benchmark::State& state) {
    FullGang gang;
    std::vector<double> opening;
    for ([[maybe_unused]] auto round : state) {
        opening.push_back(gang.millisecondsToOpen());
        state.SetIterationTime(opening.back() / 1000);
    }
    // Of 40 rounds, about four may be slower than this value.
    budget("opening the members tab of a gang of 100, longest frame, 90th percentile", percentile(opening, 0.9),
           FRAME_BUDGET_MS, "ms");
}
BENCHMARK(fullGang)->Iterations(ROUNDS)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink::bench
