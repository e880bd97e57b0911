#include "game/protocol/Chunks.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"

namespace ink {

std::optional<ProtocolPacket> ChunkAssembly::accept(ProtocolPacket chunk, Chunking chunking, std::size_t prefixBytes) {
    if (chunking == Chunking::None) return chunk;

    const auto header = readRecord<PacketSegmentHeader>(chunk);
    if (chunking == Chunking::JoinedOrEmpty && header.isFirst() && !header.isLast() && header.data_len == 0) {
        hasBegun = false;
        quiet = false;
        return ProtocolPacket(chunk.type());
    }
    if (header.isFirst()) {
        hasBegun = true;
        quiet = false;
        joined = ProtocolPacket(chunk.type());
    }
    if (!hasBegun) {
        // The rest of a reply that was dropped, or whose first chunk was lost, is told of once.
        if (!quiet) logWarning("message {}: dropped a chunk that follows no first one", chunk.type());
        quiet = !header.isLast();
        return std::nullopt;
    }
    // Not every paged reply marks its last page reliably, so only a joined one ends there.
    if (chunking == Chunking::Paged || chunking == Chunking::Streamed) {
        return ProtocolPacket(chunk.type(), chunk.buffer());
    }

    // The first chunk's prefix begins the body; a later chunk's repeats it. Senders count a later chunk's offset from
    // the start of the body or from the end of its prefix, so either is taken.
    if (chunking != Chunking::JoinedAfterPrefix) prefixBytes = 0;
    if (!header.isFirst()) chunk.readString(static_cast<std::int64_t>(prefixBytes));
    const std::size_t joinedBytes = joined.size();
    const std::size_t afterPrefix = joinedBytes - std::min(joinedBytes, prefixBytes);
    if (std::cmp_not_equal(header.offset, joinedBytes) && std::cmp_not_equal(header.offset, afterPrefix)) {
        logWarning("message {}: dropped a joined reply, as its chunk at byte {} follows {} bytes", chunk.type(),
                   header.offset, joinedBytes);
        return drop(header);
    }
    if (joined.size() + chunk.size() > MAX_JOINED_BODY_SIZE) {
        logWarning("message {}: dropped a joined reply that grew past {} bytes", chunk.type(), MAX_JOINED_BODY_SIZE);
        return drop(header);
    }
    joined.JoinPacket(chunk);
    if (!header.isLast()) return std::nullopt;
    hasBegun = false;
    return std::exchange(joined, ProtocolPacket());
}

std::nullopt_t ChunkAssembly::drop(const PacketSegmentHeader& header) {
    hasBegun = false;
    quiet = !header.isLast();
    joined = ProtocolPacket();
    return std::nullopt;
}

ProtocolPacket bodyAfterHeader(const ProtocolPacket& whole) {
    ProtocolPacket header(whole.type());
    writeRecord(header, PacketSegmentHeader{});
    return ProtocolPacket(whole.type(), std::string(whole.buffer().substr(header.buffer().size())));
}

std::vector<ProtocolPacket> cutIntoChunks(const ProtocolPacket& whole, std::size_t bytesPerChunk,
                                          std::size_t prefixBytes) {
    const std::string_view all = whole.buffer();
    const std::string_view prefix = all.substr(0, prefixBytes);
    const std::string_view body = all.substr(prefix.size());
    std::vector<ProtocolPacket> chunks;
    for (std::size_t offset = 0; offset == 0 || offset < body.size(); offset += bytesPerChunk) {
        const std::string_view data = body.substr(offset, bytesPerChunk);
        ProtocolPacket& chunk = chunks.emplace_back(whole.type());
        writeRecord(chunk, PacketSegmentHeader{.is_end = offset + data.size() == body.size(),
                                               .offset = static_cast<std::int32_t>(offset),
                                               .data_len = static_cast<std::int16_t>(data.size())});
        chunk.writeString(prefix);
        chunk.writeString(data);
    }
    return chunks;
}

}  // namespace ink
