/*
 * Pins the byte layout of messages and what happens when a body does not fit it. A record lists
 * its members once in fields(), and the same function serves encode() and decode(), so reading and
 * writing follow one order. Later fields may depend on earlier ones that have just been read, as
 * with a result code or a head byte. The remaining tests use ProtocolPacket directly, where reads
 * consume the bytes from the front.
 */
#include <gmock/gmock.h>

#include "platform/base/Digest.h"
#include "platform/net/Wire.h"

namespace ink {
namespace {

using namespace std::string_literals;

// Covers one field of each kind that Wire offers. Anything but Ok ends the record after its first
// byte, for reading as well as writing, so a refusal is complete with one byte.
struct Sample {
    static constexpr MessageType MESSAGE = 2113;
    enum class Result : std::int8_t { Ok, Refused };

    Result result{};
    std::int64_t narrowed{};
    std::string name, padded;
    std::vector<std::int16_t> rows, slots;
    std::optional<std::uint8_t> extra;

    void fields(Wire& wire) {
        wire(result);
        if (result != Result::Ok) return;
        // Held in 64 bits but sent in 32: -2 becomes fe ff ff ff and gets its sign back on
        // reading.
        wire.as<std::int32_t>(narrowed);
        wire.text(name);
        wire.paddedText<std::int8_t>(padded, 4);
        wire.list<std::int8_t>(rows, 2);
        wire.paddedList<std::int8_t>(slots, 2);
        // An empty value writes nothing, and a body that ends here reads back as empty. That works
        // only for the last field.
        wire.trailing(extra);
    }
};

const Sample SAMPLE{.narrowed = -2, .name = "ab", .padded = "墨刃", .rows = {1, 2, 3}, .slots = {0x0102}};

TEST(Wire, WritesLittleEndianAndCutsTextsBetweenCharacters) {
    // In order: result 00; narrowed; length 0200 and "ab"; length 03 and a field of 4 bytes; count
    // 02 and two rows; count 01 and two slots, the second zero. "墨刃" takes 6 bytes, so it is cut
    // to the 3 of "墨" and padded with one zero, not split inside "刃". The third row is dropped on
    // writing.
    EXPECT_EQ(toHex(encode(SAMPLE).buffer()), "00feffffff0200616203e5a2a80002010002000102010000");
    EXPECT_EQ(toHex(encode(Sample{.result = Sample::Result::Refused}).buffer()), "01");
}

TEST(Wire, ReadsWhatItWrote) {
    Sample sent = SAMPLE;
    sent.extra = 9;
    const auto read = decode<Sample>(encode(sent));
    EXPECT_EQ(read.narrowed, -2);
    EXPECT_EQ(read.name, "ab");
    EXPECT_EQ(read.padded, "墨");
    EXPECT_THAT(read.rows, testing::ElementsAre(1, 2));
    // The padding slot is not handed back, as the count of 1 says how many are real.
    EXPECT_THAT(read.slots, testing::ElementsAre(0x0102));
    EXPECT_EQ(read.extra, 9);
    EXPECT_FALSE(decode<Sample>(encode(SAMPLE)).extra);
}

TEST(Wire, ThrowsOnACutBodyAndOnANegativeLength) {
    const std::string body = encode(SAMPLE).buffer();
    // Each length from 0 to 23 of the 24 bytes must be refused, wherever the cut falls.
    for (std::size_t kept = 0; kept < body.size(); ++kept) {
        EXPECT_THROW(decode<Sample>(ProtocolPacket(Sample::MESSAGE, body.substr(0, kept))), WireError) << kept;
    }
    // Seven bytes give result 0, narrowed 0 and a name length of -1. The whole body follows, so
    // the refusal cannot come from a lack of bytes.
    EXPECT_THROW(decode<Sample>(ProtocolPacket(Sample::MESSAGE, "\0\0\0\0\0\xff\xff"s + body)), WireError);
}

TEST(Wire, RefusesALengthAboveItsMaximumUnlessItsFieldIsPadded) {
    struct Bounded {
        std::string name;
        std::vector<std::int8_t> rows;
        std::int8_t after{};

        void fields(Wire& wire) {
            wire.text<std::int8_t>(name, 2);
            wire.list<std::int8_t>(rows, 2);
            wire(after);
        }
    };
    const auto read = [](const std::string& body) {
        ProtocolPacket packet(1, body);
        return readRecord<Bounded>(packet);
    };
    const Bounded whole = read("\2ab\2\1\2\7"s);
    EXPECT_EQ(whole.name, "ab");
    EXPECT_THAT(whole.rows, testing::ElementsAre(1, 2));
    EXPECT_EQ(whole.after, 7);
    // A text read up to its maximum would leave the fields after it to be read from its bytes.
    EXPECT_THROW(read("\3abc\0\7"s), WireError);

    // A padded field ends where it should whatever its length or count says.
    std::string padded = encode(SAMPLE).buffer();
    // Byte 9 is the length of padded and byte 19 the count of slots. A length of 9 exceeds the 4
    // bytes of its field, and the text ends at its zero; a count of 5 exceeds the 2 slots, and
    // both are read, including the zero one.
    padded[9] = '\x09';
    padded[19] = '\x05';
    const auto sample = decode<Sample>(ProtocolPacket(Sample::MESSAGE, padded));
    EXPECT_EQ(sample.padded, "墨");
    EXPECT_THAT(sample.slots, testing::ElementsAre(0x0102, 0));
}

TEST(Wire, ReadsEveryRowOfALongListAndKeepsTheFirst) {
    struct Capped {
        std::int8_t head{};
        std::vector<std::int16_t> numbers;
        std::vector<std::string> names;
        std::int8_t after{};

        void fields(Wire& wire) {
            wire(head);
            if (head == 0) {
                wire.list<std::int8_t>(numbers, 2);
            } else {
                // Names vary in size, so the ones beyond the second must be read through this
                // function to find where the list ends.
                wire.list<std::int8_t>(names, 2, [&](std::string& name) { wire.text<std::int8_t>(name); });
            }
            wire(after);
        }
    };
    const auto read = [](const std::string& body) {
        ProtocolPacket packet(1, body);
        return readRecord<Capped>(packet);
    };
    // Three rows with room for two: the third is read and dropped, and the field after the list is its own.
    const Capped numbers = read("\0\3\1\0\2\0\3\0\7"s);
    EXPECT_THAT(numbers.numbers, testing::ElementsAre(1, 2));
    EXPECT_EQ(numbers.after, 7);
    const Capped names = read("\1\3\1a\2bc\3def\7"s);
    EXPECT_THAT(names.names, testing::ElementsAre("a", "bc"));
    EXPECT_EQ(names.after, 7);
    // Every announced row must be there, whole, and a negative count is still refused.
    for (const std::string& cut : {"\0\3\1\0\2\0\3\0"s, "\0\5\1\0\2\0\3\0\7"s, "\1\3\1a\2bc\3de"s, "\0\xff\1\0\7"s}) {
        // In turn: no byte left for after; five rows announced and less than four sent; a third
        // name of 3 letters with 2 there; a count of -1. The third case fails in a row that would
        // have been dropped anyway.
        EXPECT_THROW(read(cut), WireError) << toHex(cut);
    }
}

TEST(ProtocolPacket, EachTypedFieldHasItsWidthAndSignAndReadsBackWhatWasWritten) {
    ProtocolPacket packet(1);
    packet.writeChar(-2);
    packet.writeUChar(254);
    packet.writeShort(-3);
    packet.writeUShort(65533);
    packet.writeInt(-4);
    packet.writeUInt(4294967292U);
    packet.writeLongLong(-5);
    packet.writeReportID(7000000000123);
    const double half = 0.5;
    packet.writeBytes(&half, sizeof half);
    // -2 and 254 give the same byte, as do the pairs after them: the sign lies in the reading
    // method, so each value must be read by the counterpart of its writer and in the same order.
    // The total is 38 bytes.
    EXPECT_EQ(toHex(packet.buffer()),
              "fe"
              "fe"
              "fdff"
              "fdff"
              "fcffffff"
              "fcffffff"
              "fbffffffffffffff"
              "7b7083d05d060000"
              "000000000000e03f");

    EXPECT_EQ(packet.readChar(), -2);
    EXPECT_EQ(packet.readUChar(), 254);
    EXPECT_EQ(packet.readShort(), -3);
    EXPECT_EQ(packet.readUShort(), 65533);
    EXPECT_EQ(packet.readInt(), -4);
    EXPECT_EQ(packet.readUInt(), 4294967292U);
    EXPECT_EQ(packet.readLongLong(), -5);
    EXPECT_EQ(packet.readReportID(), 7000000000123);
    EXPECT_EQ(packet.readDouble(), 0.5);
    EXPECT_EQ(packet.size(), 0U);
    EXPECT_THROW(packet.readUChar(), WireError);
}

TEST(ProtocolPacket, JoinsTheUnreadBytesAndEndsATextAtItsFirstZero) {
    ProtocolPacket first(1, "\7a\0"s);
    ProtocolPacket second(1, "\7bc");
    first.readChar();
    second.readChar();
    // Each packet has had its leading 7 read, so "a", zero and "bc" are joined. Reading 3 bytes
    // takes "a", the zero and "b"; the text stops at the zero, but all 3 are consumed and "c" is
    // left.
    first.JoinPacket(second);
    EXPECT_EQ(first.readString(3), "a");
    EXPECT_EQ(first.size(), 1U);
}

}  // namespace
}  // namespace ink
