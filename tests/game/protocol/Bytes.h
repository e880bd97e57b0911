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

/// The bytes that spaced hex digits stand for: "01 0a00" is three bytes.
inline std::string bytesOf(std::string_view spaced) {
    const std::string digits = hex(spaced);
    std::string bytes;
    for (std::size_t at = 0; at + 1 < digits.size(); at += 2) {
        bytes += static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16));
    }
    return bytes;
}

/// The message that the bytes make, read as the client reads it.
template <typename Message>
Message fromBytes(std::string_view spaced) {
    return decode<Message>(ProtocolPacket(Message::MESSAGE, bytesOf(spaced)));
}

inline std::string repeated(const std::string& bytes, int times) {
    std::string all;
    for (int time = 0; time < times; ++time) all += bytes;
    return all;
}

inline std::string zeros(std::size_t bytes) {
    return std::string(2 * bytes, '0');
}

}  // namespace ink::test
