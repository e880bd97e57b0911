#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/protocol/Chunks.h"

namespace ink {

/// One message struct, for code that handles all of them alike.
struct MessageKind {
    using Record = std::shared_ptr<const void>;

    MessageType type;
    Chunking chunking;
    const std::type_info* recordType;
    /// Throws WireError when the body holds no such record.
    Record (*read)(ProtocolPacket packet);
    ProtocolPacket (*write)(const void* record);
    /// The bytes that each chunk repeats after its header, for `Chunking::JoinedAfterPrefix`.
    std::size_t chunkPrefix;

    std::string name() const;
};

/// Every message that the program sends or handles. Each joins before `main`, by the use of `kindOf`.
const std::vector<const MessageKind*>& allMessageKinds();

bool addMessageKind(const MessageKind& kind);

template <typename Message>
struct CatalogueEntry {
    static MessageKind::Record read(ProtocolPacket packet) {
        return MessageKind::Record(std::make_shared<Message>(decode<Message>(std::move(packet))));
    }
    static ProtocolPacket write(const void* record) { return encode(*static_cast<const Message*>(record)); }

    static constexpr MessageKind KIND{Message::MESSAGE,        chunkingOf<Message>(), &typeid(Message), read, write,
                                      chunkPrefixOf<Message>()};
    static inline const bool isListed = addMessageKind(KIND);
};

template <typename Message>
const MessageKind& kindOf() {
    // Naming the member instantiates it, and its initialiser lists the message.
    static_cast<void>(&CatalogueEntry<Message>::isListed);
    return CatalogueEntry<Message>::KIND;
}

}  // namespace ink
