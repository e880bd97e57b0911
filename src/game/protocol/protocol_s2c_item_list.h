/*
 * Declares the reply that lists the player's items in pages, each a segment header and then items
 * without a count, which is why the items must stay last.
 */
#pragma once

#include "game/protocol/Chunks.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/protocol_c2s_item_list.h"

namespace ink {

inline constexpr MessageType S2C_GET_ALL_ITEM_RESULT = S2C_EQUIPMENT_SEGMENT + 1;

struct Packet_S2C_GetAllItemResult {
    static constexpr MessageType MESSAGE = S2C_GET_ALL_ITEM_RESULT;
    static constexpr Chunking CHUNKING = Chunking::Paged;
    PacketSegmentHeader header;
    std::vector<ItemInstance> items;

    void fields(Wire& wire) {
        wire(header);
        wire.restList(items);
    }
};

}  // namespace ink
