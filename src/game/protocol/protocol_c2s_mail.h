/*
 * Declares the mailbox requests: counting, paging through, reading, deleting and writing mails,
 * and taking their rewards. A mailbox is chosen by MailType and a single mail by its 32-bit id,
 * which the sender needs before it can read, delete or claim.
 */
#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_MAIL_QUERY = C2S_MAIL_SEGMENT + 0;
// Counts from the same client-to-server segment as its neighbours, despite the different prefix.
inline constexpr MessageType C2C_MAIL_READ = C2S_MAIL_SEGMENT + 1;
inline constexpr MessageType C2S_MAIL_WRITE = C2S_MAIL_SEGMENT + 2;
inline constexpr MessageType C2S_MAIL_SAVE = C2S_MAIL_SEGMENT + 3;
inline constexpr MessageType C2S_MAIL_DEL = C2S_MAIL_SEGMENT + 4;
inline constexpr MessageType C2S_MAIL_DEL_ALL = C2S_MAIL_SEGMENT + 5;
inline constexpr MessageType C2S_MAIL_COUNT = C2S_MAIL_SEGMENT + 6;
inline constexpr MessageType C2S_MAIL_GET_REWARD = C2S_MAIL_SEGMENT + 7;
inline constexpr MessageType C2S_MAIL_SEGMENT_END = C2S_MAIL_SEGMENT + 100;
// Stops the build if the highest message, at offset 7, ever reaches the bound at 100. A message
// added with a higher offset should take its place here.
static_assert(C2S_MAIL_GET_REWARD < C2S_MAIL_SEGMENT_END);

// The values begin at 1, so a value-initialised MailType is 0 and names neither mailbox; senders
// must set it.
enum class MailType : std::int8_t { MAIL_TYPE_SYSTEM = 1, MAIL_TYPE_SAVE = 2 };

struct Packet_C2S_Mail_Query {
    static constexpr MessageType MESSAGE = C2S_MAIL_QUERY;
    MailType mail_type{};
    /// The position of the first mail wanted, from 0.
    std::int16_t offset{};
    // With offset 20 and count 10 the request covers positions 20 to 29.
    std::int16_t count{};

    void fields(Wire& wire) { wire(mail_type, offset, count); }
};

struct Packet_C2S_Mail_Read {
    static constexpr MessageType MESSAGE = C2C_MAIL_READ;
    std::int32_t mail_id{};

    void fields(Wire& wire) { wire(mail_id); }
};

struct Packet_C2S_Mail_Del {
    static constexpr MessageType MESSAGE = C2S_MAIL_DEL;
    MailType mail_type{};
    // Several mails can go in one request, but they share the single mail_type sent before the
    // list.
    std::vector<std::int32_t> mail_id;

    void fields(Wire& wire) {
        wire(mail_type);
        wire.list<std::int32_t>(mail_id);
    }
};

// Unlike the query, this can cover both mailboxes at once: system mail is bit 1, value 2, and
// saved mail is bit 2, value 4, so 6 asks for both. Passing a MailType value directly would set
// the wrong bits.
struct Packet_c2s_Mail_Count {
    static constexpr MessageType MESSAGE = C2S_MAIL_COUNT;
    /// A mask: bit n asks for the mails of type n.
    std::int8_t mail_type{};

    void fields(Wire& wire) { wire(mail_type); }
};

struct Packet_c2s_Mail_GetReward {
    static constexpr MessageType MESSAGE = C2S_MAIL_GET_REWARD;
    std::int32_t mail_id{}, reward_type{};

    void fields(Wire& wire) { wire(mail_id, reward_type); }
};

// No screen sends the next two.

struct Packet_C2S_Mail_Save {
    static constexpr MessageType MESSAGE = C2S_MAIL_SAVE;
    std::int32_t mail_id{};

    void fields(Wire& wire) { wire(mail_id); }
};

struct Packet_C2S_Mail_Write {
    static constexpr MessageType MESSAGE = C2S_MAIL_WRITE;
    std::string title, content;
    std::int16_t receiver_count{};

    // The title and content have no stated capacity, unlike the padded names elsewhere, so where
    // the count lands depends on their lengths.
    void fields(Wire& wire) {
        wire.text(title);
        wire.text(content);
        wire(receiver_count);
    }
};

}  // namespace ink
