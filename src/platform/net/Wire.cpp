/*
 * Holds the parts of Wire that need no template. Each transfer picks its direction from isReading,
 * and the checks throw WireError on a length or count before any row or text is sized by it.
 */
#include "platform/net/Wire.h"

#include <fmt/format.h>

namespace ink {

void Wire::skip(std::size_t count) {
    std::string nothing;
    fixedText(nothing, count);
}

void Wire::fixedText(std::string& value, std::size_t width) {
    if (!isReading) return packet.writeString(value, width);
    value = packet.readString(static_cast<std::int64_t>(width));
}

void Wire::restText(std::string& value) {
    // A writer passes the text's own size, so nothing is cut or padded.
    fixedText(value, isReading ? remaining() : value.size());
}

void Wire::number(void* value, std::size_t width) {
    if (!isReading) return packet.writeBytes(value, width);
    packet.readBytes(value, width);
}

void Wire::numbers(void* first, std::size_t count, std::size_t width) {
    // An empty vector may hand over a null pointer, which must not reach the byte copy.
    if (count > 0) number(first, count * width);
}

void Wire::expectRoom(std::size_t count, std::size_t width) const {
    // Dividing avoids the overflow that count * width could have: with 10 bytes left and a width
    // of 4, 2 passes and 3 throws.
    if (count > remaining() / width) {
        throw WireError(fmt::format("message {}: {} numbers of {} bytes in the {} bytes left", packet.type(), count,
                                    width, remaining()));
    }
}

std::size_t Wire::nonNegative(std::int64_t size) const {
    if (size < 0) throw WireError(fmt::format("message {}: a length or count of {}", packet.type(), size));
    return static_cast<std::size_t>(size);
}

std::size_t Wire::atMost(std::size_t size, std::size_t max) const {
    if (size > max) {
        throw WireError(
            fmt::format("message {}: a length or count of {} above its maximum of {}", packet.type(), size, max));
    }
    return size;
}

}  // namespace ink
