/*
 * Measures the treasure war's battlefield with 200 players on it. The journey writes the war's
 * state and a snapshot of the field by hand, opens the screen and lets the players walk for a
 * while before the timing starts. The benchmark then times 2,000 frames that each bring two move
 * notices, and afterwards a burst of 1,000 notices over 60 frames. The notices go straight to the
 * dispatcher, so no connection takes part in the figures.
 */
#include <benchmark/benchmark.h>

#include "bench/Budget.h"
#include "bench/game/BenchJourney.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/screens/battlefield/BattlefieldLayer.h"
#include "game/state/GangWarStore.h"
#include "game/state/RoleStore.h"
#include "platform/engine/Director.h"

namespace ink::bench {
namespace {

constexpr int FRAMES = 2000;
constexpr int PLAYERS = 200;
constexpr std::int64_t FIRST_PLAYER = 7'000'000;
/// The treasure whose guards stand on the field.
constexpr int TREASURE = 3;
constexpr int BURST = 1000;
constexpr int BURST_FRAMES = 60;

// The snapshot and the move notices hold 16-bit coordinates; the bounds used here, up to 2065, fit
// well within them.
std::int16_t randomUnit(int least, int most) {
    return static_cast<std::int16_t>(randomInt(least, most));
}

/// The treasure war's field, ready, with 200 of the gang's players on it.
class CrowdedField : public BenchJourney {
public:
    CrowdedField() {
        enterGameAsVeteran();
        // Starts from an empty record, so that nothing from entering the game remains, and is
        // filled before the screen opens.
        g_treasureWarInfo = TreasureWarInfo{};
        g_treasureWarInfo->state = WAR_FIGHTING;
        g_treasureWarInfo->apply_id = TREASURE;
        SingleFieldSnapshot field{.state = WAR_FIGHTING, .count_down = 1800};
        for (int index = 0; index < PLAYERS; ++index) {
            // Index 0 is the veteran, with the real id, name and hero. The others get the ids
            // 7,000,001 to 7,000,199.
            const bool own = index == 0;
            field.player.push_back({.role_id = own ? g_leadHero.roleid : FIRST_PLAYER + index,
                                    .name = own ? g_leadHero.rolename : "p" + std::to_string(index),
                                    .hero_id = own ? g_leadHero.hero_id : 100001 + index % 3,
                                    .x = randomUnit(1, 2065),
                                    .y = randomUnit(460, 705),
                                    .hpPercent = 100,
                                    .leave_times = 3});
        }
        // The six guards stand in a column at x 2200, right of where the players are placed, from
        // y 500 to 650 in steps of 30.
        for (int npc = 1; npc <= 6; ++npc)
            field.npc.push_back({.npc_id = npc, .x = 2200, .y = static_cast<std::int16_t>(470 + 30 * npc)});
        BattlefieldLayer::show(FieldWar::Treasure, field);
        settle();
        // Fetches the walking animations.
        walkEveryone(PLAYERS);
        // The times are thrown away. This helper is used because it also carries the traffic
        // between frames, which brings the files that the walk asks for.
        for (int frame = 0; frame < 120; ++frame) millisecondsOfFrame();
        director().setDrawing(Drawing::WithoutRasterising);
    }

    /// The server's notices that send that many players off to random points of the field.
    static void walkEveryone(int count) {
        for (int index = 0; index < count; ++index) {
            // The 1 skips index 0, whose figure goes by the veteran's own id, and the 2 keeps the
            // highest id at 7,000,199. The same player may be drawn more than once.
            const std::int64_t id = FIRST_PLAYER + 1 + randomInt(0, PLAYERS - 2);
            s2c_dispatch_all.deliver(Packet_S2C_MapRoleMove{.charac_id = id,
                                                            .src_x = randomUnit(1, 2065),
                                                            .src_y = randomUnit(460, 705),
                                                            .dst_x = randomUnit(1, 2065),
                                                            .dst_y = randomUnit(460, 705)});
        }
    }

    // Needs a map on show, as the current one is used unchecked.
    static std::size_t figureCount() { return FigureMap::current()->g_role_list().size(); }
};

void crowdedField(benchmark::State& state) {
    CrowdedField field;
    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto frame : state) {
        // Two notices a frame make 4,000 over the run, about 20 for each of the 199 others, so
        // that the field stays in motion.
        milliseconds.push_back(millisecondsOfFrame([] { CrowdedField::walkEveryone(2); }));
        state.SetIterationTime(milliseconds.back() / 1000);
    }
    // Guards the timing below: a field that had lost figures would look faster than it is.
    budget("players missing from the battlefield", static_cast<double>(PLAYERS - field.figureCount()), 0, "figures");
    budget("a frame of the battlefield with 200 walking players, 99th percentile", percentile(milliseconds, 0.99), 1,
           "ms");

    // A thousand position notices within one second, spread over its frames.
    double longest = 0;
    for (int frame = 0; frame < BURST_FRAMES; ++frame) {
        // Spreads the remainder over the first frames: 1000 / 60 is 16 with 40 left over, so 40
        // frames take 17 and 20 take 16, which makes 1,000.
        const int share = BURST / BURST_FRAMES + (frame < BURST % BURST_FRAMES ? 1 : 0);
        // The maximum and not a percentile, so that a single slow frame is enough to miss the
        // budget.
        longest = std::max(longest, millisecondsOfFrame([share] { CrowdedField::walkEveryone(share); }));
    }
    budget("the longest frame of a burst of 1,000 position notices in a second", longest, 16, "ms");
}
BENCHMARK(crowdedField)->Iterations(FRAMES)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink::bench
