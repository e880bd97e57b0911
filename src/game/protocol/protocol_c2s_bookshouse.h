#pragma once

#include "game/protocol/BookHouseRecords.h"
#include "game/protocol/protocol_base.h"

/// The book house's requests: entering and fighting in a house, the lots, the exchange and the hang-up.
namespace ink {

inline constexpr MessageType C2S_BOOKSHOUSE_INFO = C2S_BOOKSHOUSE_SEGMENT + 0;
inline constexpr MessageType C2S_BOOKSHOUSE_ENTER_CHECK = C2S_BOOKSHOUSE_SEGMENT + 1;
inline constexpr MessageType C2S_BOOKSHOUSE_ENTER = C2S_BOOKSHOUSE_SEGMENT + 2;
inline constexpr MessageType C2S_BOOKSHOUSE_PK = C2S_BOOKSHOUSE_SEGMENT + 3;
inline constexpr MessageType C2S_BOOKSHOUSE_EXCHANGE_BOOK = C2S_BOOKSHOUSE_SEGMENT + 4;
inline constexpr MessageType C2S_BOOKSHOUSE_EXIT_HOUSE = C2S_BOOKSHOUSE_SEGMENT + 5;
inline constexpr MessageType C2S_BOOKSHOUSE_ENTER_NTF = C2S_BOOKSHOUSE_SEGMENT + 6;
inline constexpr MessageType C2S_BOOKSHOUSE_EXIT_NTF = C2S_BOOKSHOUSE_SEGMENT + 7;
inline constexpr MessageType C2S_BOOKSHOUSE_DRAWLOTS = C2S_BOOKSHOUSE_SEGMENT + 8;
inline constexpr MessageType C2S_BOOKSHOUSE_GOT_RES = C2S_BOOKSHOUSE_SEGMENT + 9;
inline constexpr MessageType C2S_BOOKSHOUSE_HANGUP_START = C2S_BOOKSHOUSE_SEGMENT + 10;
inline constexpr MessageType C2S_BOOKSHOUSE_HANGUP_STOP = C2S_BOOKSHOUSE_SEGMENT + 11;
inline constexpr MessageType C2S_BOOKSHOUSE_HANGUP_ACC = C2S_BOOKSHOUSE_SEGMENT + 12;
// The number after the acceleration carries no message.
inline constexpr MessageType C2S_BOOKSHOUSE_HANGUP_REWARD = C2S_BOOKSHOUSE_SEGMENT + 14;
inline constexpr MessageType C2S_BOOKSHOUSE_HANGUP_CONFIG_GET = C2S_BOOKSHOUSE_SEGMENT + 15;

struct Packet_c2s_BooksHouse_Info {
    static constexpr MessageType MESSAGE = C2S_BOOKSHOUSE_INFO;
};

/// May the player dive into the house? Spends a free dive or a key when it may.
struct Packet_c2s_BooksHouse_EnterCheck {
    static constexpr MessageType MESSAGE = C2S_BOOKSHOUSE_ENTER_CHECK;
    std::int32_t house_id{};

    void fields(Wire& wire) { wire(house_id); }
};

struct Packet_c2s_BooksHouse_Enter {
    static constexpr MessageType MESSAGE = C2S_BOOKSHOUSE_ENTER;
    std::int32_t house_id{};

    void fields(Wire& wire) { wire(house_id); }
};

/// An attack on the guardian of an area.
struct Packet_c2s_BooksHouse_Fight {
    static constexpr MessageType MESSAGE = C2S_BOOKSHOUSE_PK;
    std::int32_t area_id{};

    void fields(Wire& wire) { wire(area_id); }
};

struct Packet_c2s_BooksHouse_ExchangeBook {
    static constexpr MessageType MESSAGE = C2S_BOOKSHOUSE_EXCHANGE_BOOK;
    /// The book's item model.
    std::int32_t book_id{};

    void fields(Wire& wire) { wire(book_id); }
};

/// The dive is over. No reply.
struct Packet_c2s_BooksHouse_Exit_House {
    static constexpr MessageType MESSAGE = C2S_BOOKSHOUSE_EXIT_HOUSE;
};

/// The lobby opens and closes. No reply.
struct Packet_c2s_BooksHouse_EnterNtf {
    static constexpr MessageType MESSAGE = C2S_BOOKSHOUSE_ENTER_NTF;
};

struct Packet_c2s_BooksHouse_ExitNtf {
    static constexpr MessageType MESSAGE = C2S_BOOKSHOUSE_EXIT_NTF;
};

/// The lot drawn after a dive. Here the lot is a row, where the reply's `lots_type` is the multiplier drawn.
struct Packet_c2s_BooksHouse_Drawlots {
    static constexpr MessageType MESSAGE = C2S_BOOKSHOUSE_DRAWLOTS;
    BookHouseLotKind lots_type = BookHouseLotKind::Money;

    void fields(Wire& wire) { wire(lots_type); }
};

/// The server's totals of the resources.
struct Packet_c2s_BooksHouse_Got_Res {
    static constexpr MessageType MESSAGE = C2S_BOOKSHOUSE_GOT_RES;
};

struct Packet_c2s_BooksHouse_HangupStart {
    static constexpr MessageType MESSAGE = C2S_BOOKSHOUSE_HANGUP_START;
    std::int32_t house_id{};
    /// Runs ordered.
    std::int16_t count{};
    HangupSettings settings;

    void fields(Wire& wire) { wire(house_id, count, settings); }
};

struct Packet_c2s_BooksHouse_HangupStop {
    static constexpr MessageType MESSAGE = C2S_BOOKSHOUSE_HANGUP_STOP;
};

/// Nothing sends it yet.
struct Packet_c2s_BooksHouse_HangupAcc {
    static constexpr MessageType MESSAGE = C2S_BOOKSHOUSE_HANGUP_ACC;
};

/// Takes what a finished hang-up gathered.
struct Packet_c2s_BooksHouse_HangupReward {
    static constexpr MessageType MESSAGE = C2S_BOOKSHOUSE_HANGUP_REWARD;
};

struct Packet_c2s_BooksHouse_HangupConfigGet {
    static constexpr MessageType MESSAGE = C2S_BOOKSHOUSE_HANGUP_CONFIG_GET;
};

}  // namespace ink
