#include <benchmark/benchmark.h>

#include "bench/Budget.h"
#include "bench/game/BenchJourney.h"
#include "game/formulas/bookHouse.h"
#include "game/screens/bookhouse/BookshouseLayer.h"
#include "game/screens/bookhouse/DiveBookshouseLayer.h"
#include "game/screens/bookhouse/DiveGuardian.h"
#include "game/state/BookHouseStore.h"
#include "platform/engine/Director.h"

namespace ink::bench {
namespace {

constexpr int FRAMES = 3000;

/// A dive into the highest house open to the veteran, with auto-fight off so that every guardian stands and keeps
/// walking about its circle while the hero walks across the house.
class WalkingGuardians : public BenchJourney {
public:
    WalkingGuardians() {
        enterGameAsVeteran();
        BookshouseLayer::show();
        BookshouseLayer& lobby = waitFor<BookshouseLayer>();
        waitWhileBusy();
        tap(lobby.diveButton());
        waitWhileBusy();
        dive = waitFor<DiveBookshouseLayer>();
        tapAt({240, 160});
        waitWhileBusy();
        tap(dive->autoFightBox());
        heroGoal = dive->ownAvatar()->position();
        dive->ownAvatar()->stand();
        // Every pose has been fetched before the figures are measured.
        for (int second = 0; second < 3; ++second) {
            keepWalking();
            advance(1);
        }
        director().setDrawing(Drawing::WithoutRasterising);
    }

    double millisecondsOfWalking() {
        keepWalking();
        return millisecondsOfFrame();
    }

    std::size_t guardians() const { return dive->guardians().size(); }
    std::size_t houseGuardians() const { return findBookFloor(dive->houseId)->kAreas.size(); }

private:
    /// Sends each guardian that stands still off to a new spot of its circle, and the hero to and fro.
    void keepWalking() {
        const BookHouseFloor& house = *findBookFloor(dive->houseId);
        for (const auto& [area, guardian] : dive->guardians()) {
            if (guardian->isWandering()) continue;
            const MapSpot spot = roamingSpot(house.kAreas.at(area));
            guardian->wanderTo(MapGeometry{}.pointToMobile({spot.x, spot.y}));
        }
        MapAvatar* hero = dive->ownAvatar();
        if (hero && !hero->isWalking()) {
            heroGoal = {SCREEN.width - heroGoal.x, heroGoal.y};
            hero->walkTo(heroGoal, (heroGoal - hero->position()).length() / 290);
        }
    }

    Handle<DiveBookshouseLayer> dive;
    Point heroGoal;
};

void walkingGuardians(benchmark::State& state) {
    WalkingGuardians dive;
    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto frame : state) {
        milliseconds.push_back(dive.millisecondsOfWalking());
        state.SetIterationTime(milliseconds.back() / 1000);
    }
    budget("guardians missing from the book-house dive",
           static_cast<double>(dive.houseGuardians()) - static_cast<double>(dive.guardians()), 0, "guardians");
    budget("a frame's logic of a book-house dive with every guardian walking, 99th percentile",
           percentile(milliseconds, 0.99), 1, "ms");
}
BENCHMARK(walkingGuardians)->Iterations(FRAMES)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink::bench
