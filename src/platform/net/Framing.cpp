/*
 * Puts a length and a type in front of a message body, and cuts received bytes back into such
 * messages. FrameReader keeps incomplete input between calls: append adds bytes, then next is
 * called until it returns nothing.
 */
#include "platform/net/Framing.h"

#include <fmt/format.h>

namespace ink {
namespace {

constexpr std::size_t HEADER_SIZE = sizeof(std::uint32_t) + sizeof(MessageType);

}  // namespace

std::string encodeFrame(const ProtocolPacket& packet) {
    ProtocolPacket frame;
    frame.writeUInt(static_cast<std::uint32_t>(packet.buffer().size()));
    frame.writeUShort(packet.type());
    frame.writeString(packet.buffer());
    return frame.buffer();
}

void FrameReader::append(std::string_view bytes) {
    stream.erase(0, consumed);
    consumed = 0;
    stream += bytes;
}

std::optional<ProtocolPacket> FrameReader::next() {
    const std::size_t available = stream.size() - consumed;
    if (available < HEADER_SIZE) return std::nullopt;

    ProtocolPacket header(0, stream.substr(consumed, HEADER_SIZE));
    const std::size_t bodySize = header.readUInt();
    // Checked before waiting for the body, so the header alone is enough to refuse it. Since
    // consumed has not moved, another call throws again.
    if (bodySize > MAX_FRAME_BODY_SIZE) throw FrameError(fmt::format("a body of {} bytes is over the limit", bodySize));
    if (available < HEADER_SIZE + bodySize) return std::nullopt;

    ProtocolPacket packet(header.readUShort(), stream.substr(consumed + HEADER_SIZE, bodySize));
    consumed += HEADER_SIZE + bodySize;
    return packet;
}

}  // namespace ink
