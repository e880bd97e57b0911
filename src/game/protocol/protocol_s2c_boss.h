#pragma once

#include <algorithm>
#include <string>

#include "game/protocol/ItemRecords.h"
#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_INSTANCE_BOSS_FIGHT = S2C_BOSS_SEGMENT + 0;
inline constexpr MessageType S2C_BOSS_INFOS = S2C_BOSS_SEGMENT + 1;
inline constexpr MessageType S2C_BOSS_CDTIME = S2C_BOSS_SEGMENT + 2;
inline constexpr MessageType S2C_BOSS_ADD_TIMES = S2C_BOSS_SEGMENT + 3;
inline constexpr MessageType S2C_BOSS_VIP_REACTIVE = S2C_BOSS_SEGMENT + 4;
inline constexpr MessageType S2C_BOSS_SHOW_NEW_BOSS = S2C_BOSS_SEGMENT + 5;
inline constexpr MessageType S2C_BOSS_UPDATE_SHOW_EQUIP = S2C_BOSS_SEGMENT + 6;
inline constexpr MessageType S2C_QUERY_BOSS_FIRST_BLOOD_INFO = S2C_BOSS_SEGMENT + 7;
inline constexpr MessageType S2C_NTF_GET_SPECIAL_REWARD = S2C_BOSS_SEGMENT + 8;
inline constexpr MessageType S2C_QUERY_BOSS_INFO = S2C_BOSS_SEGMENT + 9;

/// More than any ladder has bosses, written out with separators.
inline constexpr std::size_t MAX_SERIAL_BOSS_LEN = 1024;

/// The ladder's replies succeed with 1.
enum class BossResult : std::int8_t { Failed = 0, Done = 1 };

/// 3 counts as a loss, as 1 does.
enum class BossFightOutcome : std::int8_t { Lost = 1, Won = 2, NotWon = 3 };

struct Packet_S2C_BossFightResult {
    static constexpr MessageType MESSAGE = S2C_INSTANCE_BOSS_FIGHT;
    BossResult result{};
    BossFightOutcome fight_result{};
    ReportID report_id{};
    std::int32_t cd_time_id{};
    std::int8_t cd_state{};
    /// The seconds of cooldown that start now.
    std::int32_t rest_time{};
    /// The money won.
    std::int32_t money{};
    std::int32_t exp{}, ant{};
    std::int8_t get_special{};
    std::int32_t point{};

    void fields(Wire& wire) {
        wire(result, fight_result, report_id, cd_time_id, cd_state, rest_time, money, exp, ant, get_special, point);
    }
};

/// The ladder as it stands today; its arrival opens the ladder.
struct Packet_S2C_BossInfoResult {
    static constexpr MessageType MESSAGE = S2C_BOSS_INFOS;
    /// The highest boss that may be challenged, from 1.
    std::int32_t cur_boss_id{};
    std::int32_t cur_times{}, max_fight_times{};
    std::int32_t cd_time{};
    std::int32_t vip_used{}, vip_total{};
    /// The bosses killed today, "|" between their positions.
    std::string serial_boss;

    void fields(Wire& wire) {
        wire(cur_boss_id, cur_times, max_fight_times, cd_time, vip_used, vip_total);
        wire.text(serial_boss, MAX_SERIAL_BOSS_LEN);
    }
};

struct Packet_S2C_BossCDTimeCost {
    static constexpr MessageType MESSAGE = S2C_BOSS_CDTIME;
    std::int32_t cost{};

    void fields(Wire& wire) { wire(cost); }
};

enum class BossBuyResult : std::int8_t { Bought = 1, NotEnoughGold = 2 };

struct Packet_S2C_BossAddAttackCost {
    static constexpr MessageType MESSAGE = S2C_BOSS_ADD_TIMES;
    BossBuyResult result{};
    std::int32_t cost{};

    void fields(Wire& wire) { wire(result, cost); }
};

struct Packet_S2C_BossVipReactive {
    static constexpr MessageType MESSAGE = S2C_BOSS_VIP_REACTIVE;
    BossResult result{};

    void fields(Wire& wire) { wire(result); }
};

/// A name's length, then its field of 30 bytes. The length is written but not read: the name is the field's text, up to
/// its first zero, whatever the length says.
inline void fieldOfName(Wire& wire, std::string& name) {
    if (wire.reading()) {
        std::int16_t unused{};
        wire(unused);
    } else {
        wire.length(name, MAX_ACCOUNT_NAME_LEN);
    }
    wire.fixedText(name, MAX_ACCOUNT_NAME_LEN);
}

/// Someone has beaten a boss first. Also arrives inside a chat packet.
struct Packet_Update_ShowNewBoss {
    static constexpr MessageType MESSAGE = S2C_BOSS_SHOW_NEW_BOSS;
    std::string name;
    std::int32_t boss_id{};
    /// The killer's inner-force level.
    std::int16_t if_lvl{};
    /// The first kill's fight; 0 for none.
    ReportID report_id{};
    std::int32_t innerForceRound{};

    void fields(Wire& wire) {
        fieldOfName(wire, name);
        wire(boss_id, if_lvl, report_id, innerForceRound);
    }
};

/// A boss's drop shown off; the client reads its head and does nothing with it.
struct Update_S2C_Boss_Show_Equip {
    static constexpr MessageType MESSAGE = S2C_BOSS_UPDATE_SHOW_EQUIP;
    std::string role_name;
    std::int32_t boss_id{}, equip_id{};
    std::int8_t quality{};
    std::int32_t equip_lvl{};
    std::int16_t extra_attr_len{};

    void fields(Wire& wire) {
        fieldOfName(wire, role_name);
        wire(boss_id, equip_id, quality, equip_lvl, extra_attr_len);
    }
};

enum class FirstBloodResult : std::int8_t { None = 0, Known = 1 };

struct Packet_S2C_FirstBloodInfo {
    static constexpr MessageType MESSAGE = S2C_QUERY_BOSS_FIRST_BLOOD_INFO;
    FirstBloodResult result{};
    std::int32_t boss_id{};
    std::string role_name;
    std::int16_t inner_lv{};
    ReportID report_id{};
    std::int32_t innerForceRound{};

    void fields(Wire& wire) {
        wire(result, boss_id);
        // The name is as long as its length says: a long one is read whole, not taken for a fault that drops the reply.
        wire.text(role_name);
        wire(inner_lv, report_id, innerForceRound);
    }
};

/// Someone has won a boss's special reward.
struct Packet_S2C_NtfGetSpecialReward {
    static constexpr MessageType MESSAGE = S2C_NTF_GET_SPECIAL_REWARD;
    std::int32_t boss_id{};
    std::string role_name;
    std::int16_t innerForceLevel{};
    std::int32_t innerForceRound{};
    std::int32_t item_id{}, quality{};
    /// At most ten are read: a longer count is followed by ten, or by more that are left unread.
    AttrList attrs;

    void fields(Wire& wire) {
        wire(boss_id);
        // As long as its length says, as the first kill's reply is: a long name still has its line posted.
        wire.text(role_name);
        wire(innerForceLevel, innerForceRound, item_id, quality);
        auto attrCount = static_cast<std::int16_t>(attrs.size());
        wire(attrCount);
        wire.rows(attrs, std::min<std::size_t>(std::max<std::int16_t>(attrCount, 0), EQUIP_MAX_ATTR_COUNT));
    }
};

enum class BlessingReward : std::int8_t { ToWin = 0, Held = 1 };

struct Packet_S2C_QueryBossPointInfo {
    static constexpr MessageType MESSAGE = S2C_QUERY_BOSS_INFO;
    std::int32_t boss_id{};
    BlessingReward has_got{};
    /// Blessing points, 0 to 100.
    std::int32_t point{};

    void fields(Wire& wire) { wire(boss_id, has_got, point); }
};

}  // namespace ink
