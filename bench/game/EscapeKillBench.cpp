/*
 * Measures how long frames of the escape-kill map take while notices move 100 players about and
 * start fights. The constructor opens the map and runs the first walks, fight and frames ahead of
 * the timing. The loop then delivers new notices inside each timed frame, reports the milliseconds
 * to Google Benchmark as manual time, and keeps them for the percentile at the end.
 */
#include <benchmark/benchmark.h>

#include "bench/Budget.h"
#include "bench/game/BenchJourney.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_escapekill.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/screens/mapevents/EscapeKillLayer.h"
#include "game/state/RoleStore.h"
#include "game/state/TimedEvents.h"
#include "platform/engine/Director.h"

namespace ink::bench {
namespace {

constexpr int FRAMES = 2000;
constexpr int PLAYERS = 100;
// Index 0 is the own role, so the others get 8,000,001 to 8,000,099 and 8,000,000 itself stays
// unused.
constexpr std::int64_t FIRST_PLAYER = 8'000'000;

std::int16_t randomUnit(int least, int most) {
    return static_cast<std::int16_t>(randomInt(least, most));
}

/// The escape kill's map while the fight runs, full: 100 players, who walk and fight as the notices say.
class CrowdedEscape : public BenchJourney {
public:
    CrowdedEscape() {
        enterGameAsVeteran();
        // Set before the layer opens; its 600 matches the count_down in the join result below.
        g_escapeKill = EventCountdown{.state = ESCAPE_KILL_RUNNING, .count_down = Countdown::startingNow(600)};
        Packet_S2C_EscapeKillJoinResult joined{.scene_id = 3, .count_down = 600};
        for (int index = 0; index < PLAYERS; ++index) {
            joined.player.push_back({.role_id = index == 0 ? g_leadHero.roleid : FIRST_PLAYER + index,
                                     .x = randomUnit(50, 1880),
                                     .y = randomUnit(390, 760),
                                     .hp_percent = 100});
        }
        EscapeKillLayer::show(joined);
        settle();
        // Fetches the animations of walking and striking.
        walkSome(PLAYERS);
        fightOnce();
        settle();
        // The loser lies down once the strike has played.
        for (int frame = 0; frame < 60; ++frame) millisecondsOfFrame();
        settle();
        for (int frame = 0; frame < 120; ++frame) millisecondsOfFrame();
        // Comes after the warm-up frames, so the whole measured loop runs in this mode.
        director().setDrawing(Drawing::WithoutRasterising);
    }

    // Starts at index 1 and spans the 99 ids handed out in the constructor, so the own role is not
    // drawn for a walk or a fight.
    static std::int64_t anyone() { return FIRST_PLAYER + 1 + randomInt(0, PLAYERS - 2); }

    static void walkSome(int count) {
        for (int index = 0; index < count; ++index) {
            s2c_dispatch_all.deliver(Packet_S2C_MapRoleMove{.charac_id = anyone(),
                                                            .src_x = randomUnit(50, 1880),
                                                            .src_y = randomUnit(390, 760),
                                                            .dst_x = randomUnit(50, 1880),
                                                            .dst_y = randomUnit(390, 760)});
        }
    }

    /// A fight between two players that leaves both standing, so the map stays full.
    static void fightOnce() {
        const auto side = [](std::int64_t id) {
            return EscapeFighter{
                .id = id, .name = "p", .x = randomUnit(50, 1880), .y = randomUnit(390, 760), .life_percent = 50};
        };
        s2c_dispatch_all.deliver(Packet_S2C_EscapeKillFightNtf{
            .atker = side(anyone()), .target = side(anyone()), .pk_result = EscapePkResult::AttackerWon});
    }

    // Asks the current map, so the layer must still be open when the loop has ended.
    static std::size_t figureCount() { return FigureMap::current()->g_role_list().size(); }
};

void crowdedEscape(benchmark::State& state) {
    CrowdedEscape map;
    std::vector<double> milliseconds;
    int frame = 0;
    for ([[maybe_unused]] auto each : state) {
        // The count is raised first, so frames 10, 20 and so on up to 2000 carry a fight: 200
        // fights beside 4000 walks.
        const bool fights = ++frame % 10 == 0;
        milliseconds.push_back(millisecondsOfFrame([fights] {
            CrowdedEscape::walkSome(2);
            if (fights) CrowdedEscape::fightOnce();
        }));
        // SetIterationTime takes seconds: 0.8 ms is passed as 0.0008.
        state.SetIterationTime(milliseconds.back() / 1000);
    }
    // Tells whether the timing was taken on a full map: 97 figures left would give 3 against a
    // limit of 0.
    budget("players missing from the escape-kill map", static_cast<double>(PLAYERS - map.figureCount()), 0, "figures");
    budget("a frame of the escape-kill map with 100 players, 99th percentile", percentile(milliseconds, 0.99), 1, "ms");
}
// The fixed iteration count gives the percentile 2000 samples, of which about 20 may lie above it.
BENCHMARK(crowdedEscape)->Iterations(FRAMES)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink::bench
