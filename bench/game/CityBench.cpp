#include <benchmark/benchmark.h>

#include "bench/Budget.h"
#include "bench/game/BenchJourney.h"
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
        const std::vector<MapRoleInfo> cast = sandbox::Townsfolk::cast();
        for (int index = 0; index < OTHER_PLAYERS; ++index) {
            MapRoleInfo player = cast[index % cast.size()];
            player.charac_id = cast.front().charac_id + index;
            server.state<sandbox::Townsfolk>().players.push_back(player);
        }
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
