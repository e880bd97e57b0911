/*
 * Measures how long the mall takes to open and to turn a page when its gold tab holds 200 goods.
 * The packaged market table is lengthened and written under the cache path, the loaded table is
 * dropped, and each page is visited once before the measuring begins. A round then opens the mall
 * afresh and turns one page. The longer of the two frames goes into the percentile, their sum into
 * the time that the benchmark library reports.
 */
#include <filesystem>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/Budget.h"
#include "bench/game/BenchJourney.h"
#include "game/formulas/shops.h"
#include "game/screens/shops/MarketLayer.h"
#include "game/tables/TableFolders.h"
#include "game/tables/xml_market.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Files.h"
#include "platform/base/TableText.h"
#include "platform/engine/Director.h"
#include "platform/shell/Folders.h"

namespace ink::bench {
namespace {

constexpr int GOODS = 200;
constexpr int ROUNDS = 40;
constexpr double FRAME_BUDGET_MS = 16;

/// Repeats the goods of the mall's gold tab until it has `count`, as an update of the rules would bring them.
void stockTheMall(int count) {
    const std::string file = fmt::format("xml_market{}", TABLE_MODULE_EXTENSION);
    TableModule module = readTableModule(readFile(packagedTables("zh") / file).value(), "xml_market");
    for (NamedTable& named : module) {
        if (named.name != "g_market") continue;
        TableValue gold = named.table["goldMarket"];
        TableValue goods = gold["item"];
        const std::vector<TablePair> samples = goods.pairs();
        // Positions count from 1 and the samples repeat in order: with 12 samples, positions 13
        // and 25 both take samples[0]. A list that already has `count` goods stays as it is.
        for (std::int64_t position = std::ssize(samples) + 1; position <= count; ++position)
            goods.set(position, samples[(position - 1) % samples.size()].value);
        gold.set("item", goods);
        named.table.set("goldMarket", gold);
    }
    const std::filesystem::path folder = cachePath() / "XML_DATA";
    std::filesystem::create_directories(folder);
    writeFile(folder / file, writeTableModule(module));
    // Without this, a table already loaded while entering the game would stay in use with the
    // packaged goods.
    g_market.unload();
}

/// A veteran in the city with a mall of 200 goods, each of whose pages he has looked at once.
class FullMall : public BenchJourney {
public:
    FullMall() {
        server.playerKind = sandbox::RoleKind::Veteran;
        enterGame();
        stockTheMall(GOODS);
        MarketLayer& mall = open();
        // What a page costs only at its first showing falls here and not into the measured rounds.
        for (int page = 1; page <= pages(); ++page) {
            mall.turnTo(page);
            settle();
        }
        director().setDrawing(Drawing::WithoutRasterising);
    }

    static int pages() { return marketPageCount(g_market->goldMarket); }

    /// Each figure includes the frame that shows the result.
    double millisecondsToOpen() {
        // The closing gets a frame of its own, so that the measured frame holds the opening alone.
        closeScreen<MarketLayer>();
        director().step();
        return millisecondsOfFrame([] { MarketLayer::show(); });
    }

    double millisecondsToTurnTo(int page) {
        MarketLayer& mall = waitFor<MarketLayer>();
        return millisecondsOfFrame([&] { mall.turnTo(page); });
    }

private:
    MarketLayer& open() {
        MarketLayer::show();
        return waitFor<MarketLayer>();
    }
};

void fullMall(benchmark::State& state) {
    FullMall mall;
    if (FullMall::pages() * MARKET_PAGE_SIZE < GOODS) state.SkipWithError("the mall was not stocked");
    std::vector<double> longest;
    for ([[maybe_unused]] auto round : state) {
        const double opening = mall.millisecondsToOpen();
        // `longest` has one entry per finished round, so the target runs from page 2 to the last
        // and starts over: with 5 pages it goes 2, 3, 4, 5, 2.
        const double turning =
            mall.millisecondsToTurnTo(2 + static_cast<int>(longest.size()) % (FullMall::pages() - 1));
        longest.push_back(std::max(opening, turning));
        state.SetIterationTime((opening + turning) / 1000);
    }
    budget("opening the mall with 200 goods and turning a page, longest frame, 90th percentile",
           percentile(longest, 0.9), FRAME_BUDGET_MS, "ms");
}
BENCHMARK(fullMall)->Iterations(ROUNDS)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink::bench
