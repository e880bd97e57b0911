/*
 * Checks how DispatchTable takes packets to handlers, replacements and listeners, and how it puts
 * together replies that come in several chunks or pages. deliver() hands over a finished record,
 * while dispatch() starts from raw packets and so also goes through decoding and joining. Handlers
 * and listeners write into the shared list `calls` or into locals of the test, and the tests
 * compare what arrived and in which order. A joined reply needs its first chunk, then the others
 * without a gap or a repeat, up to the one marked as last.
 */
#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/protocol/protocol_s2c_item_list.h"
#include "platform/base/ErrorTrap.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using Stamina = Packet_S2C_UpdateStaminaNtf;

// Shared by all tests of the file, because bookStamina is a plain function and can capture
// nothing. The fixture empties it before each test.
std::vector<std::string> calls;

void bookStamina(const Stamina& notice) {
    calls.push_back(fmt::format("handler {}", notice.iCurStamina));
}

// The returned callable accepts any message, so the message type has to be named at listen<> or
// replace<>; on(bookStamina) takes it from the function's parameter.
auto note(std::string name) {
    return [name = std::move(name)](const auto&) { calls.push_back(name); };
}

class Dispatch : public testing::Test {
protected:
    Dispatch() { calls.clear(); }

    // Members are destroyed in reverse order, so the owner goes first, while the table that holds
    // its listeners still exists.
    DispatchTable table;
    Owner screen;
};

TEST_F(Dispatch, ListenersFollowHandlersAndEndWithTheirOwner) {
    // The listener is added before the handler and still runs after it: the order comes from the
    // role, not from the time of registration.
    table.listen<Stamina>(screen, note("listener"));
    table.on(bookStamina);
    table.deliver(Stamina{1});
    screen.expire();
    table.deliver(Stamina{2});
    EXPECT_THAT(calls, ElementsAre("handler 1", "listener", "handler 2"));
}

TEST_F(Dispatch, ReplacementsMayEndInAnyOrder) {
    Owner newer;
    table.on(bookStamina);
    table.replace<Stamina>(screen, note("older"));
    table.replace<Stamina>(newer, note("newer"));
    table.deliver(Stamina{1});
    // The older replacement ends while the newer one covers it, which must neither bring it back
    // nor end the newer one. The handler runs again only when both are gone.
    screen.expire();
    table.deliver(Stamina{2});
    newer.expire();
    table.deliver(Stamina{3});
    EXPECT_THAT(calls, ElementsAre("newer", "newer", "handler 3"));
}

TEST_F(Dispatch, AFailureAbandonsOnlyItsOwnCall) {
    int errors = 0;
    observeTrappedErrors([&](std::string_view) { ++errors; });
    // This listener throws ahead of the second one, which must still get the same message.
    table.listen<Stamina>(screen, [](const Stamina&) { throw std::runtime_error("broken"); });
    table.listen<Stamina>(screen, note("second"));

    table.dispatch(ProtocolPacket(9999, "unknown"));
    table.dispatch(ProtocolPacket(Stamina::MESSAGE, "abc"));
    table.deliver(Stamina{});
    // The observer holds a reference to the local `errors`, so it has to be replaced before the
    // test returns.
    observeTrappedErrors({});

    EXPECT_THAT(calls, ElementsAre("second"));
    EXPECT_EQ(errors, 2);
}

TEST_F(Dispatch, JoinedChunksNeedTheirFirstAndArriveAsOneRecord) {
    using Roster = Packet_S2C_GetAllHeroResult;
    std::vector<Roster> arrived;
    table.listen<Roster>(screen, [&](const Roster& roster) { arrived.push_back(roster); });
    const auto chunks = packetsOf(Roster{{{.id = 7}, {.id = 8, .effects = {{2, 1.5}}}}}, 25);
    ASSERT_EQ(chunks.size(), 3u);

    // Chunks 1 and 2 come without a first one and are dropped. Then 0 and 1 begin a reply, which
    // forgetChunks() discards, so the 2 that follows completes nothing. The next 0 and 1 are given
    // up when another 0 starts anew.
    for (const int index : {1, 2, 0, 1}) table.dispatch(chunks[index]);
    table.forgetChunks();
    for (const int index : {2, 0, 1, 0, 1}) table.dispatch(chunks[index]);
    EXPECT_TRUE(arrived.empty());

    // The first 2 completes the reply begun by the last 0 and 1. The second has no beginning any
    // more and must not deliver the reply again.
    for (const int index : {2, 2}) table.dispatch(chunks[index]);
    ASSERT_EQ(arrived.size(), 1u);
    ASSERT_EQ(arrived[0].heroes.size(), 2u);
    EXPECT_EQ(arrived[0].heroes[1].effects.at(0).effect, 1.5);
}

TEST_F(Dispatch, AJoinedReplyWhoseChunksSkipOrRepeatBytesIsDroppedWithWhatFollows) {
    using Roster = Packet_S2C_GetAllHeroResult;
    std::vector<Roster> arrived;
    table.listen<Roster>(screen, [&](const Roster& roster) { arrived.push_back(roster); });
    // A chunk for each hero, the first with the count: one sent twice would read as a hero of its own.
    const std::string body = encode(Roster{{{.id = 7}, {.id = 8}, {.id = 9}}}).buffer();
    // The body is one byte of count and three heroes of equal size, as none has effects. Chunk 0
    // therefore carries 1 + hero bytes, and chunk 1 starts at offset 1 + hero.
    const std::size_t hero = (body.size() - 1) / 3;
    const auto chunk = [&](std::size_t index) {
        const std::size_t from = index == 0 ? 0 : 1 + index * hero;
        ProtocolPacket packet(Roster::MESSAGE);
        writeRecord(packet, PacketSegmentHeader{.is_end = static_cast<std::int8_t>(index == 2),
                                                .offset = static_cast<std::int32_t>(from)});
        packet.writeString(std::string_view(body).substr(from, index == 0 ? 1 + hero : hero));
        return packet;
    };

    // The orders repeat a chunk, skip one, and break off after a repeat. The whole reply sent next
    // shows that nothing of them stays behind.
    for (const auto& order : {std::vector<std::size_t>{0, 1, 1, 2}, {0, 2}, {0, 1, 1}}) {
        for (const std::size_t index : order) table.dispatch(chunk(index));
    }
    EXPECT_TRUE(arrived.empty());
    for (const std::size_t index : {0, 1, 2}) table.dispatch(chunk(index));
    ASSERT_EQ(arrived.size(), 1u);
    ASSERT_EQ(arrived[0].heroes.size(), 3u);
    EXPECT_EQ(arrived[0].heroes[2].id, 9);
}

TEST_F(Dispatch, AJoinedReplyCutShortIsToldOfOnceHoweverManyChunksFollowIt) {
    using Roster = Packet_S2C_GetAllHeroResult;
    int arrived = 0;
    table.listen<Roster>(screen, [&](const Roster&) { ++arrived; });
    const auto chunks = packetsOf(Roster{std::vector<OwnedHero>(40)}, 25);
    ASSERT_GT(chunks.size(), 20u);
    const TemporaryFolder folder;
    setLogFile(folder.path() / "log");
    // One with a chunk lost in its middle, one whose first chunk is lost, and then a whole one.
    for (const std::size_t lost : {std::size_t{1}, std::size_t{0}, chunks.size()}) {
        // For the third round `lost` is chunks.size(), which no index equals, so every chunk is
        // sent.
        for (std::size_t index = 0; index < chunks.size(); ++index) {
            if (index != lost) table.dispatch(chunks[index]);
        }
    }
    setLogFile("");

    EXPECT_EQ(arrived, 1);
    const std::string log = readFile(folder.path() / "log").value();
    // One line for each of the two broken replies. With more than 20 chunks, a line for every
    // dropped chunk would go far beyond that.
    EXPECT_EQ(std::ranges::count(log, '\n'), 2) << log;
}

TEST_F(Dispatch, AJoinedReplyThatGrowsPastItsBoundIsDroppedWhole) {
    using Roster = Packet_S2C_GetAllHeroResult;
    int arrived = 0;
    table.listen<Roster>(screen, [&](const Roster&) { ++arrived; });
    const auto piece = [](bool last, std::size_t offset, std::size_t size) {
        ProtocolPacket chunk(Roster::MESSAGE);
        writeRecord(chunk, PacketSegmentHeader{.is_end = static_cast<std::int8_t>(last),
                                               .offset = static_cast<std::int32_t>(offset)});
        chunk.writeString(std::string(size, '\0'));
        return chunk;
    };
    // Chunks of a message's full size, none marked as the last, and then the last.
    constexpr std::size_t SIZE = MAX_FRAME_BODY_SIZE - 7;
    std::size_t offset = 0;
    // The offsets follow on without a gap and the zero bytes would read as a roster of no heroes,
    // so only the size can be the reason for dropping the reply.
    for (; offset <= MAX_JOINED_BODY_SIZE; offset += SIZE) table.dispatch(piece(false, offset, SIZE));
    table.dispatch(piece(true, offset, 0));
    EXPECT_EQ(arrived, 0);

    // A body that a count of no heroes begins, as long as the bound allows.
    table.dispatch(piece(false, 0, 4));
    // The two pieces add up to exactly MAX_JOINED_BODY_SIZE, which is still accepted.
    table.dispatch(piece(true, 4, MAX_JOINED_BODY_SIZE - 4));
    EXPECT_EQ(arrived, 1);
}

/// A reply whose every chunk repeats its scene after the header, as a hang-up's sweeps do.
struct SceneSweeps {
    static constexpr MessageType MESSAGE = 7221;
    static constexpr Chunking CHUNKING = Chunking::JoinedAfterPrefix;
    // The size of scene_id, the field that fields() handles first. The two must agree, or joining
    // would cut into the sweeps.
    static constexpr std::size_t CHUNK_PREFIX = 4;

    struct Sweep {
        std::int16_t floor{};
        std::int32_t money{};

        void fields(Wire& wire) { wire(floor, money); }
    };

    std::int32_t scene_id{};
    std::vector<Sweep> sweeps;

    void fields(Wire& wire) {
        wire(scene_id);
        // The list has no count and takes all bytes up to the end of the joined body, six for each
        // sweep.
        wire.restList(sweeps);
    }
};

TEST_F(Dispatch, AJoinedReplyMayRepeatAPrefixInEachChunk) {
    // The length in a chunk's header leaves out the repeated scene: the first chunk says 8 and
    // carries four bytes of scene and eight of sweeps. The second chunk's offset of 8 likewise
    // counts sweep bytes alone.
    std::vector<SceneSweeps> arrived;
    table.listen<SceneSweeps>(screen, [&](const SceneSweeps& reply) { arrived.push_back(reply); });
    // Header (last, offset, length), the scene, then the sweeps' bytes: the second sweep is split after its floor.
    for (const std::string_view chunk :
         {"00 00000000 0800 01000000 0100 0a000000 0200", "01 08000000 0400 01000000 14000000"}) {
        table.dispatch(ProtocolPacket(SceneSweeps::MESSAGE, bytesOf(chunk)));
    }
    ASSERT_EQ(arrived.size(), 1U);
    EXPECT_EQ(arrived[0].scene_id, 1);
    ASSERT_EQ(arrived[0].sweeps.size(), 2U);
    EXPECT_EQ(arrived[0].sweeps[1].floor, 2);
    EXPECT_EQ(arrived[0].sweeps[1].money, 20);

    // A sender may count the later chunks' offsets from the start of the body, its prefix included.
    for (const std::string_view chunk :
         {"00 00000000 0800 01000000 0100 0a000000 0200", "01 0c000000 0400 01000000 14000000"}) {
        // The second offset is now 0c, or 12: four bytes of scene and eight of sweeps.
        table.dispatch(ProtocolPacket(SceneSweeps::MESSAGE, bytesOf(chunk)));
    }
    ASSERT_EQ(arrived.size(), 2U);
    EXPECT_EQ(arrived[1].sweeps.size(), 2U);

    // The sender's side cuts the same way.
    std::vector<std::string> sent;
    // The limit of 8 applies to the sweeps' bytes alone, without the header and the scene.
    for (const ProtocolPacket& chunk : packetsOf(arrived[0], 8)) sent.push_back(toHex(chunk.buffer()));
    EXPECT_THAT(sent, ElementsAre(hex("00 00000000 0800 01000000 0100 0a000000 0200"),
                                  hex("01 08000000 0400 01000000 14000000")));
}

TEST_F(Dispatch, PagesAreHandledOneByOneAndAFirstPageStartsAnew) {
    using Items = Packet_S2C_GetAllItemResult;
    std::vector<ItemInstance> held;
    std::vector<std::size_t> sizes;
    table.listen<Items>(screen, [&](const Items& page) {
        mergePage(held, page.header, page.items);
        sizes.push_back(held.size());
    });
    const auto pages = cutIntoPages(Items{.items = {{.id = 1}, {.id = 2}, {.id = 3}}}, &Items::items, 2);

    // Two items to a page make pages of two and one. The first delivery, page 1 without a page 0
    // before it, does not reach the listener, so four deliveries leave three sizes. The last page
    // 0 replaces the three items held with its own two.
    for (const int index : {1, 0, 1, 0}) table.deliver(pages.at(index));
    EXPECT_THAT(sizes, ElementsAre(2, 3, 2));
    EXPECT_FALSE(pages[0].header.isLast());
    EXPECT_TRUE(pages[1].header.isLast());
}

}  // namespace

}  // namespace ink::test
