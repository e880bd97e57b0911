#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "game/protocol/MessageCatalogue.h"

namespace ink::test {

/// INK_FUZZ_ROUNDS, which `./dev fuzz` raises, or else `usual`.
inline int fuzzRounds(int usual) {
    const char* asked = std::getenv("INK_FUZZ_ROUNDS");
    return asked ? std::atoi(asked) : usual;
}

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
