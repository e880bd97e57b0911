#include <benchmark/benchmark.h>

#include "bench/Budget.h"
#include "bench/game/BenchJourney.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_driftwar.h"
#include "game/screens/drift/DriftFightLayer.h"
#include "game/state/DriftStore.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/Scenes.h"
#include "platform/engine/Director.h"

namespace ink::bench {
namespace {

constexpr int FRAMES = 2000;
/// Figures on the raft: the team and the rest bandits.
constexpr int FIGURES = 100;
constexpr int TEAM = 3;
constexpr std::int64_t FIRST_MATE = 8'000'000;

std::int16_t randomUnit(int least, int most) {
    return static_cast<std::int16_t>(randomInt(least, most));
}

/// A raft under way with its team and 97 bandits, each bandit sent somewhere new now and then.
class CrowdedRaft : public BenchJourney {
public:
    CrowdedRaft() {
        enterGameAsVeteran();
        DriftRun run{.started = true};
        for (int index = 0; index < TEAM; ++index) {
            DriftTeamMember member = index == 0 ? ownDriftMember()
                                                : DriftTeamMember{.role_id = FIRST_MATE + index,
                                                                  .hero_id = 100001 + index,
                                                                  .name = "m" + std::to_string(index)};
            run.members.push_back({.member = member, .x = randomUnit(320, 960), .y = randomUnit(520, 660)});
        }
        for (int npc = 1; npc <= FIGURES - TEAM; ++npc) {
            const auto x = randomUnit(320, 960), y = randomUnit(520, 660);
            run.monsters[npc] = {.npc_id = npc, .model_id = 10101 + npc % 3, .x = x, .y = y, .dstX = x, .dstY = y};
        }
        driftRun = std::move(run);
        openAsScene<DriftFightLayer>();
        settle();
        // Fetches the walking animations.
        moveSome(FIGURES);
        settle();
        for (int frame = 0; frame < 120; ++frame) millisecondsOfFrame([] { moveSome(5); });
        director().setDrawing(Drawing::WithoutRasterising);
    }

    /// The server's notice that sends that many bandits to new places on the raft.
    static void moveSome(int count) {
        Packet_S2C_DriftWarNpcMoveNtf moves;
        for (int index = 0; index < count; ++index) {
            moves.npcs.push_back({randomInt(1, FIGURES - TEAM), randomUnit(320, 960), randomUnit(520, 660)});
        }
        s2c_dispatch_all.deliver(moves);
    }
};

void crowdedRaft(benchmark::State& state) {
    CrowdedRaft raft;
    std::vector<double> milliseconds;
    int frame = 0;
    for ([[maybe_unused]] auto each : state) {
        // A move notice every sixth frame, as the server sends them a few times a second.
        milliseconds.push_back(millisecondsOfFrame([&] {
            if (++frame % 6 == 0) CrowdedRaft::moveSome(10);
        }));
        state.SetIterationTime(milliseconds.back() / 1000);
    }
    budget("a frame's logic of the raft with 100 figures, 99th percentile", percentile(milliseconds, 0.99), 1, "ms");
}
BENCHMARK(crowdedRaft)->Iterations(FRAMES)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink::bench
