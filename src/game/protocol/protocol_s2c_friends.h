/*
 * Gives the layouts of the server's messages about the role's friends, enemies, blacklist and
 * applicants. Each message struct holds its number in MESSAGE, and those with a body pass their
 * members to the Wire in fields(), where the order of the calls is the order on the wire.
 * FriendInfo is the player record shared by the list pages, the add and search results and the
 * answer notices. The lists arrive as pages of such records.
 */
#pragma once

#include "game/protocol/Chunks.h"
#include "game/protocol/protocol_c2s_friends.h"

namespace ink {

inline constexpr MessageType S2C_FRIENDS_INFOS_FRIENDS = S2C_FRIENDS_SEGMENT + 0;
inline constexpr MessageType S2C_FRIENDS_INFOS_ENEMIES = S2C_FRIENDS_SEGMENT + 1;
inline constexpr MessageType S2C_FRIENDS_INFOS_BLACKLISTERS = S2C_FRIENDS_SEGMENT + 2;
inline constexpr MessageType S2C_FRIENDS_ADD_FRIEND = S2C_FRIENDS_SEGMENT + 3;
inline constexpr MessageType S2C_FRIENDS_DEL_FRIEND = S2C_FRIENDS_SEGMENT + 4;
inline constexpr MessageType S2C_FRIENDS_AGREE = S2C_FRIENDS_SEGMENT + 9;
inline constexpr MessageType S2C_FRIENDS_DISAGREE = S2C_FRIENDS_SEGMENT + 10;
inline constexpr MessageType S2C_FRIENDS_AGREE_ALL = S2C_FRIENDS_SEGMENT + 11;
inline constexpr MessageType S2C_FRIENDS_DISAGREE_ALL = S2C_FRIENDS_SEGMENT + 12;
inline constexpr MessageType S2C_FRIENDS_INFOS_APPLYEDS = S2C_FRIENDS_SEGMENT + 13;
inline constexpr MessageType S2C_FRIENDS_REFUSE_NTF = S2C_FRIENDS_SEGMENT + 14;
inline constexpr MessageType S2C_FRIENDS_AGREE_NTF = S2C_FRIENDS_SEGMENT + 15;

// The server also sends these. They change nothing here: the lists are fetched afresh when shown.
inline constexpr MessageType S2C_FRIENDS_NOTIFY_ONLINE = S2C_FRIENDS_SEGMENT + 6;
inline constexpr MessageType S2C_FRIENDS_NOTIFY_OFFLINE = S2C_FRIENDS_SEGMENT + 7;
inline constexpr MessageType S2C_FRIENDS_SEARCH_FRIEND = S2C_FRIENDS_SEGMENT + 8;
inline constexpr MessageType S2C_FRIENDS_ADDED = S2C_FRIENDS_SEGMENT + 16;
inline constexpr MessageType S2C_FRIENDS_DEL_FRIEND_NTF = S2C_FRIENDS_SEGMENT + 17;

// Success is 1 and 0 is a failure, the reverse of GangResult, so the two cannot share a zero test.
// A value-initialised result is Failed.
enum class FriendResult : std::int8_t {
    Failed = 0,
    RET_OK = 1,
    ListFull = 2,
    NoSuchUser = 3,
    Oneself = 4,
    Repeated = 5,
    NotFound = 6,
    InBlacklist = 9,
};

/// A player on one of the role's lists.
struct FriendInfo {
    std::int64_t charac_id{};
    std::string charac_name;
    std::int32_t lvl{}, fight{};
    /// 0 with no gang.
    std::int32_t gang_id{};
    std::string gang_name;
    std::int32_t time{};
    std::int8_t status{};
    std::int16_t if_lvl{};
    std::int32_t innerForceRound{};

    // Any nonzero status counts as online, so 2 or -1 gives true just as 1 does.
    bool isOnline() const { return status != 0; }

    // The list pages reach the record through this form, so both names pass with no limit.
    void fields(Wire& wire) { fields(wire, Wire::UNBOUNDED, Wire::UNBOUNDED); }
    /// Outside the lists, the names are read up to their limits only.
    void boundedFields(Wire& wire) { fields(wire, MAX_ACCOUNT_NAME_LEN, MAX_GANG_NAME_LENG); }

private:
    // Both public forms end here, which keeps the field order in one place; only the two name
    // limits differ.
    void fields(Wire& wire, std::size_t maxName, std::size_t maxGangName) {
        wire(charac_id);
        wire.text(charac_name, maxName);
        wire(lvl, fight, gang_id);
        wire.text(gang_name, maxGangName);
        wire(time, status, if_lvl, innerForceRound);
    }
};

// One template serves the four lists, whose bodies are alike; the message number makes each a type
// of its own.
template <MessageType Type>
struct RelationListPage {
    static constexpr MessageType MESSAGE = Type;
    static constexpr Chunking CHUNKING = Chunking::Paged;
    PacketSegmentHeader header;
    std::vector<FriendInfo> info;

    void fields(Wire& wire) {
        wire(header);
        // No count is read: the records run to the end of the body, so no field can be added after
        // them.
        wire.restList(info);
    }
};

using Packet_S2C_Friends_Info_Friends = RelationListPage<S2C_FRIENDS_INFOS_FRIENDS>;
using Packet_S2C_Friends_Info_Enemies = RelationListPage<S2C_FRIENDS_INFOS_ENEMIES>;
using Packet_S2C_Friends_Info_Blacklisters = RelationListPage<S2C_FRIENDS_INFOS_BLACKLISTERS>;
using Packet_S2C_Friends_Info_Applyeds = RelationListPage<S2C_FRIENDS_INFOS_APPLYEDS>;

enum class RelationCause : std::int8_t { OwnRequest = 0, OtherPlayer = 1 };

struct Packet_S2C_Friends_Add_Friend {
    static constexpr MessageType MESSAGE = S2C_FRIENDS_ADD_FRIEND;
    FriendResult result{};
    RelationCause action{};
    Relation relation{};
    FriendInfo player;

    void fields(Wire& wire) {
        wire(result);
        // A failed add ends at the result byte: after ListFull (2), action, relation and player
        // keep their defaults. The default action is OwnRequest, so look at result before any of
        // them.
        if (result != FriendResult::RET_OK) return;
        wire(action, relation);
        player.boundedFields(wire);
    }
};

struct Packet_S2C_Friends_Del_Friend {
    static constexpr MessageType MESSAGE = S2C_FRIENDS_DEL_FRIEND;
    FriendResult result{};
    Relation relation{};
    std::int64_t charac_id{};

    void fields(Wire& wire) {
        wire(result);
        // The relation and id follow only a success; after NotFound (6) the body is over and
        // charac_id stays 0.
        if (result == FriendResult::RET_OK) wire(relation, charac_id);
    }
};

template <MessageType Type>
struct ApplicantAnswerResult {
    static constexpr MessageType MESSAGE = Type;
    FriendResult result{};

    void fields(Wire& wire) { wire(result); }
};

using Packet_S2C_Friends_Agree = ApplicantAnswerResult<S2C_FRIENDS_AGREE>;
using Packet_S2C_Friends_Disagree = ApplicantAnswerResult<S2C_FRIENDS_DISAGREE>;

// Has no fields(), since the message number is the whole reply; no result comes with it, unlike
// the answer for a single applicant.
struct Packet_S2C_Friends_AgreeAll {
    static constexpr MessageType MESSAGE = S2C_FRIENDS_AGREE_ALL;
};

struct Packet_S2C_Friends_DisagreeAll {
    static constexpr MessageType MESSAGE = S2C_FRIENDS_DISAGREE_ALL;
};

/// A player on the lists has come online or gone off; the status shown is that of the last list.
template <MessageType Type>
struct RelationPresence {
    static constexpr MessageType MESSAGE = Type;
    std::int64_t charac_id{};

    void fields(Wire& wire) { wire(charac_id); }
};

using Packet_S2C_Friends_Notify_Online = RelationPresence<S2C_FRIENDS_NOTIFY_ONLINE>;
using Packet_S2C_Friends_Notify_Offline = RelationPresence<S2C_FRIENDS_NOTIFY_OFFLINE>;
/// Another player has removed the role from their friends.
using Packet_S2C_Friends_DelFriendNtf = RelationPresence<S2C_FRIENDS_DEL_FRIEND_NTF>;

/// The add result's layout, with every field whatever the result.
struct Packet_S2C_Friends_Search_Friend {
    static constexpr MessageType MESSAGE = S2C_FRIENDS_SEARCH_FRIEND;
    FriendResult result{};
    RelationCause action{};
    Relation relation{};
    FriendInfo player;

    void fields(Wire& wire) {
        // There is no early return as in the add result: NoSuchUser (3) is still followed by an
        // action, a relation and a full record.
        wire(result, action, relation);
        player.boundedFields(wire);
    }
};

/// Another player has put the role on one of their lists.
struct Packet_S2C_Friends_Added {
    static constexpr MessageType MESSAGE = S2C_FRIENDS_ADDED;
    Relation relation{};
    std::int64_t charac_id{};
    std::string name;

    void fields(Wire& wire) {
        wire(relation, charac_id);
        // Read with no limit passed, unlike the names that go through boundedFields().
        wire.text(name);
    }
};

/// Another player has answered the role's application.
template <MessageType Type>
struct ApplicationAnswerNotice {
    static constexpr MessageType MESSAGE = Type;
    FriendInfo player;

    // The body is the record alone; whether the player agreed or refused is known only from the
    // message number.
    void fields(Wire& wire) { player.boundedFields(wire); }
};

using Packet_S2C_Friends_RefuseNtf = ApplicationAnswerNotice<S2C_FRIENDS_REFUSE_NTF>;
using Packet_S2C_Friends_AgreeNtf = ApplicationAnswerNotice<S2C_FRIENDS_AGREE_NTF>;

}  // namespace ink
