/*
 * Times the attribute sums of a full roster of 30 heroes, without drawing frames. Setup fills the
 * sandbox server's roster and inventory before the game is entered, and each round then calls
 * getHeroPropertyByID for all heroes the client holds. The median of 200 rounds is compared with 1
 * ms.
 */
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "bench/Budget.h"
#include "bench/game/BenchJourney.h"
#include "game/state/HeroProperty.h"
#include "game/state/HeroStore.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_items.h"
#include "sandbox/Belongings.h"
#include "sandbox/Inventory.h"

namespace ink::bench {
namespace {

constexpr std::size_t HEROES = 30;
constexpr int ROUNDS = 200;
constexpr double SUMS_BUDGET_MS = 1;

/// The veteran, with every bonus that heroes gather, and a roster filled up to 30 with heroes who wear a set and
/// carry the lead hero's meridians.
class FullRoster : public BenchJourney {
public:
    FullRoster() {
        server.playerKind = sandbox::RoleKind::Veteran;
        auto& roster = server.player().state<sandbox::Roster>();
        auto& inventory = server.player().state<sandbox::Inventory>();
        // A copy, not a reference: push_back below may reallocate the roster and would leave a
        // reference to the first hero's effects dangling. The roster must already hold a hero.
        const std::vector<HeroEffect> meridians = roster.heroes.front().effects;
        for (const auto& [heroId, row] : g_heroes) {
            if (roster.heroes.size() >= HEROES) break;
            // Heroes already owned are skipped, so no id appears twice and the size counts
            // distinct additions.
            if (roster.find(heroId)) continue;
            roster.heroes.push_back({.id = heroId, .level = 40, .effects = meridians});
            // The bound is inclusive, so the earring slot gets its piece too. Setting hero_id
            // assigns the new item to this hero.
            for (int slot = 0; slot <= EARRING_EQUIP_TYPE; ++slot)
                inventory.create(sandbox::setPiece(2, slot)).hero_id = heroId;
        }
        enterGame();
        settle();
    }

    double millisecondsOfAllSums() const {
        return millisecondsOf([] {
            // DoNotOptimize keeps the compiler from dropping calls whose results are otherwise
            // unused.
            for (const OwnedHero& hero : allHeros) benchmark::DoNotOptimize(getHeroPropertyByID(hero.id));
        });
    }
};

void heroSums(benchmark::State& state) {
    FullRoster role;
    // Stops the run if the client has other than 30 heroes, for example when the table has too few
    // to fill the roster; the time would otherwise describe a different load.
    if (allHeros.size() != HEROES) throw std::logic_error("the roster is not full");
    std::vector<double> rounds;
    for ([[maybe_unused]] auto round : state) {
        rounds.push_back(role.millisecondsOfAllSums());
        state.SetIterationTime(rounds.back() / 1000);
    }
    budget("the hero window's attribute sums of 30 heroes, every bonus included, median of rounds",
           percentile(rounds, 0.5), SUMS_BUDGET_MS, "ms");
}
BENCHMARK(heroSums)->Iterations(ROUNDS)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink::bench
