#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/net/Framing.h"
#include "platform/net/Wire.h"

namespace ink {

/// How a reply travels that can outgrow one message. A reply names its kind in `static constexpr Chunking CHUNKING`.
enum class Chunking {
    None,
    /// The body is cut anywhere. The field list describes the whole body, with no header, and the handler runs once.
    Joined,
    /// Each page holds whole rows. The field list starts with a `header`, and the handler runs for each page.
    Paged,
    /// Joined, but a first chunk that carries nothing stands for an empty body at once, even when it is not marked as
    /// the last: the sender's way of saying that the list has no rows.
    JoinedOrEmpty,
    /// Joined, but every chunk repeats the first `CHUNK_PREFIX` bytes of the body after its header. The field list
    /// describes the body with the prefix once, as the first chunk has it.
    JoinedAfterPrefix,
    /// Cut anywhere, as `Joined`, but the handler runs for each chunk as it comes: for a body long enough to be best
    /// read while it arrives. The field list starts with a `header`; the rest is this chunk's piece of the body.
    Streamed,
};

template <typename Message>
constexpr Chunking chunkingOf() {
    if constexpr (requires { Message::CHUNKING; }) {
        return Message::CHUNKING;
    } else {
        return Chunking::None;
    }
}

/// The bytes that each chunk of a `JoinedAfterPrefix` reply repeats, as `static constexpr std::size_t CHUNK_PREFIX`.
template <typename Message>
constexpr std::size_t chunkPrefixOf() {
    if constexpr (chunkingOf<Message>() == Chunking::JoinedAfterPrefix) {
        static_assert(Message::CHUNK_PREFIX > 0, "a prefix that each chunk repeats has a width");
        return Message::CHUNK_PREFIX;
    } else {
        return 0;
    }
}

/// The head of each chunk. As it stands, it describes a reply of one chunk.
struct PacketSegmentHeader {
    std::int8_t is_end = 1;
    std::int32_t offset{};
    std::int16_t data_len{};

    bool isFirst() const { return offset == 0; }
    bool isLast() const { return is_end == 1; }

    void fields(Wire& wire) { wire(is_end, offset, data_len); }
};

/// The longest body that chunks may join into: as much as the connection holds while the messages wait to be
/// handled. A reply that grows past it is dropped whole, so that a sender that never marks a last chunk cannot fill
/// the memory.
inline constexpr std::size_t MAX_JOINED_BODY_SIZE = 16 * MAX_FRAME_BODY_SIZE;

/// Follows the chunks of one reply type.
class ChunkAssembly {
public:
    /// The packet to parse now. Nothing while a joined body is incomplete, or for a later chunk with no first one.
    /// A joined reply whose chunk does not continue at the byte where the body so far ends, skipping or repeating
    /// some, or that grows past `MAX_JOINED_BODY_SIZE`, is dropped whole, with the chunks that follow it.
    /// `prefixBytes` is the width of the prefix that each chunk of a `JoinedAfterPrefix` reply repeats.
    std::optional<ProtocolPacket> accept(ProtocolPacket chunk, Chunking chunking, std::size_t prefixBytes = 0);

private:
    std::nullopt_t drop(const PacketSegmentHeader& header);

    bool hasBegun = false;
    /// Whether the chunks that follow belong to a reply already told of as dropped, until its last one.
    bool quiet = false;
    ProtocolPacket joined;
};

/// The first page replaces what is held; a later one adds to it.
template <typename Row>
void mergePage(std::vector<Row>& held, const PacketSegmentHeader& header, const std::vector<Row>& page) {
    if (header.isFirst()) held.clear();
    held.insert(held.end(), page.begin(), page.end());
}

/// The sender's side of a joined reply: the body after its first `prefixBytes` is cut, and each chunk repeats those.
std::vector<ProtocolPacket> cutIntoChunks(const ProtocolPacket& whole, std::size_t bytesPerChunk,
                                          std::size_t prefixBytes = 0);

/// The sender's side of a paged reply: copies of `whole` that share out its `rows`. There is always a first page.
template <typename Message, typename Row>
std::vector<Message> cutIntoPages(const Message& whole, std::vector<Row> Message::*rows, std::size_t rowsPerPage) {
    const std::vector<Row>& all = whole.*rows;
    std::vector<Message> pages;
    for (std::size_t first = 0; first == 0 || first < all.size(); first += rowsPerPage) {
        const std::size_t end = std::min(first + rowsPerPage, all.size());
        Message& page = pages.emplace_back(whole);
        (page.*rows).assign(all.begin() + first, all.begin() + end);
        page.header = {.is_end = end == all.size(), .offset = static_cast<std::int32_t>(first)};
    }
    return pages;
}

/// What a streamed message holds after its header, which it names itself.
ProtocolPacket bodyAfterHeader(const ProtocolPacket& whole);

/// The packets that carry a message: one, or the chunks of a joined or streamed reply. A streamed message is sent
/// whole, with its header as it stands: one chunk.
template <typename Message>
std::vector<ProtocolPacket> packetsOf(const Message& message, [[maybe_unused]] std::size_t bytesPerChunk = 1024) {
    if constexpr (chunkingOf<Message>() == Chunking::Joined || chunkingOf<Message>() == Chunking::JoinedOrEmpty ||
                  chunkingOf<Message>() == Chunking::JoinedAfterPrefix) {
        return cutIntoChunks(encode(message), bytesPerChunk, chunkPrefixOf<Message>());
    } else if constexpr (chunkingOf<Message>() == Chunking::Streamed) {
        return cutIntoChunks(bodyAfterHeader(encode(message)), bytesPerChunk);
    } else {
        return {encode(message)};
    }
}

}  // namespace ink
