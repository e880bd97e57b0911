/*
 * Declares the mail messages from the server: the paged list with a short record for each mail,
 * the full text of one mail, counts, and the replies to requests. The list and the text come
 * separately and share `mail_id`, by which a body is matched to its entry. Result codes are
 * `MailResult`, where success is 1.
 */
#pragma once

#include "game/protocol/Chunks.h"
#include "game/protocol/protocol_c2s_mail.h"

namespace ink {

inline constexpr MessageType S2C_MAIL_QUERY = S2C_MAIL_SEGMENT + 0;
inline constexpr MessageType S2C_MAIL_READ = S2C_MAIL_SEGMENT + 1;
inline constexpr MessageType S2C_MAIL_DEL = S2C_MAIL_SEGMENT + 4;
inline constexpr MessageType S2C_MAIL_NEW = S2C_MAIL_SEGMENT + 5;
inline constexpr MessageType S2C_MAIL_COUNT = S2C_MAIL_SEGMENT + 6;
inline constexpr MessageType S2C_MAIL_GET_REWARD = S2C_MAIL_SEGMENT + 7;

// These answer requests that no screen sends.
inline constexpr MessageType S2C_MAIL_WRITE = S2C_MAIL_SEGMENT + 2;
inline constexpr MessageType S2C_MAIL_SAVE = S2C_MAIL_SEGMENT + 3;

inline constexpr MessageType S2C_MAIL_SEGMENT_END = S2C_MAIL_SEGMENT + 100;
// Checks 7 < 100 on the highest number of the segment. A message added above it must take its
// place here, or the check no longer covers the whole range.
static_assert(S2C_MAIL_GET_REWARD < S2C_MAIL_SEGMENT_END);

inline constexpr std::size_t MAX_MAIL_TITLE_LEN = 60;
inline constexpr std::size_t MAX_MAIL_CONTENT_LEN = 1056;
inline constexpr std::size_t MAX_MAIL_REWARD_LEN = 200;

/// No failure has a text.
enum class MailResult : std::int8_t {
    // Success is 1, so the 0 of a packet that has not been filled is not taken for it.
    Ok = 1,
    RET_MAIL_NO_FIND = 2,
    RET_MAIL_RECVER_OVER = 3,
    RET_MAIL_LVL_LIMIT = 4,
    RET_ERR_NO_MAIL = 5,
    RET_ERR_REWARD_GOT = 6,
    RET_ERR_REWARD_NONE = 7,
};

/// A mail as the list shows it.
struct MailInfo {
    std::int32_t mail_id{};
    MailType mail_type{};
    std::int8_t is_open{};
    /// Despite its name, 1 while the attachments are not claimed yet.
    std::int8_t is_rewarded{};
    std::int64_t time{};
    std::string opp_name, title;

    // Only exactly 1 counts; 0 and any other value give false.
    bool holdsAttachments() const { return is_rewarded == 1; }

    void fields(Wire& wire) {
        wire(mail_id, mail_type, is_open, is_rewarded, time);
        wire.text(opp_name);
        wire.text(title);
    }
};

struct MailBody {
    std::int16_t reward_type{};
    /// The attachments as a JSON object; empty with none.
    std::string reward;
    /// Markup.
    std::string content;

    void fields(Wire& wire) {
        wire(reward_type);
        wire.text(reward);
        wire.text(content);
        // Each is cut at its limit as the whole sent text is read, but never inside a character, which would end the
        // shown text in a broken glyph.
        reward = std::string(cutToBytes(reward, MAX_MAIL_REWARD_LEN));
        // The limit counts bytes, not characters: if a three-byte character fills bytes 1055 to
        // 1057, the text ends after 1054. Both cuts come after the texts have passed the wire, so
        // they don't change its position.
        content = std::string(cutToBytes(content, MAX_MAIL_CONTENT_LEN));
    }
};

struct Packet_S2C_Mail_Query {
    static constexpr MessageType MESSAGE = S2C_MAIL_QUERY;
    static constexpr Chunking CHUNKING = Chunking::Paged;
    PacketSegmentHeader header;
    std::vector<MailInfo> info;

    void fields(Wire& wire) {
        wire(header);
        // Has no count and takes the rest of the page, so no field can come after it.
        wire.restList(info);
    }
};

struct Packet_S2C_Mail_Read {
    static constexpr MessageType MESSAGE = S2C_MAIL_READ;
    std::int32_t mail_id{};
    MailBody body;

    void fields(Wire& wire) { wire(mail_id, body); }
};

struct Packet_S2C_Mail_Del {
    static constexpr MessageType MESSAGE = S2C_MAIL_DEL;
    // No mail id comes back, unlike in the reward reply, so this packet alone doesn't tell which
    // mail was meant.
    MailResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_Mail_New {
    // No `fields`: the number alone is the news.
    static constexpr MessageType MESSAGE = S2C_MAIL_NEW;
};

struct Packet_s2c_Mail_Count {
    static constexpr MessageType MESSAGE = S2C_MAIL_COUNT;
    std::int8_t mail_type{};
    std::int32_t total{}, unread{};

    void fields(Wire& wire) { wire(mail_type, total, unread); }
};

struct Packet_S2C_Mail_Write {
    static constexpr MessageType MESSAGE = S2C_MAIL_WRITE;
    MailResult result{};
    std::int16_t failed_count{};

    void fields(Wire& wire) { wire(result, failed_count); }
};

struct Packet_S2C_Mail_Save {
    static constexpr MessageType MESSAGE = S2C_MAIL_SAVE;
    MailResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_s2c_Mail_GetReward {
    static constexpr MessageType MESSAGE = S2C_MAIL_GET_REWARD;
    MailResult result{};
    std::int32_t mail_id{};

    void fields(Wire& wire) { wire(result, mail_id); }
};

}  // namespace ink
