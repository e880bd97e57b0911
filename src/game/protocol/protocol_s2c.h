#pragma once

#include "game/protocol/Chunks.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_KEEP_LIVE = 4;
inline constexpr MessageType S2C_ATTACK_RESUlT = S2C_BATTLE_SEGMENT + 0;
inline constexpr MessageType S2C_GET_ALL_CDTIME_RESULT = S2C_CDTIME_SEGMENT + 0;
inline constexpr MessageType S2C_CLEAR_CDTIME_RESULT = S2C_CDTIME_SEGMENT + 1;
inline constexpr MessageType S2C_ROLE_FREE_STAMINA_NTF = S2C_CDTIME_SEGMENT + 3;
inline constexpr MessageType S2C_PEER_STATE_NTF = S2C_CDTIME_SEGMENT + 4;
inline constexpr MessageType S_2_C_AVOID_SYSTEM_TIP = S2C_COMMON_SEGMENT + 0;
inline constexpr MessageType S2C_AVOID_SYSTEM_AUTH_RESULT = S2C_COMMON_SEGMENT + 1;
inline constexpr MessageType S2C_SYSTEM_NOTICE_NTF = S2C_COMMON_SEGMENT + 3;
inline constexpr MessageType S2C_SEND_SYSTEM_NTF_END = S2C_COMMON_SEGMENT + 4;
inline constexpr MessageType S2C_EXTERNAL_ACCOUNT_GIFT_PAY_RESULT = S2C_COST_SEGMENT + 0;

inline constexpr int MAX_CDTIME_COUNT = 100;
inline constexpr int MAX_GIFT_ITEM_COUNT = 10;

// The cooldowns that the client reads or clears.
inline constexpr int CD_ARENA_CHALLENGE = 5;
inline constexpr int CD_BOSS_CHALLENGE = 13;
inline constexpr int CD_MERCHANT = 15;
inline constexpr int CD_ESTATE_HALL = 19;
inline constexpr int CD_ESTATE_WING = 20;

struct Packet_S2C_KeepLive {
    static constexpr MessageType MESSAGE = S2C_KEEP_LIVE;
};

/// The server reports an attack and the state of its peers; the client takes neither into account, so their bodies
/// are left unread.
struct Packet_S2C_AttackResult {
    static constexpr MessageType MESSAGE = S2C_ATTACK_RESUlT;
};

struct Packet_S2C_PeerStateNtf {
    static constexpr MessageType MESSAGE = S2C_PEER_STATE_NTF;
};

struct CDTimeItem {
    std::int32_t id{};
    std::int8_t type{}, state{};
    /// The seconds that were left at `timeStamp`.
    std::int32_t cd_sec{};
    /// The clock at receipt, which does not travel.
    std::int64_t timeStamp{};

    void fields(Wire& wire) { wire(id, type, state, cd_sec); }
};

struct Packet_S2C_GetAllCDTimeResult {
    static constexpr MessageType MESSAGE = S2C_GET_ALL_CDTIME_RESULT;
    std::vector<CDTimeItem> items;

    /// Only the first hundred of a longer list are read and the rest of the body is left, so a server that writes no
    /// more rows than that, whatever its count says, is read whole.
    void fields(Wire& wire) { wire.lastList<std::int8_t>(items, MAX_CDTIME_COUNT); }
};

enum class ClearCDResult : std::int8_t { Cleared = 0, Failed = 1 };

struct Packet_S2C_ClearCDTimeResult {
    static constexpr MessageType MESSAGE = S2C_CLEAR_CDTIME_RESULT;
    ClearCDResult result{};
    std::int32_t cd_id{};
    /// What was spent.
    std::int32_t gold{};

    void fields(Wire& wire) { wire(result, cd_id, gold); }
};

struct Packet_S2C_RoleFreeStaminaNtf {
    static constexpr MessageType MESSAGE = S2C_ROLE_FREE_STAMINA_NTF;
    std::int16_t free_stamina{};

    void fields(Wire& wire) { wire(free_stamina); }
};

struct Packet_S2C_AvoidSystemTip {
    static constexpr MessageType MESSAGE = S_2_C_AVOID_SYSTEM_TIP;
    std::int8_t wallowStat{};
    std::int32_t onlineTime{};

    void fields(Wire& wire) { wire(wallowStat, onlineTime); }
};

struct Packet_S2C_AvoidSystemAuthResult {
    static constexpr MessageType MESSAGE = S2C_AVOID_SYSTEM_AUTH_RESULT;
    std::int8_t result{};

    void fields(Wire& wire) { wire(result); }
};

enum class SystemNoticeType : std::int8_t { Scrolling = 0, ChatLink = 1 };

struct SystemNotice {
    SystemNoticeType type{};
    std::int32_t id{};
    /// The seconds between two showings, and how long from receipt they go on.
    std::int32_t play_interval{}, play_time{};
    std::string content;
    /// The clock at receipt, which does not travel.
    std::int64_t play_timeStamp{};

    void fields(Wire& wire) {
        wire(type, id, play_interval, play_time);
        wire.text(content);
    }
};

using SystemNoticeList = std::vector<SystemNotice>;

/// It carries a chunk header, but each message stands alone.
struct Packet_S2C_SystemNoticeNtf {
    static constexpr MessageType MESSAGE = S2C_SYSTEM_NOTICE_NTF;
    PacketSegmentHeader header;
    std::vector<SystemNotice> notices;

    void fields(Wire& wire) {
        wire(header);
        wire.restList(notices);
    }
};

struct Packet_S2C_SystemNoticeNtfEnd {
    static constexpr MessageType MESSAGE = S2C_SEND_SYSTEM_NTF_END;
    std::int32_t id{};

    void fields(Wire& wire) { wire(id); }
};

enum class GiftCodeResult : std::int8_t { Redeemed = 0, Illegal = 1, Used = 2, SameGiftTaken = 3 };

struct Packet_S2C_ExternalAccountGiftPayResult {
    static constexpr MessageType MESSAGE = S2C_EXTERNAL_ACCOUNT_GIFT_PAY_RESULT;
    GiftCodeResult result{};
    std::int32_t gold{}, money{};
    std::vector<GrantedItem> items;

    void fields(Wire& wire) {
        wire(result, gold, money);
        // Likewise for the first ten gifts.
        wire.lastList<std::int8_t>(items, MAX_GIFT_ITEM_COUNT);
    }
};

}  // namespace ink
