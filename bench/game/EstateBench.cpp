/*
 * Times frames of the player's own estate with its booths occupied. The sandbox server's record is
 * filled first, then the game is entered and the estate opened, and the loop measures frames with
 * no further input. Their 99th percentile is compared with 1 ms.
 */
#include <benchmark/benchmark.h>

#include "bench/Budget.h"
#include "bench/game/BenchJourney.h"
#include "game/screens/estate/EstateLayer.h"
#include "game/screens/estate/SelfEstateLayer.h"
#include "game/tables/xml_estate.h"
#include "platform/engine/Director.h"
#include "sandbox/Estate.h"
#include "sandbox/OtherPlayers.h"

namespace ink::bench {
namespace {

constexpr int FRAMES = 3000;
constexpr int TOP_HALL = 4;

/// The own estate at its top level, with a booth of another player selling at every place.
class FullEstate : public BenchJourney {
public:
    FullEstate() {
        server.playerKind = sandbox::RoleKind::Veteran;
        auto& record = server.player().state<sandbox::EstateRecord>();
        record.hallLvl = TOP_HALL;
        // Removes booths the record may already hold, so the loop below leaves exactly one for
        // each place in the table.
        record.targetBooths.clear();
        const std::vector<FriendInfo> others = sandbox::otherPlayers(Edition::Chinese);
        // The hall's level picks the places; at() throws if the table has no such level.
        for (const auto& [place, spot] : g_XmlEstate->hallInfo.at(TOP_HALL).boothsPos) {
            // Sellers repeat when places outnumber players: with 5 players, place 7 gets
            // others[2]. The list must not be empty, as a remainder by zero is undefined.
            const FriendInfo& seller = others[static_cast<std::size_t>(place) % others.size()];
            record.targetBooths.push_back({.boothID = static_cast<std::int8_t>(place),
                                           .itemType = 1,
                                           .targetID = seller.charac_id,
                                           .name = seller.charac_name,
                                           .cdTime = 3600,
                                           .heroID = 100001 + place % 4});
        }
        // Entering follows the filling of the record, so the booths are in place before the client
        // starts.
        enterGameAsVeteran();
        EstateLayer::show();
        waitFor<SelfEstateLayer>();
        settle();
        director().setDrawing(Drawing::WithoutRasterising);
    }
};

void fullEstate(benchmark::State& state) {
    FullEstate estate;
    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto frame : state) {
        milliseconds.push_back(millisecondsOfFrame());
        state.SetIterationTime(milliseconds.back() / 1000);
    }
    budget("a frame of the own estate with a booth at every place, 99th percentile", percentile(milliseconds, 0.99), 1,
           "ms");
}
BENCHMARK(fullEstate)->Iterations(FRAMES)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink::bench
