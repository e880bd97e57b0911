/*
 * Times frames of the travel board under a steady load: 50 players in the veteran's cell, a cell
 * update and a walking figure in each frame. The constructor stops the sandbox server from
 * answering requests for the player list, because the benchmark delivers its own rows. It then
 * runs one busy frame and 120 more to warm up. The measured loop repeats the busy frame 2000 times
 * and finally checks that all 50 rows are shown.
 */
#include <benchmark/benchmark.h>

#include "bench/Budget.h"
#include "bench/game/BenchJourney.h"
#include "game/formulas/travelBoard.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_travel.h"
#include "game/screens/map/MapAvatar.h"
#include "game/screens/travel/TravelCells.h"
#include "game/screens/travel/TravelLayer.h"
#include "game/state/TravelStore.h"
#include "platform/engine/Director.h"

namespace ink::bench {
namespace {

constexpr int FRAMES = 2000;
constexpr int PLAYERS = 50;
constexpr std::int64_t FIRST_PLAYER = 8'000'000;

/// The veteran's board, all cells drawn, whose cell holds 50 players, escorts among them.
class CrowdedBoard : public BenchJourney {
public:
    CrowdedBoard() {
        enterGameAsVeteran();
        TravelLayer::loadTravel();
        board = &waitFor<TravelLayer>();
        waitWhileBusy();
        // The lists come from the benchmark from now on.
        server.ignore<Packet_C2S_Travel_GetGridPlayers>();
        for (int index = 0; index < PLAYERS; ++index) {
            // Every third player is an escort and every fifth is protected, and the two flags are
            // combined with a bitwise or: player 3 has the first, player 5 the second, player 15
            // both and player 1 none.
            const auto status = static_cast<std::int16_t>(index % 3 == 0 ? TravelStatus::ESCORTING : 0);
            rows.push_back(
                {.name = "p" + std::to_string(index),
                 .charac_id = FIRST_PLAYER + index,
                 .innerForceLvl = static_cast<std::int16_t>(index % 60),
                 .innerForceRound = index % 4,
                 .status = {static_cast<std::int16_t>(status | (index % 5 == 0 ? TravelStatus::ROB_PROTECTED : 0))}});
        }
        // The names' badges and the rob icons are fetched before the measure.
        busyFrame(0);
        settle();
        for (int frame = 0; frame < 120; ++frame) millisecondsOfFrame();
        director().setDrawing(Drawing::WithoutRasterising);
    }

    /// More than a frame brings at most: the cell's whole list again, a cell's change, and the figure walking on.
    void busyFrame(int frame) {
        const int here = travelState.info->current_grid_id;
        // The server ignores requests for the list, so the packet delivered next stands in for its
        // answer.
        askForCellPlayers(here);
        s2c_dispatch_all.deliver(Packet_S2C_Travel_GetGridPlayers{.info = rows});
        // Goes through the cells in turn, one a frame: if the last id were 40, frame 0 would take
        // cell 1, frame 38 cell 39 and frame 39 cell 1 again. The cell's own data is sent back, so
        // the update is handled without bringing new values. A cell that is not found is passed
        // over.
        if (const TravelBoardCell* cell = travelState.findCell(1 + frame % (travelLastGridId() - 1))) {
            s2c_dispatch_all.deliver(Packet_S2C_Travel_UpdateGridsInfo{cell->info});
        }
        MapAvatar& avatar = board->avatar();
        // A new goal is set only once the figure has arrived, so that a walk under way is not
        // restarted in each frame.
        if (!avatar.isWalking()) {
            avatar.walkTo(TravelLayer::getHeroPosition(1 + randomInt(0, travelLastGridId() - 1)), 2);
        }
    }

    int shownRows() const { return static_cast<int>(board->players().shownNames().size()); }

private:
    // Refers to the layer that the game shows and is not owned here; it is set once in the
    // constructor, so the board has to stay open during the benchmark.
    TravelLayer* board = nullptr;
    std::vector<GridPlayer> rows;
};

void crowdedBoard(benchmark::State& state) {
    CrowdedBoard board;
    std::vector<double> milliseconds;
    int frame = 0;
    for ([[maybe_unused]] auto each : state) {
        milliseconds.push_back(millisecondsOfFrame([&] { board.busyFrame(frame++); }));
        state.SetIterationTime(milliseconds.back() / 1000);
    }
    budget("players missing from the travel board's list", static_cast<double>(PLAYERS - board.shownRows()), 0, "rows");
    budget("a frame of the travel board with 50 players, 99th percentile", percentile(milliseconds, 0.99), 1, "ms");
}
BENCHMARK(crowdedBoard)->Iterations(FRAMES)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink::bench
