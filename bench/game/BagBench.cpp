/*
 * Times opening the hero and bag screen with 500 items, and turning a page in it. The journey
 * fills the sandbox's bag before it enters the game, then visits each page once, so that
 * first-time work is over before the timing. Each round reopens the screen and turns a page in the
 * pager that this opening brought, so the two calls belong in that order.
 */
#include <benchmark/benchmark.h>

#include "bench/Budget.h"
#include "bench/game/BenchJourney.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/toolkit/ItemPager.h"
#include "game/toolkit/Scenes.h"
#include "platform/engine/Director.h"
#include "sandbox/Inventory.h"

namespace ink::bench {
namespace {

constexpr std::size_t ITEMS = 500;
constexpr int ROUNDS = 60;
constexpr double FRAME_BUDGET_MS = 16;

/// A veteran whose bag is filled up with equipment, and who has looked at every page of it once.
class FullBag : public BenchJourney {
public:
    FullBag() {
        server.playerKind = sandbox::RoleKind::Veteran;
        auto& inventory = server.player().state<sandbox::Inventory>();
        // The loop counts the items held and not those it made, so what the player already owns is
        // part of the 500. Piece 8 gets 402000 + 20 + 1 = 402021.
        for (int piece = 0; inventory.items.size() < ITEMS; ++piece)
            inventory.create(402000 + piece % 6 * 10 + piece % 7);
        enterGame();

        open();
        for (int page = 0; page < pager().pageCount(); ++page) {
            pager().showPage(page);
            settle();
        }
        director().setDrawing(Drawing::WithoutRasterising);
    }

    /// Each figure includes the frame that shows the result.
    double millisecondsToOpen() {
        // Closing gets a frame of its own, untimed, so that the figure covers the opening alone.
        closeScreen<BaseLayer>();
        director().step();
        return millisecondsOfFrame(open);
    }

    /// Far enough that the page has to be built.
    double millisecondsToTurnTo(int page) {
        ItemPager& pages = pager();
        // Skips the first two pages: with ten pages the targets run from 2 to 9 and start over.
        // The bag must fill at least three pages, or the modulus is not positive.
        return millisecondsOfFrame([&] { pages.showPage(2 + page % (pages.pageCount() - 2), 0.15); });
    }

private:
    static void open() { BaseLayer::show(Page::GeneralInfo); }
    ItemPager& pager() { return waitFor<ItemPager>(); }
};

void fullBag(benchmark::State& state) {
    FullBag bag;
    std::vector<double> opening, turning;
    for ([[maybe_unused]] auto round : state) {
        opening.push_back(bag.millisecondsToOpen());
        turning.push_back(bag.millisecondsToTurnTo(static_cast<int>(turning.size())));
        state.SetIterationTime((opening.back() + turning.back()) / 1000);
    }
    budget("opening the hero and bag screen with 500 items, 90th percentile", percentile(opening, 0.9), FRAME_BUDGET_MS,
           "ms");
    budget("turning a page of that bag, 90th percentile", percentile(turning, 0.9), FRAME_BUDGET_MS, "ms");
}
BENCHMARK(fullBag)->Iterations(ROUNDS)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink::bench
