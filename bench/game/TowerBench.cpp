/*
 * Holds two measurements of the tower. The first fills a floor with 30 other players through login
 * notices, keeps them walking and times 3000 frames one by one. The second opens the hang-up panel
 * and delivers 100 reward notices, each inside its own timed frame, and keeps the longest. Both
 * enter the game and load the tower in their constructors, outside the measured time.
 */
#include <algorithm>

#include <benchmark/benchmark.h>

#include "bench/Budget.h"
#include "bench/game/BenchJourney.h"
#include "game/protocol/protocol_s2c_tower.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/tower/TowerHangUpLayer.h"
#include "game/screens/tower/TowerLayer.h"
#include "platform/engine/Director.h"
#include "sandbox/Townsfolk.h"

namespace ink::bench {
namespace {

constexpr int FRAMES = 3000;
constexpr int OTHER_PLAYERS = 30;
constexpr int SWEPT_FLOORS = 100;

/// A floor of the tower with thirty other players, all of them walking.
class CrowdedFloor : public BenchJourney {
public:
    CrowdedFloor() {
        enterGameAsVeteran();
        TowerLayer::loadTower();
        waitFor<TowerLayer>();
        settle();
        const std::vector<MapRoleInfo> cast = sandbox::Townsfolk::cast();
        // The cast supplies looks and names and is repeated when it has fewer than 30 members. The
        // ids count up from 8'000'000'000, so that repeated members still arrive as different
        // players. They stand 35 apart, from x 100 to x 1115.
        for (int index = 0; index < OTHER_PLAYERS; ++index) {
            const MapRoleInfo& player = cast[static_cast<std::size_t>(index) % cast.size()];
            push(Packet_S2C_TowerFloorLoginNtf{.flag = FloorWay::Up,
                                               .charac_id = 8'000'000'000 + index,
                                               .hero_id = player.hero_id,
                                               .x = static_cast<std::int16_t>(100 + 35 * index),
                                               .y = 500,
                                               .name = player.name,
                                               .suit_effect = -1});
        }
        advance(2);
        keepFiguresWalking(Rect{40, 60, 380, 120});
        settle();
        director().setDrawing(Drawing::WithoutRasterising);
    }

    double millisecondsOfWalking() {
        // Renewed before each frame and outside the clock, so that the timed frame meets walking
        // figures and the cost of sending them off stays out of the figure.
        keepFiguresWalking(Rect{40, 60, 380, 120});
        return millisecondsOfFrame();
    }
};

void crowdedFloor(benchmark::State& state) {
    CrowdedFloor floor;
    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto frame : state) {
        milliseconds.push_back(floor.millisecondsOfWalking());
        state.SetIterationTime(milliseconds.back() / 1000);
    }
    // Checks that the measured floor was really full: 31 figures are expected, the 30 others and
    // the veteran. With 29 shown the result is 2, and a surplus counts as 0 and not as a negative
    // number.
    const auto shown = static_cast<double>(FigureMap::current()->g_role_list().size());
    budget("players missing from the crowded tower floor", std::max(0.0, OTHER_PLAYERS + 1 - shown), 0, "players");
    // With 3000 frames, the 99th percentile leaves room for about 30 slow ones.
    budget("a frame of a tower floor with 30 walking players, 99th percentile", percentile(milliseconds, 0.99), 1,
           "ms");
}
BENCHMARK(crowdedFloor)->Iterations(FRAMES)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The hang-up panel of a tower floor, which takes in the rewards of a hundred swept floors, one notice a frame.
class SweptFloors : public BenchJourney {
public:
    SweptFloors() {
        enterGameAsVeteran();
        TowerLayer::loadTower();
        waitFor<TowerLayer>();
        settle();
        TowerHangUpLayer::show();
        settle();
    }

    static double longestFrame() {
        double longest = 0;
        for (int floor = 0; floor < SWEPT_FLOORS; ++floor) {
            const Packet_S2C_TowerHangUpAccumulateReward notice{
                .cur_floor_id = FloorId{static_cast<std::int16_t>(floor)},
                .money = 500,
                .exp = 40,
                .item = {{400241, 1, 0}}};
            // The delivery runs inside the timed frame, so handling the notice and showing its
            // result count together.
            longest = std::max(longest, millisecondsOfFrame([&] { s2c_dispatch_all.deliver(notice); }));
        }
        return longest;
    }
};

void sweptFloors(benchmark::State& state) {
    // The object is needed for its constructor, which opens the panel that the static
    // `longestFrame` feeds.
    SweptFloors panel;
    double longest = 0;
    for ([[maybe_unused]] auto round : state) {
        longest = SweptFloors::longestFrame();
        state.SetIterationTime(longest / 1000);
    }
    budget("the longest frame of a hang-up's rewards of 100 floors", longest, 16, "ms");
}
BENCHMARK(sweptFloors)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink::bench
