#pragma once

#include <optional>
#include <string>

#include "game/protocol/MessageCatalogue.h"

namespace ink::test {

/// The body of the record that `body` holds, written back; nothing when it holds no such record. Any failure but a
/// WireError escapes.
inline std::optional<std::string> rewritten(const MessageKind& kind, std::string body) {
    try {
        return kind.write(kind.read(ProtocolPacket(kind.type, std::move(body))).get()).buffer();
    } catch (const WireError&) {
        return std::nullopt;
    }
}

}  // namespace ink::test
