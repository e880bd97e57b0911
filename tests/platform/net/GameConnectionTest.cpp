/*
 * Checks the frame format on plain strings, then runs a GameConnection against a real listener on
 * the loopback address. The connection is shared by the whole process: open() creates it, the free
 * sendPacket() reaches it without being handed it, and the fixture closes it after each test. A
 * test pumps until the wanted state shows, while the peer's side uses blocking calls. TWO_FRAMES
 * serves as the expected bytes in both directions.
 */
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <gtest/gtest.h>

#include "platform/net/Framing.h"
#include "platform/net/GameConnection.h"
#include "tests/platform/PumpUntil.h"

namespace ink::test {
namespace {

using asio::ip::tcp;
using namespace std::string_literals;

// A frame is a four-byte length and a two-byte type, both little-endian, then the body: 3, then
// 0x0840 = 2112, then "abc"; the second has length 0 and type 4. The first literal is split
// because "\x08abc" would read a, b and c as further hex digits. The s suffix keeps the zero
// bytes, at which a plain C string would end.
const std::string TWO_FRAMES =
    "\3\0\0\0\x40\x08"s
    "abc" +
    "\0\0\0\0\4\0"s;

TEST(Framing, WritesLengthTypeAndBody) {
    EXPECT_EQ(encodeFrame(ProtocolPacket(2112, "abc")) + encodeFrame(ProtocolPacket(4)), TWO_FRAMES);
}

TEST(Framing, JoinsAStreamSplitAtAnyByte) {
    // Both ends are included, so one part may be empty. A cut at 5 parts the two bytes of the
    // first type, and a cut at 9 falls exactly between the frames.
    for (std::size_t cut = 0; cut <= TWO_FRAMES.size(); ++cut) {
        FrameReader reader;
        std::vector<std::pair<int, std::string>> seen;
        for (const std::string& part : {TWO_FRAMES.substr(0, cut), TWO_FRAMES.substr(cut)}) {
            reader.append(part);
            while (const auto packet = reader.next()) seen.emplace_back(packet->type(), packet->buffer());
        }
        EXPECT_EQ(seen, (decltype(seen){{2112, "abc"}, {4, ""}})) << "cut at " << cut;
    }
}

class GameConnectionTest : public testing::Test {
public:
    // Runs before the members go, so the connection is closed while the listener still exists.
    ~GameConnectionTest() override { GameConnection::closeGameConnection(); }

protected:
    GameConnection& open() {
        GameConnection& connection = GameConnection::create("127.0.0.1", port);
        connection.connect();
        connection.start();
        return connection;
    }

    tcp::socket accept(GameConnection& connection) {
        // The system completes the handshake from the listener's backlog, so the client can be
        // connected before accept() is called, and accept() then finds it waiting.
        pumpUntil([&] { return connection.getState() == ConnectionState::Connected; });
        return listener.accept();
    }

    asio::io_context io;
    // Port 0 lets the system choose a free one, which port then reads back; the three members
    // depend on this order.
    tcp::acceptor listener{io, {asio::ip::address_v4::loopback(), 0}};
    int port = listener.local_endpoint().port();
};

TEST_F(GameConnectionTest, SendsWhatCameBeforeTheLinkInOrder) {
    GameConnection& connection = open();
    connection.sendRawData("raw");
    sendPacket(ProtocolPacket(2112, "abc"));
    sendPacket(ProtocolPacket(4));

    tcp::socket peer = accept(connection);
    // Raw data goes out without a frame header: 3 bytes and then the 15 of the two frames. The
    // read returns once all 18 are there.
    std::string bytes(3 + TWO_FRAMES.size(), '\0');
    asio::read(peer, asio::buffer(bytes));
    EXPECT_EQ(bytes, "raw" + TWO_FRAMES);
}

TEST_F(GameConnectionTest, HandsOverEveryMessageBeforeItShowsTheLoss) {
    GameConnection& connection = open();
    tcp::socket peer = accept(connection);
    asio::write(peer, asio::buffer(TWO_FRAMES));
    peer.close();
    // The traffic's link shows the loss at once, whereas getState() holds it back until the
    // waiting packets have been taken.
    pumpUntil([&] { return isLost(connection.traffic().link); });

    for (const int type : {2112, 4}) {
        EXPECT_FALSE(isLost(connection.getState()));
        EXPECT_EQ(connection.getPacket().value().type(), type);
    }
    EXPECT_EQ(connection.getState(), GameConnection::CONNECTION_STATE_CLOSED);
    EXPECT_FALSE(connection.getPacket());
}

TEST_F(GameConnectionTest, CarriesTheLargestBodyAndEndsAtALargerOne) {
    GameConnection& connection = open();
    tcp::socket peer = accept(connection);
    const std::string body(MAX_FRAME_BODY_SIZE, 'x');
    // The server needs its own thread: a body this large can fill the socket's buffers, and the
    // write then blocks until this thread pumps. The trailing header announces 0x00100001 =
    // 1,048,577 bytes and sends none of them, so the length alone must end the link.
    const std::jthread server(
        [&] { asio::write(peer, asio::buffer(encodeFrame(ProtocolPacket(7, body)) + "\1\0\x10\0\7\0"s)); });
    pumpUntil([&] { return isLost(connection.traffic().link); });

    EXPECT_EQ(connection.getPacket().value().buffer(), body);
    EXPECT_EQ(connection.getState(), ConnectionState::Failed);
}

TEST_F(GameConnectionTest, FailsOnAPortThatIsClosedOrImpossible) {
    // Bound but not listening, this socket keeps the port from others while connections to it are
    // refused.
    tcp::socket reserved(io, {asio::ip::address_v4::loopback(), 0});
    // Cut to 16 bits, port + 65536 would be the listener's own port and would connect. The list is
    // evaluated before the loop overwrites port.
    for (const int unusable : {int{reserved.local_endpoint().port()}, -1, port + 65536}) {
        port = unusable;
        GameConnection& connection = open();
        pumpUntil([&] { return connection.getState() != ConnectionState::Connecting; });
        EXPECT_EQ(connection.getState(), ConnectionState::Failed) << unusable;
    }
}

TEST_F(GameConnectionTest, ASendAfterClosingGoesNowhere) {
    tcp::socket peer = accept(open());
    GameConnection::closeGameConnection();
    sendPacket(ProtocolPacket(64));

    EXPECT_EQ(GameConnection::sharedGameConnection(), nullptr);
    std::error_code error;
    char byte = 0;
    // No byte followed by an end of file shows an orderly close with nothing sent.
    EXPECT_EQ(peer.read_some(asio::buffer(&byte, 1), error), 0U);
    EXPECT_EQ(error, asio::error::eof);
}

}  // namespace
}  // namespace ink::test
