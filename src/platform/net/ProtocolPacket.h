#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ink {

using MessageType = std::uint16_t;

/// A battle report's or a team's id.
using ReportID = std::int64_t;

/// A body that is shorter than its fields, or holds a negative length.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One message: a type, and a body of unnamed little-endian fields that are read in the order they were written.
/// Messages do not call the readers and writers themselves; they list their fields once, for `Wire`.
class ProtocolPacket {
public:
    ProtocolPacket() = default;
    explicit ProtocolPacket(MessageType type, std::string body = {}) : messageType(type), body(std::move(body)) {}

    MessageType type() const { return messageType; }
    void type(MessageType type) { messageType = type; }

    /// The number of bytes not yet read.
    std::size_t size() const { return body.size() - position; }
    /// The whole body, read or not.
    const std::string& buffer() const { return body; }
    /// Appends the unread bytes of `other`; the read position stays.
    void JoinPacket(const ProtocolPacket& other) { body.append(other.body, other.position); }

    void writeChar(std::int8_t value) { writeBytes(&value, sizeof value); }
    void writeUChar(std::uint8_t value) { writeBytes(&value, sizeof value); }
    void writeShort(std::int16_t value) { writeBytes(&value, sizeof value); }
    void writeUShort(std::uint16_t value) { writeBytes(&value, sizeof value); }
    void writeInt(std::int32_t value) { writeBytes(&value, sizeof value); }
    void writeUInt(std::uint32_t value) { writeBytes(&value, sizeof value); }
    void writeLongLong(std::int64_t value) { writeBytes(&value, sizeof value); }
    void writeReportID(ReportID value) { writeLongLong(value); }
    /// Exactly the text's bytes.
    void writeString(std::string_view text) { body.append(text); }
    /// Exactly `width` bytes: the text, cut between two characters if it is too long, then zeros.
    void writeString(std::string_view text, std::size_t width);
    void writeBytes(const void* bytes, std::size_t count) { body.append(static_cast<const char*>(bytes), count); }

    // Every reader throws WireError rather than read past the end.
    std::int8_t readChar() { return read<std::int8_t>(); }
    std::uint8_t readUChar() { return read<std::uint8_t>(); }
    std::int16_t readShort() { return read<std::int16_t>(); }
    std::uint16_t readUShort() { return read<std::uint16_t>(); }
    std::int32_t readInt() { return read<std::int32_t>(); }
    std::uint32_t readUInt() { return read<std::uint32_t>(); }
    std::int64_t readLongLong() { return read<std::int64_t>(); }
    double readDouble() { return read<double>(); }
    ReportID readReportID() { return readLongLong(); }
    /// Consumes `width` bytes; the text ends at the first zero among them.
    std::string readString(std::int64_t width);
    /// Consumes `count` bytes. The view lasts until the next write.
    std::string_view readBytes(std::int64_t count);
    void readBytes(void* bytes, std::size_t count);

private:
    template <typename Number>
    Number read() {
        Number value;
        readBytes(&value, sizeof value);
        return value;
    }

    MessageType messageType = 0;
    std::string body;
    std::size_t position = 0;
};

}  // namespace ink
