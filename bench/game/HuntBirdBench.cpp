#include <benchmark/benchmark.h>

#include "bench/Budget.h"
#include "bench/game/BenchJourney.h"
#include "game/protocol/protocol_c2s_huntbird.h"
#include "game/protocol/protocol_s2c_huntbird.h"
#include "game/screens/huntbird/HuntBirdLayer.h"
#include "game/screens/huntbird/HuntBirdMainLayer.h"
#include "game/state/HuntBirdStore.h"
#include "platform/engine/Director.h"
#include "sandbox/Session.h"

namespace ink::bench {
namespace {

constexpr int FRAMES = 2000;

/// The hunt's field with a whole flock on its ways; every hit is answered, and no bird dies, so that the field stays
/// full while the bow shoots as fast as it can.
class FullField : public BenchJourney {
public:
    FullField() {
        enterGameAsVeteran();
        server.answer([](sandbox::Session& session, const Packet_c2s_HuntBird_KILL& hit) {
            session.send(Packet_s2c_HuntBird_Kill{.birdId = hit.birdId});
        });
        HuntBirdLayer::loadHuntBird();
        HuntBirdLayer& lobby = waitFor<HuntBirdLayer>();
        waitWhileBusy();
        lobby.openTab(HuntBirdTab::Hunt);
        field = waitFor<HuntBirdMainLayer>();
        huntBirdState.info->arrowCnt = MAXARROWNUM;
        // Fetches the field, the birds, the bow and the arrows.
        for (int round = 0; round < 10; ++round) {
            for (int frame = 0; frame < 20; ++frame) this->frame();
            settle();
        }
        director().setDrawing(Drawing::WithoutRasterising);
    }

    /// A frame in which the bow shoots, if it is ready, at a random point of the field's upper part.
    double frame() {
        return millisecondsOfFrame([this] {
            if (!field || !field->isBowReady()) return;
            huntBirdState.info->arrowCnt = MAXARROWNUM;
            field->shootToward({static_cast<double>(randomInt(20, 450)), static_cast<double>(randomInt(120, 250))});
        });
    }

    Handle<HuntBirdMainLayer> field;
};

void birdField(benchmark::State& state) {
    FullField full;
    std::vector<double> milliseconds;
    std::size_t fewestBirds = MOST_BIRDS_SHOWN;
    for ([[maybe_unused]] auto frame : state) {
        milliseconds.push_back(full.frame());
        state.SetIterationTime(milliseconds.back() / 1000);
        fewestBirds = std::min(fewestBirds, full.field->shownBirds().size());
    }
    budget("birds missing from the full bird-hunt field", static_cast<double>(MOST_BIRDS_SHOWN - fewestBirds), 1,
           "birds");
    budget("a frame's logic of the full bird-hunt field, every bird and arrow moving, 99th percentile",
           percentile(milliseconds, 0.99), 1, "ms");
}
BENCHMARK(birdField)->Iterations(FRAMES)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink::bench
