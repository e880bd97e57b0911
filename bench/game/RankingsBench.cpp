/*
 * Measures the slowest frame while a ranking list of 100 players opens. The rows are made up once
 * in the constructor, so each of the 20 rounds opens the same list. A round times the opening
 * frame and the ten after it, then closes the list for the next round. The budget is held against
 * the median of the rounds, so a single slow round does not decide it.
 */
#include <algorithm>

#include <benchmark/benchmark.h>

#include "bench/Budget.h"
#include "bench/game/BenchJourney.h"
#include "game/screens/rankings/FightRankList.h"
#include "game/toolkit/Scenes.h"
#include "platform/engine/Director.h"

namespace ink::bench {
namespace {

constexpr int ROUNDS = 20;
constexpr int FRAMES_AFTER_OPENING = 10;
constexpr int ROWS = 100;
constexpr double FRAME_BUDGET_MS = 16;

/// The veteran in the city, with a day's ranking of a hundred players to open.
class RankingOpening : public BenchJourney {
public:
    RankingOpening() {
        server.playerKind = sandbox::RoleKind::Veteran;
        enterGame();
        ranking.type = RANK_LVL;
        // The remainders mix four hero ids and three inner rounds: place 5 gets hero 100002, inner
        // round 2 and level 95, and place 100 gets level 0.
        for (std::int16_t place = 1; place <= ROWS; ++place)
            ranking.rankPlayers.push_back({.rank = place,
                                           .playerName = "P" + std::to_string(place),
                                           .heroID = 100001 + place % 4,
                                           .innerRound = static_cast<std::int16_t>(place % 3),
                                           .innerLvl = place,
                                           .lvl = 100 - place});
        settle();
        director().setDrawing(Drawing::WithoutRasterising);
    }

    /// The slowest frame from the one that opens the list until it has settled, then it closes again.
    double slowestFrameOfOpening() {
        double slowest = millisecondsOfFrame([&] { openScreen<FightRankList>(ranking); });
        // Work that the opening leaves to later frames counts too, hence the maximum over eleven
        // frames.
        for (int frame = 0; frame < FRAMES_AFTER_OPENING; ++frame) slowest = std::max(slowest, millisecondsOfFrame());
        closeScreen<FightRankList>();
        // The time of this frame is dropped: closing is no part of the figure, and the next
        // opening starts after it.
        millisecondsOfFrame();
        return slowest;
    }

private:
    RankActivityDayInfo ranking;
};

void rankingOfAHundred(benchmark::State& state) {
    RankingOpening opening;
    std::vector<double> slowest;
    for ([[maybe_unused]] auto round : state) {
        slowest.push_back(opening.slowestFrameOfOpening());
        state.SetIterationTime(slowest.back() / 1000);
    }
    budget("the slowest frame of opening a ranking of 100 players, median of openings", percentile(slowest, 0.5),
           FRAME_BUDGET_MS, "ms");
}
BENCHMARK(rankingOfAHundred)->Iterations(ROUNDS)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink::bench
