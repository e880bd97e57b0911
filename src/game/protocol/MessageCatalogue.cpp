/*
 * Keeps one list of message kinds for the whole program, which static initialisers fill through
 * `addMessageKind` before `main`.
 */
#include "game/protocol/MessageCatalogue.h"

#include <cstdlib>

#include <cxxabi.h>

namespace ink {
namespace {

// The local static is built at its first use, so registrations work whatever order the source
// files initialise in.
std::vector<const MessageKind*>& kinds() {
    static std::vector<const MessageKind*> all;
    return all;
}

}  // namespace

std::string MessageKind::name() const {
    // `__cxa_demangle` allocates with `malloc`, hence `std::free`.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(recordType->name(), nullptr, nullptr, nullptr), std::free);
    return readable ? readable.get() : recordType->name();
}

const std::vector<const MessageKind*>& allMessageKinds() {
    return kinds();
}

bool addMessageKind(const MessageKind& kind) {
    kinds().push_back(&kind);
    return true;
}

}  // namespace ink
