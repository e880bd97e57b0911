#include <benchmark/benchmark.h>

#include "bench/Budget.h"
#include "bench/game/BenchJourney.h"
#include "game/protocol/Dispatch.h"
#include "game/screens/chat/ChatLayer.h"
#include "platform/engine/Director.h"

namespace ink::bench {
namespace {

constexpr int LINES = 2000;
/// One line is too short to time, so each end of the talk is judged by the median of this many.
constexpr int SAMPLE = 100;

/// The chat window over a city, whose banner shows every line too.
class OpenChat : public BenchJourney {
public:
    OpenChat() {
        enterGameAsVeteran();
        ChatLayer::show();
        push(line(0));
        director().setDrawing(Drawing::WithoutRasterising);
    }

    static Packet_S2C_ChatMsg line(int number) {
        const Markup words =
            Markup(number) + " 看看这件" + ChatItemLink({.modelId = 402031, .quality = 3}) + "/smile:01";
        return {{.channel_id = ChatChannel::World,
                 .is_html = true,
                 .sender_type = ChatSender::Player,
                 .sender_name = "燕归人",
                 .message = words.str()}};
    }
};

/// From the packet to the end of the frame that shows it.
void arrivingLines(benchmark::State& state) {
    const OpenChat chat;
    std::vector<double> costs;
    for ([[maybe_unused]] auto once : state) {
        const ProtocolPacket packet = encode(OpenChat::line(static_cast<int>(costs.size()) + 1));
        costs.push_back(millisecondsOfFrame([&] { s2c_dispatch_all.dispatch(packet); }));
    }
    budget("an arriving chat line, median of the first 100", percentile({costs.begin(), costs.begin() + SAMPLE}, 0.5),
           1, "ms");
    budget("an arriving chat line, median of the last 100 of 2,000",
           percentile({costs.end() - SAMPLE, costs.end()}, 0.5), 1, "ms");
}
BENCHMARK(arrivingLines)->Iterations(LINES)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink::bench
