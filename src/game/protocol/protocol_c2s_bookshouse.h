#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_BOOKSHOUSE_INFO = C2S_BOOKSHOUSE_SEGMENT + 0;

struct Packet_c2s_BooksHouse_Info {
    static constexpr MessageType MESSAGE = C2S_BOOKSHOUSE_INFO;
};

}  // namespace ink
