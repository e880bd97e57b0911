#include <algorithm>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bench/Budget.h"
#include "bench/game/BenchJourney.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_activity.h"
#include "game/protocol/protocol_s2c_status_events.h"
#include "game/screens/events/WonderfulActivityLayer.h"
#include "game/state/PaidEventStore.h"
#include "platform/engine/Director.h"

namespace ink::bench {
namespace {

constexpr int EVENTS = 100;
constexpr std::size_t EVENT_BYTES = std::size_t{10} * 1024;
constexpr int ROUNDS = 15;
constexpr double FRAME_BUDGET_MS = 16;

/// An event of about 10 KB: as many tiers as it takes, each with its condition and its rewards.
nlohmann::json bigEvent(int id) {
    nlohmann::json event{{"begin", "2014-05-06 10:00:00"},
                         {"end", "2099-05-06 10:00:00"},
                         {"name", fmt::format("event {}", id)},
                         {"desc", "a server-configured event"},
                         {"type", 100 + id},
                         {"content", nlohmann::json::object()}};
    for (int step = 1; event.dump().size() < EVENT_BYTES; ++step) {
        nlohmann::json items = nlohmann::json::array();
        for (int item = 0; item < 3; ++item) {
            items.push_back({{"id", 400241}, {"count", item + 1}, {"quality", item}});
        }
        event["content"][std::to_string(step)] = {{"desc", fmt::format("reach level {} and claim this tier", step * 5)},
                                                  {"status", step % 3},
                                                  {"gold", 10 * step},
                                                  {"money", 1000 * step},
                                                  {"xiuwei", 0},
                                                  {"prestige", step},
                                                  {"exp", 0},
                                                  {"ant", 0},
                                                  {"items", items}};
    }
    return event;
}

/// The events window of the veteran, open, and the list that the server sends it.
class ManyEvents : public BenchJourney {
public:
    ManyEvents() {
        server.playerKind = sandbox::RoleKind::Veteran;
        enterGame();
        nlohmann::json all = nlohmann::json::object();
        for (int id = 2; id <= EVENTS + 1; ++id) all[std::to_string(id)] = bigEvent(id);
        chunks = packetsOf(Packet_s2c_ActivityInfos{.info = all.dump()});
        WonderfulActivityLayer::show();
        waitFor<WonderfulActivityLayer>();
        waitWhileBusy();
        director().setDrawing(Drawing::WithoutRasterising);
    }

    /// From a server that sends no faster than a chunk a frame, each chunk of the list arrives in a frame of its own
    /// and is read as it comes, and with the last the list is swapped in and the window lists it with its first page
    /// drawn. The longest of those frames.
    double longestFrameToList() {
        double longest = 0;
        for (std::size_t index = 0; index < chunks.size(); ++index) {
            longest = std::max(longest, millisecondsOfFrame([&] {
                                   s2c_dispatch_all.dispatch(chunks[index]);
                                   if (index + 1 == chunks.size()) {
                                       s2c_dispatch_all.deliver(Packet_s2c_All_Check_Status{});
                                   }
                               }));
        }
        return longest;
    }

    std::vector<ProtocolPacket> chunks;
};

void manyEvents(benchmark::State& state) {
    ManyEvents events;
    std::vector<double> listing;
    for ([[maybe_unused]] auto round : state) {
        listing.push_back(events.longestFrameToList());
        state.SetIterationTime(listing.back() / 1000);
    }
    if (g_kAllActivities.size() != static_cast<std::size_t>(EVENTS)) state.SkipWithError("the list was not read");
    budget(
        "a list of 100 server-configured events of 10 KB of JSON each: parsed and drawn in the events window, median "
        "of "
        "the longest frame as it arrives",
        percentile(listing, 0.5), FRAME_BUDGET_MS, "ms");
}
BENCHMARK(manyEvents)->Iterations(ROUNDS)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink::bench
