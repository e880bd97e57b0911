/*
 * Declares what the server sends around login: the gate's notice, the login and role creation
 * replies and the player's role, and besides them unreceived rewards, festival activities and
 * rankings. Each packet is tied to its number by `MESSAGE`, and `fields` gives the order on the
 * wire. The festival claim and rank page replies stop after a failure code. Lists have a limit and
 * close their packet, apart from the paged role list, which has a header and no limit.
 */
#pragma once

#include <array>

#include "game/protocol/Chunks.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/LeadRole.h"
#include "game/protocol/RankKind.h"

namespace ink {

// A fixed number of its own, not counted from the login segment like the rest.
inline constexpr MessageType S2C_RELAY_ACK = 6;
inline constexpr MessageType S2C_GATE_STATE_NTF = S2C_LOGIN_SEGMENT + 0;
inline constexpr MessageType S2C_LOGIN_GAME_RESULT = S2C_LOGIN_SEGMENT + 1;
inline constexpr MessageType S2C_CREATE_ROLE_RESULT = S2C_LOGIN_SEGMENT + 2;
inline constexpr MessageType S2C_ROLE_INFO_NTF = S2C_LOGIN_SEGMENT + 3;
inline constexpr MessageType S2C_GET_UNRECEIVED_REWARD_RESULT = S2C_LOGIN_SEGMENT + 4;
inline constexpr MessageType S2C_LOGIN_GEN_NAME_RESULT = S2C_LOGIN_SEGMENT + 9;
inline constexpr MessageType S2C_REV_FESTIVAL_ACTIVE_REWARD_RESULT = S2C_LOGIN_SEGMENT + 10;
inline constexpr MessageType S2C_FESTIVAL_ACTIVE_START_NTF = S2C_LOGIN_SEGMENT + 11;
inline constexpr MessageType S2C_FESTIVAL_ACTIVE_END_NTF = S2C_LOGIN_SEGMENT + 12;
inline constexpr MessageType S2C_RANK_QUERY_SELF_RANK_RESULT = S2C_LOGIN_SEGMENT + 13;
inline constexpr MessageType S2C_RANK_QUERY_RANK_RESULT = S2C_LOGIN_SEGMENT + 14;
inline constexpr MessageType S2C_LOGIN_QUERY_ROLE_RESULT = S2C_LOGIN_SEGMENT + 15;
inline constexpr MessageType S2C_CHANGE_ROLE_NAME_RESULT = S2C_LOGIN_SEGMENT + 16;
inline constexpr MessageType S2C_CHANGE_DEFAULT_ROLE_ACCOUNT_RESULT = S2C_LOGIN_SEGMENT + 17;

inline constexpr int RANK_MAX_TYPE_COUNT = 10;
inline constexpr int RANK_MAX_PAGE_SIZE = 20;
inline constexpr int MAX_FESTIVAL_ITEM_COUNT = 10;
inline constexpr int MAX_UNRECEIVED_REWARD_COUNT = 10;
inline constexpr int QUERY_ROLE_MAX_SIZE = 10;
inline constexpr int MAX_ACTIVE_BTN_LEN = 256;
inline constexpr int MAX_ANTIVE_UI_SYMBOL_LEN = 256;
inline constexpr int MAX_ACTIVE_NAME_LEN = 256;

// It has no `fields`, as nothing but the number is sent. Code that handles packets in general must
// allow for a type without that method.
struct Packet_S2C_RelayAck {
    static constexpr MessageType MESSAGE = S2C_RELAY_ACK;
};

/// It only starts the login; neither value is used.
struct Packet_S2C_GateState {
    static constexpr MessageType MESSAGE = S2C_GATE_STATE_NTF;
    std::int8_t state{};
    std::int64_t key{};

    void fields(Wire& wire) { wire(state, key); }
};

enum class LoginResult : std::int8_t { Accepted = 0, Refused = 1 };

struct Packet_S2C_LoginResult {
    static constexpr MessageType MESSAGE = S2C_LOGIN_GAME_RESULT;
    LoginResult result{};
    /// Whatever the name says, 1 means that the account has a role on this server.
    std::int8_t isnew{};

    void fields(Wire& wire) { wire(result, isnew); }
};

// The value 1 has no name here. The type can still hold it, or any other `int8_t` that is sent, so
// a check must not take everything but `NameRefused` for success.
enum class CreateRoleResult : std::int8_t { Created = 0, NameRefused = 2 };

struct Packet_S2C_CreateRoleResult {
    static constexpr MessageType MESSAGE = S2C_CREATE_ROLE_RESULT;
    CreateRoleResult result{};
    std::int64_t roleid{};

    void fields(Wire& wire) { wire(result, roleid); }
};

struct Packet_S2C_RoleInfoNtf {
    static constexpr MessageType MESSAGE = S2C_ROLE_INFO_NTF;
    LeadRole role{};

    void fields(Wire& wire) { wire(role); }
};

inline constexpr std::uint8_t REWARD_TYPE_INSTANCE = 1;
inline constexpr std::uint8_t REWARD_TYPE_TASK = 2;

struct UnreceivedReward {
    std::int64_t id{};
    std::uint8_t type{};
    /// Only an instance's reward has the rest.
    std::int32_t instance_id{};
    std::uint8_t gate_level{};
    // A fixed array, not a counted list: it has `MAX_REWARD_BOX_COUNT` places however many are
    // filled.
    std::array<GrantedItem, MAX_REWARD_BOX_COUNT> items{};

    void fields(Wire& wire) {
        wire(id, type);
        // The type decides the length of the record. With type 2 it ends after the id and type,
        // and the next reward begins right there; reading the rest would take bytes from that
        // reward and shift all later ones.
        if (type == REWARD_TYPE_INSTANCE) wire(instance_id, gate_level, items);
    }
};

struct Packet_S2C_GetUnreceivedRewardResult {
    static constexpr MessageType MESSAGE = S2C_GET_UNRECEIVED_REWARD_RESULT;
    std::vector<UnreceivedReward> rewards;

    // Keeps ten rewards at most. If the count says 12, the last two stay unread, which works only
    // because nothing follows the list.
    void fields(Wire& wire) { wire.lastList<std::int8_t>(rewards, MAX_UNRECEIVED_REWARD_COUNT); }
};

struct Packet_S2C_LoginGenRandName {
    static constexpr MessageType MESSAGE = S2C_LOGIN_GEN_NAME_RESULT;
    std::string name;

    // Padded to a fixed width, unlike the other names in this header, which are sent as `text`.
    void fields(Wire& wire) { wire.paddedText(name, MAX_LOGIN_NAME_LEN); }
};

struct FestivalItem {
    std::int32_t iItemId{};
    std::int8_t cQuality{};
    std::int32_t iCount{};

    void fields(Wire& wire) { wire(iItemId, cQuality, iCount); }
};

enum class FestivalClaimResult : std::int8_t { Claimed = 0, Failed = 1 };

struct Packet_S2C_RevFestivalActiveRewardResult {
    static constexpr MessageType MESSAGE = S2C_REV_FESTIVAL_ACTIVE_REWARD_RESULT;
    FestivalClaimResult cResult{};
    std::int32_t iActiveId{};
    /// The totals after the claim.
    double dGold{}, dMoney{};
    std::int32_t iPrestige{}, iXiuwei{};
    std::vector<FestivalItem> kItems;

    void fields(Wire& wire) {
        wire(cResult);
        // Any code but `Claimed` ends the packet here. The activity's id is then 0 in a new
        // packet, so a failure can't be matched to an activity by it.
        if (cResult != FestivalClaimResult::Claimed) return;
        wire(iActiveId, dGold, dMoney, iPrestige, iXiuwei);
        wire.lastList<std::int8_t>(kItems, MAX_FESTIVAL_ITEM_COUNT);
    }
};

struct FestivalActivity {
    std::int32_t iActiveId{};
    std::int8_t cIsPicked{};
    std::int32_t iEndCountDown{};
    std::string sActiveBtnName, sUISymbolName, sActiveName;
    std::int32_t iGold{}, iMoney{}, iPrestige{}, iXiuwei{};
    std::vector<FestivalItem> kItems;
    /// The handler adds these.
    std::int64_t iTimeStamp{};
    bool bOpen{};

    void fields(Wire& wire) {
        wire(iActiveId, cIsPicked, iEndCountDown);
        wire.text(sActiveBtnName);
        wire.text(sUISymbolName);
        wire.text(sActiveName);
        wire(iGold, iMoney, iPrestige, iXiuwei);
        // This list may leave entries above the tenth unread, so an activity must be the last
        // thing in its packet. It could not be an element of a list or have a member sent after
        // its items.
        wire.lastList<std::int8_t>(kItems, MAX_FESTIVAL_ITEM_COUNT);
    }
};

struct Packet_S2C_FestivalActiveStartNtf {
    static constexpr MessageType MESSAGE = S2C_FESTIVAL_ACTIVE_START_NTF;
    FestivalActivity festival{};

    void fields(Wire& wire) { wire(festival); }
};

struct Packet_S2C_FestivalActiveEndNtf {
    static constexpr MessageType MESSAGE = S2C_FESTIVAL_ACTIVE_END_NTF;
    // The only value sent, so the receiver has to find the activity by the id that its start
    // notice gave.
    std::int32_t iActiveId{};

    void fields(Wire& wire) { wire(iActiveId); }
};

struct SelfRank {
    RankKind type{};
    std::int32_t rank{};
    /// The trend.
    std::int8_t state{};

    void fields(Wire& wire) { wire(type, rank, state); }
};

struct Packet_S2C_RankQuerySelfRankResult {
    static constexpr MessageType MESSAGE = S2C_RANK_QUERY_SELF_RANK_RESULT;
    std::vector<SelfRank> ranks;

    void fields(Wire& wire) { wire.lastList<std::int8_t>(ranks, RANK_MAX_TYPE_COUNT); }
};

struct RankRow {
    std::int32_t iRank{};
    std::int64_t lValue{};
    /// The trend.
    std::int8_t cState{};
    std::int64_t lRoleId{};
    std::string sName;
    std::int16_t iInnerLvl{};
    std::int8_t inner_round{};

    void fields(Wire& wire) {
        wire(iRank, lValue, cState, lRoleId);
        wire.text(sName);
        wire(iInnerLvl, inner_round);
    }
};

enum class RankQueryResult : std::int8_t { Found = 0, Failed = 1 };

struct Packet_S2C_RankQueryRankResult {
    static constexpr MessageType MESSAGE = S2C_RANK_QUERY_RANK_RESULT;
    RankQueryResult cResult{};
    std::int16_t iPageNo{}, iPageTotal{};
    RankKind cRankType{};
    std::vector<RankRow> rows;

    void fields(Wire& wire) {
        wire(cResult);
        // After a failure the page numbers stay 0, the rows empty and the rank type at its
        // default, so the reply does not tell which ranking failed.
        if (cResult != RankQueryResult::Found) return;
        wire(iPageNo, iPageTotal, cRankType);
        wire.lastList<std::int8_t>(rows, RANK_MAX_PAGE_SIZE);
    }
};

struct QueriedRole {
    std::string name;
    std::int16_t innerForceRound{}, innerForceLevel{}, level{};
    std::int64_t id{};
    std::int16_t canChangeName{}, isDefault{};
    std::int32_t heroId{};
    std::int8_t fashion_id{};

    void fields(Wire& wire) {
        wire.text(name);
        wire(innerForceRound, innerForceLevel, level, id, canChangeName, isDefault, heroId, fashion_id);
    }
};

struct Packet_S2C_QueryRoleResult {
    static constexpr MessageType MESSAGE = S2C_LOGIN_QUERY_ROLE_RESULT;
    static constexpr Chunking CHUNKING = Chunking::Paged;
    PacketSegmentHeader header;
    std::vector<QueriedRole> roles;

    void fields(Wire& wire) {
        wire(header);
        // Counted by 16 bits within each page, where the paged lists of items and mails run to the
        // packet's end. No limit is passed.
        wire.list<std::int16_t>(roles);
    }
};

}  // namespace ink
