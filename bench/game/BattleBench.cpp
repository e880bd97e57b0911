/*
 * Measures the frames of a full fight and the parsing of a long report. Both start from a sandbox
 * fight whose free positions are filled and whose steps are scripted anew. One benchmark plays it
 * through once, replays it and times each frame until the result popup opens; the other writes the
 * report to bytes and parses them 500 times.
 */
#include <benchmark/benchmark.h>

#include "bench/Budget.h"
#include "bench/game/BenchJourney.h"
#include "game/screens/battle/ResultPopup.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "platform/engine/Director.h"
#include "sandbox/FightScript.h"
#include "sandbox/Fights.h"

namespace ink::bench {
namespace {

constexpr int FIRST_TAVERN_HERO = 100005;
constexpr int PARSES = 500;

/// Nine against nine, each side with its pet and its god weapon.
class FullFight : public BenchJourney {
public:
    FullFight() { enterGameAsVeteran(); }

    // The order matters: the steps are scripted last, because those that came with the fight were
    // made for the smaller line-up.
    SingleReport script(int rounds) {
        SingleReport report = sandbox::scriptFight(server.player(), {.rival = sandbox::Rival{.name = "Rival"}});
        for (const int position : positionsIn(~0U)) {
            const PKHero extra{.hero_id = FIRST_TAVERN_HERO + position % 16, .life = 9000, .max_life = 9000};
            // Leaves the heroes who already hold a position as they are and fills only the gaps.
            // Position 3, if free, gets hero 100005 + 3 = 100008.
            report.pk_hero.try_emplace(position, extra);
        }
        report.steps.clear();
        sandbox::scriptSteps(report, rounds);
        return report;
    }

    /// Watches the fight once, which fetches its art, and starts it again.
    void rehearse(const SingleReport& report) {
        SingleBattleLayer::playReport({.id = sandbox::recordReport(server, report)});
        // The replay button is tapped only once the result is up, so the first showing has to run
        // to its end.
        waitFor<ResultPopup>(600);
        tap("battle.label.replayReport");
        director().setDrawing(Drawing::WithoutRasterising);
    }

    // A BattleViewer must be open, since the result of the search is used unchecked.
    static bool isOver() { return findOpen<BattleViewer>()->findChild<ResultPopup>() != nullptr; }
};

void fightFrames(benchmark::State& state) {
    FullFight fight;
    fight.rehearse(fight.script(3));
    std::vector<double> frames;
    for ([[maybe_unused]] auto once : state) {
        // The single iteration covers the whole replay, so the number of samples is the length of
        // the fight in frames.
        while (!FullFight::isOver()) {
            frames.push_back(millisecondsOfFrame());
        }
    }
    budget("a frame of a fight of 18 with effects, 99th percentile", percentile(frames, 0.99), 1, "ms");
}
BENCHMARK(fightFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

void reportParsing(benchmark::State& state) {
    constexpr int ROUNDS = 30;
    // Planned to last longer, so that hardly anyone falls within the thirty rounds.
    SingleReport report = FullFight().script(4 * ROUNDS);
    // Of the 120 rounds planned, the steps after round 30 are dropped before the report is
    // written.
    std::erase_if(report.steps, [](const PKProcessHead& step) { return step.round > ROUNDS; });
    const std::string body = writeReport(report);

    std::vector<double> parses;
    for ([[maybe_unused]] auto once : state) {
        // The time includes building the packet from the body. DoNotOptimize keeps the compiler
        // from dropping a result that nobody reads.
        parses.push_back(
            millisecondsOf([&] { benchmark::DoNotOptimize(parseReportPacket(ProtocolPacket(0, body)).value()); }));
    }
    state.counters["steps"] = static_cast<double>(report.steps.size());
    budget("parsing a report of 30 rounds, median", percentile(parses, 0.5), 1, "ms");
}
BENCHMARK(reportParsing)->Iterations(PARSES)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink::bench
