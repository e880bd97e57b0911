/*
 * Finds the slowest frame while the championship screen switches between its two decided matches.
 * The sandbox's tournament is put at its end before the game is entered, and the screen is opened
 * and settled untimed. Each switch then builds the two answers from the tournament's own data and
 * delivers them straight to the dispatcher, one to a frame. Twenty switches give 40 timed frames,
 * of which only the longest is kept.
 */
#include <algorithm>

#include <benchmark/benchmark.h>

#include "bench/Budget.h"
#include "bench/game/BenchJourney.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_champion.h"
#include "game/screens/championship/ChampionshipLayer.h"
#include "game/state/ChampionStore.h"
#include "platform/engine/Director.h"
#include "sandbox/Championship.h"

namespace ink::bench {
namespace {

constexpr int SWITCHES = 20;

/// The championship at its end, both matches' brackets decided: 64 entrants in all, shown one match after the other.
class DecidedBrackets : public BenchJourney {
public:
    DecidedBrackets() {
        server.playerKind = sandbox::RoleKind::Veteran;
        server.player().state<sandbox::Championship>().setStage(ChampionStage::Ended);
        enterGame();
        ChampionshipLayer::load();
        waitFor<ChampionshipLayer>();
        settle();
        director().setDrawing(Drawing::WithoutRasterising);
    }

    /// Each switch draws the other match's names, links and champion from its answers.
    double longestFrame() {
        sandbox::Championship& tournament = server.player().state<sandbox::Championship>();
        double longest = 0;
        for (int round = 0; round < SWITCHES; ++round) {
            // Even rounds take the master match and odd ones the junior, so each round after the
            // first changes what is shown.
            const int match = round % 2 == 0 ? MASTER_MATCH : JUNIOR_MATCH;
            // The match is set and asked for ahead of the timed frames, so that the figures cover
            // only the handling of the answers.
            championState.info->currentMatch = match;
            askChampionBracket(match);
            const Packet_S2C_ChampionPlayersInfo players{tournament.players[match]};
            // Filled outside the timed call, so that copying the winners does not count.
            Packet_S2C_ChampionNodesInfo nodes;
            for (const auto& [node, winner] : tournament.winners[match]) {
                nodes.nodes.push_back({static_cast<std::int8_t>(node), static_cast<std::int8_t>(winner)});
            }
            // Each answer is judged by itself: 6 ms for the players and 9 ms for the nodes make a
            // longest frame of 9, not 15.
            longest = std::max(longest, millisecondsOfFrame([&] { s2c_dispatch_all.deliver(players); }));
            longest = std::max(longest, millisecondsOfFrame([&] { s2c_dispatch_all.deliver(nodes); }));
        }
        return longest;
    }
};

void decidedBrackets(benchmark::State& state) {
    DecidedBrackets screen;
    double longest = 0;
    for ([[maybe_unused]] auto round : state) {
        longest = screen.longestFrame();
        // The library expects seconds, and gets the longest frame instead of the time of the whole
        // round.
        state.SetIterationTime(longest / 1000);
    }
    budget("the longest frame of a championship bracket of 64 entrants", longest, 16, "ms");
}
BENCHMARK(decidedBrackets)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink::bench
