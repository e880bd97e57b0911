/*
 * Routes each packet by its type to the receivers registered for that type. Chunk receivers run
 * first, then the type's chunk assembly takes the packet, and what it yields is parsed into one
 * record that the later receivers share. Each receiver carries a witness of its owner and is
 * passed over once that owner is gone.
 */
#include "game/protocol/Dispatch.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

#include "game/protocol/Muting.h"
#include "platform/base/ErrorTrap.h"

namespace ink {

void DispatchTable::add(const MessageKind& kind, Receiver receiver) {
    DispatchEntry& entry = entries[kind.type];
    if (entry.kind && entry.kind != &kind) {
        throw std::logic_error(fmt::format("{} and {} share the type {}", entry.kind->name(), kind.name(), kind.type));
    }
    entry.kind = &kind;
    // Receivers of dead owners are erased only here, so until the next registration for this type
    // they stay stored.
    std::erase_if(entry.receivers, [](const Receiver& held) { return !held.owner.alive(); });
    entry.receivers.push_back(std::move(receiver));
}

// Returns copies, so a call that registers another receiver for the same type cannot invalidate
// the loop in `dispatch`.
std::vector<DispatchTable::Receiver> DispatchTable::DispatchEntry::callOrder() const {
    std::vector<Receiver> order;
    const auto append = [&](Stage stage) {
        for (const Receiver& receiver : receivers) {
            if (receiver.stage == stage && receiver.owner.alive()) order.push_back(receiver);
        }
    };

    append(Stage::Replacement);
    if (order.empty()) {
        append(Stage::Handler);
    } else {
        // With replacements A and then B held, only B is left.
        order.erase(order.begin(), order.end() - 1);
    }
    append(Stage::Listener);
    return order;
}

std::vector<DispatchTable::Receiver> DispatchTable::DispatchEntry::chunkReceivers() const {
    std::vector<Receiver> chunk;
    std::ranges::copy_if(receivers, std::back_inserter(chunk), [](const Receiver& receiver) {
        return receiver.stage == Stage::Chunk && receiver.owner.alive();
    });
    return chunk;
}

void DispatchTable::dispatch(ProtocolPacket packet) {
    const auto found = entries.find(packet.type());
    if (found == entries.end()) return;
    DispatchEntry& entry = found->second;

    const std::string what = fmt::format("message {}", packet.type());
    if (!isMuted(found->first)) {
        for (const Receiver& receiver : entry.chunkReceivers()) {
            if (receiver.owner.alive()) trap(what, [&] { receiver.call(nullptr); });
        }
    }
    MessageKind::Record record;
    trap(what, [&] {
        // Muted packets are assembled too, so a joined body has no gap if muting ends midway.
        auto body = entry.chunks.accept(std::move(packet), entry.kind->chunking, entry.kind->chunkPrefix);
        if (body) record = entry.kind->read(std::move(*body));
    });
    if (!record || isMuted(found->first)) return;

    // A handler may close a screen that listens.
    for (const Receiver& receiver : entry.callOrder()) {
        if (receiver.owner.alive()) trap(what, [&] { receiver.call(record.get()); });
    }
}

void DispatchTable::forgetChunks() {
    for (auto& [type, entry] : entries) entry.chunks = {};
}

}  // namespace ink
