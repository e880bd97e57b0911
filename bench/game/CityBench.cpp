#include <benchmark/benchmark.h>

#include "bench/Budget.h"
#include "bench/game/BenchJourney.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/screens/city/SceneLayer.h"
#include "platform/engine/Director.h"
#include "sandbox/Townsfolk.h"

namespace ink::bench {
namespace {

constexpr int FRAMES = 3000;
constexpr int OTHER_PLAYERS = SceneLayer::MAX_HERO_COUNT - 1;

/// The main city under all its bars, with as many figures as it shows, and all of them walking.
class CrowdedCity : public BenchJourney {
public:
    CrowdedCity() {
        // The sandbox sends only as many townsfolk as the main street has room for with every name in sight; a busy
        // server sends as many as the city shows, the own role after them.
        server.answer([](sandbox::Session& session, const Packet_C2S_GetScenePlayers&) {
            const std::vector<MapRoleInfo> cast = sandbox::Townsfolk::cast();
            Packet_S2C_MapRolePositions crowd;
            for (int index = 0; index < OTHER_PLAYERS; ++index) {
                MapRoleInfo player = cast[index % cast.size()];
                player.charac_id = cast.front().charac_id + index;
                crowd.pkOtherPlayers.push_back({player, static_cast<std::int16_t>(60 + 20 * index), 90});
            }
            crowd.pkOtherPlayers.push_back({sandbox::mapRoleOf(session.role()), 240, 90});
            session.send(crowd);
        });
        enterGameAsVeteran();
        // Fetches the walking animations.
        keepFiguresWalking(Rect{30, 50, 420, 70});
        settle();
        director().setDrawing(Drawing::WithoutRasterising);
    }

    double millisecondsOfWalking() {
        keepFiguresWalking(Rect{30, 50, 420, 70});
        return millisecondsOfFrame();
    }

    static std::size_t figureCount() { return FigureMap::current()->g_role_list().size(); }
};

void crowdedCity(benchmark::State& state) {
    CrowdedCity city;
    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto frame : state) {
        milliseconds.push_back(city.millisecondsOfWalking());
        state.SetIterationTime(milliseconds.back() / 1000);
    }
    budget("figures missing from the full city", static_cast<double>(SceneLayer::MAX_HERO_COUNT - city.figureCount()),
           0, "figures");
    budget("a frame of the city with 20 walking figures, 99th percentile", percentile(milliseconds, 0.99), 1, "ms");
}
BENCHMARK(crowdedCity)->Iterations(FRAMES)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink::bench
