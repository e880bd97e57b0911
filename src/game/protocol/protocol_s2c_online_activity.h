#pragma once

#include "game/protocol/Chunks.h"
#include "game/protocol/ItemRecords.h"

namespace ink {

inline constexpr MessageType S2C_ONLINE_ACTIVITY_BASE_INFO = S2C_ONLINE_ACTIVITY_SEGMENT + 0;
inline constexpr MessageType S2C_ONLINE_ACTIVITY_UPDATE = S2C_ONLINE_ACTIVITY_SEGMENT + 1;
inline constexpr MessageType S2C_ONLINE_ACTIVITY_DETAIL_INFO = S2C_ONLINE_ACTIVITY_SEGMENT + 2;
inline constexpr MessageType S2C_ONLINE_ACTIVITY_GETREWARD = S2C_ONLINE_ACTIVITY_SEGMENT + 3;

/// Declared bounds that the readers do not apply: they read the counts as sent.
inline constexpr int MAX_REWARD_NUM = 16;
inline constexpr int MAX_ITEM_NUM = 16;
inline constexpr int MAX_ONLINE_ACTIVITY_STATUS_SIZE = 50;

/// How the online-time activity stands as a whole.
struct RewardState {
    /// As of receipt; 0 when the activity is over.
    std::int32_t end_left_time{};
    std::int8_t pick_up_state{};

    bool hasBoxReady() const { return pick_up_state == 1; }

    void fields(Wire& wire) { wire(end_left_time, pick_up_state); }
};

enum class OnlineBoxState : std::int8_t {
    WAIT = 0,
    /// Claimable once its countdown is over.
    ON_TIME = 1,
    PICKED = 2,
    /// Claimable whatever its countdown says.
    READY = 3,
};

struct BoxReward {
    std::int32_t reward_id{}, left_time{};
    OnlineBoxState status{};
    std::int32_t gold{}, money{}, role_contri{}, prestige{}, xiuwei{};
    std::vector<GrantedItem> items;
    /// The clock at receipt; it does not travel.
    std::int64_t timeStamp{};

    void fields(Wire& wire) {
        wire(reward_id, left_time, status, gold, money, role_contri, prestige, xiuwei);
        wire.list<std::int8_t>(items);
    }
};

/// One day's boxes. The times are seconds since 1970.
struct Daily_Reward {
    std::int32_t date_time{}, activity_start_time{}, activity_end_time{};
    std::vector<BoxReward> rewards;

    void fields(Wire& wire) {
        wire(date_time, activity_start_time, activity_end_time);
        wire.list<std::int8_t>(rewards);
    }
};

struct Packet_s2c_OnlineActivityBaseInfo : RewardState {
    static constexpr MessageType MESSAGE = S2C_ONLINE_ACTIVITY_BASE_INFO;
};

struct Packet_s2c_OnlineActivityUpdate : RewardState {
    static constexpr MessageType MESSAGE = S2C_ONLINE_ACTIVITY_UPDATE;
};

/// It has the header of a chunk, but each packet holds a whole day: each one ends the wait for it and is kept, and
/// only one marked last opens the window.
struct Packet_s2c_OnlineActivityDetailInfo {
    static constexpr MessageType MESSAGE = S2C_ONLINE_ACTIVITY_DETAIL_INFO;
    static constexpr bool EACH_PACKET_ANSWERS = true;
    PacketSegmentHeader header;
    Daily_Reward reward;

    void fields(Wire& wire) { wire(header, reward); }
};

enum class OnlineActivityResult : std::int8_t {
    RET_ONLINE_ACTIVITY_ERR = 0,
    RET_ONLINE_ACTIVITY_OK = 1,
    RET_ONLINE_ACTIVITY_OVER = 2,
};

struct Packet_s2c_OnlineActivityGetReward {
    static constexpr MessageType MESSAGE = S2C_ONLINE_ACTIVITY_GETREWARD;
    OnlineActivityResult result{};

    void fields(Wire& wire) { wire(result); }
};

}  // namespace ink
