#include "platform/net/ProtocolPacket.h"

#include <bit>
#include <cstring>

#include <fmt/format.h>

#include "platform/base/Utf8.h"

namespace ink {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the wire as they are");

void ProtocolPacket::writeString(std::string_view text, std::size_t width) {
    // The cut falls before a character that would not fit, so that the server never stores half of one: the field is
    // still `width` bytes, with up to three more zeros.
    text = cutToBytes(text, width);
    body.append(text).append(width - text.size(), '\0');
}

std::string ProtocolPacket::readString(std::int64_t width) {
    const std::string_view field = readBytes(width);
    return std::string(field.substr(0, field.find('\0')));
}

std::string_view ProtocolPacket::readBytes(std::int64_t count) {
    if (count < 0 || static_cast<std::size_t>(count) > size()) {
        throw WireError(
            fmt::format("message {}: a field of {} bytes at byte {} of {}", messageType, count, position, body.size()));
    }
    const std::string_view bytes = std::string_view(body).substr(position, count);
    position += bytes.size();
    return bytes;
}

void ProtocolPacket::readBytes(void* bytes, std::size_t count) {
    std::memcpy(bytes, readBytes(static_cast<std::int64_t>(count)).data(), count);
}

}  // namespace ink
