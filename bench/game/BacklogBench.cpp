#include <functional>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/Budget.h"
#include "bench/game/BenchJourney.h"
#include "game/protocol/Chunks.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_treasure.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/screens/battlefield/BattlefieldLayer.h"
#include "game/screens/later/GangWars.h"
#include "platform/base/Clock.h"
#include "platform/engine/Director.h"
#include "platform/net/GameConnection.h"

namespace ink::bench {
namespace {

constexpr int NOTICES = 10'000;
/// The treasure that the veteran's gang applies for; its war gets ready twenty minutes after.
constexpr std::int16_t TREASURE = 3;
constexpr double UNTIL_READY = 20 * 60 + 1;
constexpr double SECONDS_ON_THE_FIELD = 60;
/// Frames pass for at most this long, on the clock, for what a burst holds up.
constexpr double LONGEST_WAIT = 300;
/// One of the sandbox's players who stand on the treasure field.
constexpr std::int64_t FIELD_MATE = 880001;
constexpr int FRAMES_A_SECOND = 60;

GameConnection::Traffic traffic() {
    GameConnection* connection = GameConnection::sharedGameConnection();
    return connection ? connection->traffic() : GameConnection::Traffic{};
}

/// The veteran on the treasure field of the sandbox, its war ready, with the players that the sandbox walks on it.
class SandboxField : public BenchJourney {
public:
    SandboxField() {
        enterGameAsVeteran();
        allowMissing("NPCModel/");
        send(Packet_C2S_TreasureWarApply{.id = TREASURE});
        advance(1);
        jump(UNTIL_READY);
        advance(1);
        TreasureWarLayer::loadTreasureWar();
        waitFor<BattlefieldLayer>();
        advance(1);
        director().setDrawing(Drawing::WithoutRasterising);
    }

    /// The figures of what the field sends, and of what a burst of position notices holds up.
    void measure() {
        const std::uint64_t before = traffic().packetsReceived;
        advance(SECONDS_ON_THE_FIELD);
        budget("messages a second from the sandbox's treasure field, the veteran on it",
               static_cast<double>(traffic().packetsReceived - before) / SECONDS_ON_THE_FIELD, 60, "messages");

        Owner listener;
        bool handled = false;
        // A stamina that the sandbox never sends, so that its own notices are not taken for this one.
        constexpr std::int32_t STAMINA = 7777;
        s2c_dispatch_all.listen<Packet_S2C_UpdateStaminaNtf>(
            listener, [&](const auto& notice) { handled = handled || notice.iCurStamina == STAMINA; });
        burst();
        server.push(Packet_S2C_UpdateStaminaNtf{.iCurStamina = STAMINA});
        budget("a reply behind a burst of 10,000 position notices, held", millisecondsUntil([&] { return handled; }),
               1500, "ms");

        burst();
        millisecondsUntil([] { return true; }, FRAMES_A_SECOND);
        budget("messages still waiting a second after a burst of 10,000 position notices",
               static_cast<double>(traffic().packetsWaiting), 60, "messages");
        millisecondsUntil([] { return traffic().packetsWaiting == 0; });

        burst();
        server.dropConnections();
        budget("a connection lost behind 10,000 position notices, announced after",
               millisecondsUntil([this] { return static_cast<bool>(shows("common.alert.serDisConn")); }), 1500, "ms");
    }

private:
    /// The server sends that many position notices of a player on the field at once.
    void burst() {
        for (int notice = 0; notice < NOTICES; ++notice) {
            const auto x = static_cast<std::int16_t>(100 + notice % 300);
            server.push(Packet_S2C_MapRoleMove{.charac_id = FIELD_MATE,
                                               .src_x = x,
                                               .src_y = 560,
                                               .dst_x = static_cast<std::int16_t>(x + 10),
                                               .dst_y = 560});
        }
    }

    /// The milliseconds on the clock of the frames that pass until `done`, of which there are `frames` at least.
    static double millisecondsUntil(const std::function<bool()>& done, int frames = 0) {
        const double start = Clock::now();
        for (int frame = 0; (frame < frames || !done()) && Clock::now() - start < LONGEST_WAIT; ++frame) {
            millisecondsOfFrame();
        }
        return (Clock::now() - start) * 1000;
    }
};

void backlogOfABurst(benchmark::State& state) {
    SandboxField field;
    for ([[maybe_unused]] auto round : state) field.measure();
}
BENCHMARK(backlogOfABurst)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A sender that never marks the last chunk of a joined reply: 1,500 chunks of a message's full size.
void joinedReplyWithoutEnd(benchmark::State& state) {
    constexpr int CHUNKS = 1500;
    constexpr std::size_t DATA = MAX_FRAME_BODY_SIZE - 7;
    const std::string data(DATA, '\0');
    for ([[maybe_unused]] auto round : state) {
        const double before = residentMegabytes();
        for (int index = 0; index < CHUNKS; ++index) {
            ProtocolPacket chunk(Packet_S2C_GetAllHeroResult::MESSAGE);
            writeRecord(chunk, PacketSegmentHeader{.is_end = 0, .offset = static_cast<std::int32_t>(index * DATA)});
            chunk.writeString(data);
            s2c_dispatch_all.dispatch(std::move(chunk));
        }
        budget("memory taken by 1,500 chunks of 1 MB of a reply that never ends", residentMegabytes() - before, 64,
               "MB");
        s2c_dispatch_all.forgetChunks();
    }
}
BENCHMARK(joinedReplyWithoutEnd)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink::bench
