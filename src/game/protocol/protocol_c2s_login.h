/*
 * Declares the requests around entering the game: logging in, listing and creating roles, loading
 * the chosen one and reporting that login is complete. It also holds requests that merely share
 * the number segment, such as rankings, a festival reward and the recharge account. Texts go to
 * the Wire with a fixed capacity, so the fields after them keep their offsets whatever the text
 * length.
 */
#pragma once

#include "game/protocol/RankKind.h"
#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_LOGIN_GAME = C2S_LOGIN_SEGMENT + 0;
inline constexpr MessageType C2S_CREATE_ROLE = C2S_LOGIN_SEGMENT + 1;
inline constexpr MessageType C2S_LOAD_ROLE_INFO = C2S_LOGIN_SEGMENT + 2;
// The offsets step from 2 to 6, then 8, then 20. They are fixed by hand, so inserting a constant
// does not renumber the rest.
inline constexpr MessageType C2S_LOGIN_GEN_RAND_NAME = C2S_LOGIN_SEGMENT + 6;
inline constexpr MessageType C2S_LOGIN_GUIDE_COMPLETE = C2S_LOGIN_SEGMENT + 8;
inline constexpr MessageType C2S_LOGIN_COMPLETE_NTF = C2S_LOGIN_SEGMENT + 20;
inline constexpr MessageType C2S_LOGIN_USED_EYE = C2S_LOGIN_SEGMENT + 21;
inline constexpr MessageType C2S_REV_FESTIVAL_ACTIVE_REWARD = C2S_LOGIN_SEGMENT + 22;
inline constexpr MessageType C2S_RANK_QUERY_SELF_RANK = C2S_LOGIN_SEGMENT + 23;
inline constexpr MessageType C2S_RANK_QUERY_RANK = C2S_LOGIN_SEGMENT + 24;
inline constexpr MessageType C2S_LOGIN_QUERY_ROLE = C2S_LOGIN_SEGMENT + 25;
inline constexpr MessageType C2S_CHANGE_ROLE_NAME = C2S_LOGIN_SEGMENT + 26;
inline constexpr MessageType C2S_CHANGE_DEFAULT_RECHARGE_ACCOUNT = C2S_LOGIN_SEGMENT + 27;

// Bounds source and platform alike; changing it moves accountId, which follows both in the login
// message.
inline constexpr int MAX_LOGIN_SOURCE_LEN = 60;

struct Packet_C2S_Login {
    static constexpr MessageType MESSAGE = C2S_LOGIN_GAME;
    std::string loginname, serverid;
    std::uint32_t timestamp{};
    /// 1 when the anti-addiction rules apply.
    std::int8_t fcm{};
    std::string ticket, source, platform;
    /// The role to log in with, or 0.
    std::int64_t accountId{};

    // The order here is the layout and differs in no place from the order of declaration. Each
    // text call states its own capacity, which is why the texts cannot join the plain wire(...)
    // calls.
    void fields(Wire& wire) {
        wire.paddedText(loginname, MAX_LOGIN_NAME_LEN);
        // The template argument selects a two-byte length for this text, as for source and
        // platform below. The login name above uses the default instead, so the argument must not
        // be dropped for uniformity.
        wire.paddedText<std::uint16_t>(serverid, MAX_PEER_ID_LEN);
        wire(timestamp, fcm);
        // A fixed-size text of MD5_LEN characters, so no capacity or length type is given beyond
        // that size.
        wire.fixedText(ticket, MD5_LEN);
        wire.paddedText<std::uint16_t>(source, MAX_LOGIN_SOURCE_LEN);
        wire.paddedText<std::uint16_t>(platform, MAX_LOGIN_SOURCE_LEN);
        wire(accountId);
    }
};

struct Packet_C2S_CreateRole {
    static constexpr MessageType MESSAGE = C2S_CREATE_ROLE;
    std::int32_t reg_time{}, headid{}, heroid{};
    std::string rolename;
    std::int8_t clientType{};

    void fields(Wire& wire) {
        wire(reg_time, headid, heroid);
        // Sits between the numbers and clientType, so the call is split in three; joining the
        // numbers into one call would put clientType ahead of the name.
        wire.paddedText(rolename, MAX_ROLE_NAME_LEN);
        wire(clientType);
    }
};

struct Packet_C2S_GetRoleInfo {
    static constexpr MessageType MESSAGE = C2S_LOAD_ROLE_INFO;
};

struct Packet_C2S_LoginGenRandName {
    static constexpr MessageType MESSAGE = C2S_LOGIN_GEN_RAND_NAME;
};

struct Packet_C2S_Login_Guide_Complete {
    static constexpr MessageType MESSAGE = C2S_LOGIN_GUIDE_COMPLETE;
    std::int32_t step{};

    void fields(Wire& wire) { wire(step); }
};

struct Packet_C2S_LoginCompleteNtf {
    static constexpr MessageType MESSAGE = C2S_LOGIN_COMPLETE_NTF;
};

struct Packet_C2S_RevFestivalActiveReward {
    static constexpr MessageType MESSAGE = C2S_REV_FESTIVAL_ACTIVE_REWARD;
    std::int32_t iActiveId{};

    void fields(Wire& wire) { wire(iActiveId); }
};

struct Packet_C2S_RankQuerySelfRank {
    static constexpr MessageType MESSAGE = C2S_RANK_QUERY_SELF_RANK;
};

// Fetches one page of a ranking. The kind comes first, then the page. A default-constructed packet
// has page 0, which is below the first page, so iPage has to be set.
struct Packet_C2S_RankQueryRank {
    static constexpr MessageType MESSAGE = C2S_RANK_QUERY_RANK;
    RankKind cType{};
    /// From 1.
    std::int32_t iPage{};

    void fields(Wire& wire) { wire(cType, iPage); }
};

struct Packet_C2S_QueryRole {
    static constexpr MessageType MESSAGE = C2S_LOGIN_QUERY_ROLE;
    std::string loginName;

    // Uses the same capacity as loginname in Packet_C2S_Login, so a name that fits one fits the
    // other.
    void fields(Wire& wire) { wire.paddedText(loginName, MAX_LOGIN_NAME_LEN); }
};

// Sends both the id and the name of the account, id first. The name is padded to a fixed capacity.
struct Packet_C2S_Change_Default_Recharge_account {
    static constexpr MessageType MESSAGE = C2S_CHANGE_DEFAULT_RECHARGE_ACCOUNT;
    std::int64_t accoutId{};
    std::string accountName;

    void fields(Wire& wire) {
        wire(accoutId);
        wire.paddedText(accountName, MAX_LOGIN_NAME_LEN);
    }
};

}  // namespace ink
