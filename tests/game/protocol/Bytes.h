#pragma once

#include "platform/base/Digest.h"
#include "platform/base/Strings.h"
#include "platform/net/Wire.h"

// For pinning a layout with literal bytes.
namespace ink::test {

template <typename Record>
std::string hexOf(const Record& record) {
    ProtocolPacket packet;
    writeRecord(packet, record);
    return toHex(packet.buffer());
}

inline std::string hex(std::string_view spaced) {
    return replaceAll(spaced, " ", "");
}

inline std::string zeros(std::size_t bytes) {
    return std::string(2 * bytes, '0');
}

}  // namespace ink::test
