#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/net/ProtocolPacket.h"

namespace ink {

inline constexpr std::size_t MAX_FRAME_BODY_SIZE = std::size_t{1} << 20;

/// A body over the size limit. The stream cannot be trusted after it.
class FrameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A message as it travels: UInt body length, UShort type, body.
std::string encodeFrame(const ProtocolPacket& packet);

/// Cuts a byte stream into messages, wherever the transport happened to split it.
class FrameReader {
public:
    void append(std::string_view bytes);

    /// The next whole message, or nothing while it is incomplete. Throws FrameError.
    std::optional<ProtocolPacket> next();

private:
    std::string stream;
    std::size_t consumed = 0;
};

}  // namespace ink
