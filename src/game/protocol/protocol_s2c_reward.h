/*
 * Describes the server's messages about online, offline, login, daily and favicon rewards: status
 * notices, results of claims and a plain notice of amounts received. The results share one set of
 * codes, but each message decides for itself what follows a refusal. Only the online reward stops
 * after a failed result; the others have the same length whatever the code.
 */
#pragma once

#include "game/protocol/ItemRecords.h"

namespace ink {

inline constexpr MessageType S2C_ONLINE_REWARD_STATUS = S2C_REWARD_SEGMENT + 0;
inline constexpr MessageType S2C_OFFLINE_REWARD_STATUS = S2C_REWARD_SEGMENT + 1;
inline constexpr MessageType S2C_GET_ONLINE_REWARD_RESULT = S2C_REWARD_SEGMENT + 2;
inline constexpr MessageType S2C_GET_OFFLINE_REWARD_RESULT = S2C_REWARD_SEGMENT + 3;
inline constexpr MessageType S2C_GET_FAVICON_REWARD_RESULT = S2C_REWARD_SEGMENT + 4;
inline constexpr MessageType S2C_REWARD_SYSTEM_STATUS = S2C_REWARD_SEGMENT + 5;
inline constexpr MessageType S2C_GET_LOGIN_REWARD_RESULT = S2C_REWARD_SEGMENT + 6;
inline constexpr MessageType S2C_GET_DAILY_REWARD_RESULT = S2C_REWARD_SEGMENT + 7;
inline constexpr MessageType S2C_RECV_REWARD = S2C_REWARD_SEGMENT + 8;
inline constexpr MessageType S2C_OFFLINE_REWARD_STATUS_1_2_7 = S2C_REWARD_SEGMENT + 9;

enum class RewardPackResult : std::int8_t {
    RET_OK = 0,
    RET_ERR = 1,
    /// Refused by the anti-addiction rules.
    RET_FCM = 2,
    RET_GOLD_NOT_ENOUGH = 3,
};

struct Packet_S2C_OnlineRewardStatus {
    static constexpr MessageType MESSAGE = S2C_ONLINE_REWARD_STATUS;
    /// The step of the chain.
    std::int16_t id{};
    std::int32_t rest_time{};

    void fields(Wire& wire) { wire(id, rest_time); }
};

struct Packet_S2C_OfflineRewardStatus {
    static constexpr MessageType MESSAGE = S2C_OFFLINE_REWARD_STATUS;
    std::int16_t days{}, lvl{};

    void fields(Wire& wire) { wire(days, lvl); }
};

/// Newer servers send the same under another number.
struct Packet_S2C_OfflineRewardStatus_1_2_7 : Packet_S2C_OfflineRewardStatus {
    // Hides the base's number, while `fields` is inherited: a change to the base's layout changes
    // both messages at once.
    static constexpr MessageType MESSAGE = S2C_OFFLINE_REWARD_STATUS_1_2_7;
};

struct Packet_S2C_GetOnlineRewardResult {
    static constexpr MessageType MESSAGE = S2C_GET_ONLINE_REWARD_RESULT;
    /// Unused: the next wait comes from the table.
    std::int32_t rest_time{};
    RewardPackResult result{};
    std::int32_t money{}, gold{};
    ItemChangeList changes;

    void fields(Wire& wire) {
        // The wait stands before the result, so it is on the wire for a refusal too and must be
        // passed over to reach the code.
        wire(rest_time, result);
        // A refusal ends here. The amounts and item lists are then left untouched: zero and empty
        // in a fresh packet, but still the earlier values in one that is reused.
        if (result != RewardPackResult::RET_OK) return;
        wire(money, gold);
        wire.list<std::int16_t>(changes.cost_items);
        // The entries go through `fieldsWithoutLimit` instead of the entry's default layout, which
        // the plain list call above uses for the cost items. Swapping the two forms would shift
        // whatever is read after the first entry.
        wire.list<std::int16_t>(changes.new_items, Wire::UNBOUNDED,
                                [&wire](NewItemEntry& item) { item.fieldsWithoutLimit(wire); });
    }
};

struct Packet_S2C_GetOfflineRewardResult {
    static constexpr MessageType MESSAGE = S2C_GET_OFFLINE_REWARD_RESULT;
    RewardPackResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_s2c_FaviconReward {
    static constexpr MessageType MESSAGE = S2C_GET_FAVICON_REWARD_RESULT;
    RewardPackResult result{};
    std::int32_t money{}, gold{}, ant{}, prestige{}, exp{}, stamina{}, gang_contris{};

    // The seven amounts are read even when the result is a refusal, so the result has to be
    // checked before they are used.
    void fields(Wire& wire) { wire(result, money, gold, ant, prestige, exp, stamina, gang_contris); }
};

struct Packet_S2C_RewardSystemStatus {
    static constexpr MessageType MESSAGE = S2C_REWARD_SYSTEM_STATUS;
    std::int8_t index{}, day_count{}, daily_reward_status{};

    void fields(Wire& wire) { wire(index, day_count, daily_reward_status); }
};

struct Packet_S2C_GetLoginRewardResult {
    static constexpr MessageType MESSAGE = S2C_GET_LOGIN_REWARD_RESULT;
    RewardPackResult result{};
    /// The row just claimed, and so the number of claimed rows.
    std::int8_t index{};

    // The index is sent with a refusal as well; it tells of a claimed row only when the result is
    // RET_OK.
    void fields(Wire& wire) { wire(result, index); }
};

struct Packet_S2C_GetDailyRewardResult {
    static constexpr MessageType MESSAGE = S2C_GET_DAILY_REWARD_RESULT;
    RewardPackResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_RecvReward {
    static constexpr MessageType MESSAGE = S2C_RECV_REWARD;
    std::int32_t iMoney{}, iGold{}, iAnt{}, iPrestige{}, iExp{}, iStamina{}, iGangContris{};

    // The same seven amounts in the same order as the favicon reward, but with no result before
    // them.
    void fields(Wire& wire) { wire(iMoney, iGold, iAnt, iPrestige, iExp, iStamina, iGangContris); }
};

}  // namespace ink
