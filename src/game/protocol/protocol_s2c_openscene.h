/*
 * Lays out the server's messages about fights in the open scenes: monsters and bosses, fights
 * between roles, boss rewards and the countdowns to a boss's return. As in the map header, each
 * packet pairs a MESSAGE number with a fields method whose order of calls is the format. The two
 * fight results are the ones that branch: a refused fight ends early, and in a fight against
 * monsters the members read first decide which rewards follow. Reward records are nested, and all
 * but the last list of a message must be read in full for the next member to be found.
 */
#pragma once

#include <algorithm>

#include "game/protocol/ItemRecords.h"
#include "game/protocol/OpenSceneRecords.h"
#include "game/protocol/RewardEntries.h"

namespace ink {

// These share S2C_MAP_SEGMENT with protocol_s2c_map.h, which takes 0 to 8 and several numbers
// between and after these, so a new one must be free in both.
inline constexpr MessageType S2C_MAP_ENTER_PORTAL_RESULT = S2C_MAP_SEGMENT + 10;
inline constexpr MessageType S2C_MAP_OPEN_SCENE_NPC_EMERGE = S2C_MAP_SEGMENT + 11;
inline constexpr MessageType S2C_MAP_OPEN_SCENE_PVE_RESULT = S2C_MAP_SEGMENT + 12;
inline constexpr MessageType S2C_MAP_OPEN_SCENE_PVP_RESULT = S2C_MAP_SEGMENT + 14;
inline constexpr MessageType S2C_MAP_OPEN_SCENE_REWARD_END_NTF = S2C_MAP_SEGMENT + 17;
inline constexpr MessageType S2C_MAP_OPEN_SCENE_REC_REWARD_RESULT = S2C_MAP_SEGMENT + 18;
inline constexpr MessageType S2C_OPEN_SCENE_EQUIP_DEMOTE_NTF = S2C_MAP_SEGMENT + 23;
inline constexpr MessageType S2C_MAP_OPEN_SCENE_REWARD_NTF = S2C_MAP_SEGMENT + 25;
inline constexpr MessageType S2C_MAP_OPEN_SCENE_UPDATE_BOSS_POS = S2C_MAP_SEGMENT + 26;
inline constexpr MessageType S2C_MAP_OPEN_SCENE_UPDATE_BOSS_LIFE = S2C_MAP_SEGMENT + 27;
inline constexpr MessageType S2C_MAP_OPEN_SCENE_ATTACT_NO_STAMINA_PLAYER = S2C_MAP_SEGMENT + 28;
inline constexpr MessageType S2C_MAP_OS_BOSS_REWARD_GANG_END_NTF = S2C_MAP_SEGMENT + 30;
inline constexpr MessageType S2C_MAP_OPEN_SCENE_BOSS_CD_INFO = S2C_MAP_SEGMENT + 33;
inline constexpr MessageType S2C_MAP_GET_SCENE_BOSS_CD = S2C_MAP_SEGMENT + 37;

inline constexpr int MAX_BOSS_CHEST_ITEM_COUNT = 10;
inline constexpr int MAX_BOSS_COUNTDOWN_COUNT = 50;
/// The `pk_result` of a fight that its attacker has won.
inline constexpr std::int8_t OPEN_SCENE_FIGHT_WON = 2;
/// What a fight against monsters or a boss costs, won or lost.
inline constexpr int OPEN_SCENE_FIGHT_STAMINA = 1;

// Only success has a name. The enum can hold any other 8-bit value, so compare with Passed rather
// than list the cases.
enum class EnterPortalResult : std::int8_t { Passed = 0 };

struct Packet_S2C_MapEnterPortalResult {
    static constexpr MessageType MESSAGE = S2C_MAP_ENTER_PORTAL_RESULT;
    EnterPortalResult result{};
    /// The floor that was entered.
    std::int32_t layout_id{};

    void fields(Wire& wire) { wire(result, layout_id); }
};

struct Packet_S2C_MapOpenSceneNpcEmerge {
    static constexpr MessageType MESSAGE = S2C_MAP_OPEN_SCENE_NPC_EMERGE;
    std::int8_t is_boss{};
    OpenSceneNpc npc;

    void fields(Wire& wire) { wire(is_boss, npc); }
};

struct OpenSceneFightReward {
    // A double here, but 32 bits wide in Packet_S2C_MapOpenSceneRecRewardResult, so the two
    // rewards cannot share one record.
    double money{};
    std::vector<HeroExpGain> hero;
    std::vector<GrantedItem> item;

    void fields(Wire& wire) {
        wire(money);
        wire.list<std::int8_t>(hero, MAX_ARRAY_MEMBER_COUNT);
        // A boss_reward may follow this record, so the items are read in full although they are
        // the last member here.
        wire.list<std::int8_t>(item, MAX_OPEN_SCENE_DROP_COUNT);
    }
};

/// A role or a gang that may pick from a boss's reward.
template <std::size_t MAX_NAME_LEN>
struct BossRewardPicker {
    std::string name;
    std::int8_t pick_count{};

    void fields(Wire& wire) {
        // No more of the name travels than its field holds, whatever its length says.
        const std::size_t length = wire.length<std::int8_t>(name);
        // With a MAX_NAME_LEN of 32 and an announced length of 40, 32 are taken and pick_count
        // comes next. Taking 40 would swallow pick_count and the start of the next picker. A
        // shorter name is not padded: after a length of 5, pick_count follows the fifth.
        wire.fixedText(name, std::min(length, MAX_NAME_LEN));
        wire(pick_count);
    }
};

// Roles and gangs have different name limits and so are different types. Both lists are read to
// their announced end because the reward stands behind them.
struct OpenSceneKillReward {
    std::vector<BossRewardPicker<MAX_ACCOUNT_NAME_LEN>> roles;
    std::vector<BossRewardPicker<MAX_GANG_NAME_LENG>> gangs;
    OpenSceneBossReward reward;

    void fields(Wire& wire) {
        wire.list<std::int8_t>(roles, MAX_BOSS_REWARD_GROUP_COUNT);
        wire.list<std::int8_t>(gangs, MAX_BOSS_REWARD_GROUP_COUNT);
        wire(reward);
    }
};

/// Any other value is a refusal with a text of its own.
enum class OpenSceneFightResult : std::int8_t { Fought = 0, OutOfPlace = 5 };

struct Packet_S2C_MapOpenScenePVEResult {
    static constexpr MessageType MESSAGE = S2C_MAP_OPEN_SCENE_PVE_RESULT;
    OpenSceneFightResult result{};
    /// Where the server holds the role.
    std::int16_t x{}, y{};
    std::int64_t role_id{};
    std::int8_t is_boss{};
    // After a refusal boss_npc_hp keeps its initial 0, which looks like a dead boss. Check result,
    // or whether boss_reward is present, before reading it as a kill.
    std::int32_t npc_id{}, role_hp{}, boss_npc_hp{};
    std::int8_t pk_result{};
    ReportID report_id{};
    std::int32_t attac_cd{}, hr_cd{}, fh_cd{}, boss_recover_cd{};
    std::optional<OpenSceneFightReward> npc_reward;
    std::optional<OpenSceneKillReward> boss_reward;

    // False after a refusal, as pk_result then keeps its initial 0.
    bool isWon() const { return pk_result == OPEN_SCENE_FIGHT_WON; }

    void fields(Wire& wire) {
        // The position comes before the early return, so that a refusal such as OutOfPlace still
        // tells where the server holds the role.
        wire(result, x, y);
        // A refusal ends the body here; reading on would run past its end. The remaining members
        // keep what they held, which in a new packet is zero or empty.
        if (result != OpenSceneFightResult::Fought) return;
        wire(role_id, is_boss, npc_id, role_hp, boss_npc_hp, pk_result, report_id);
        wire(attac_cd, hr_cd, fh_cd, boss_recover_cd);
        // Both conditions need is_boss, pk_result and boss_npc_hp, so they stand after the
        // statement that reads them. A monster beaten gives npc_reward alone, and a monster that
        // won gives nothing. A boss fight gives npc_reward even when lost.
        wire.when(isWon() || is_boss == 1, npc_reward);
        // Follows npc_reward and never replaces it: the fight that brings a boss to exactly 0
        // carries both records.
        wire.when(is_boss == 1 && boss_npc_hp == 0, boss_reward);
    }
};

struct Packet_S2C_MapOpenScenePVPResult {
    static constexpr MessageType MESSAGE = S2C_MAP_OPEN_SCENE_PVP_RESULT;
    OpenSceneFightResult result{};
    std::int64_t attack_id{};
    std::int16_t attack_x{}, attack_y{};
    std::int32_t attack_attack_cd{}, attack_hr_cd{}, attack_fh_cd{}, attack_evil_val{}, attack_hr_percent{};
    std::int64_t target_id{};
    std::int16_t target_x{}, target_y{};
    std::int32_t target_hr_cd{}, target_fh_cd{}, target_evil_val{}, target_hr_percent{};
    std::int8_t pk_result{};
    ReportID report_id{};

    void fields(Wire& wire) {
        wire(result);
        // Unlike the fight against monsters, a refusal here carries no position: attack_x and
        // attack_y stay 0 and must not be used to place the role.
        if (result != OpenSceneFightResult::Fought) return;
        wire(attack_id, attack_x, attack_y, attack_attack_cd, attack_hr_cd, attack_fh_cd, attack_evil_val,
             attack_hr_percent);
        // The target's group has no counterpart to attack_attack_cd, so it is one member shorter
        // than the attacker's and the two cannot be read by the same code.
        wire(target_id, target_x, target_y, target_hr_cd, target_fh_cd, target_evil_val, target_hr_percent);
        wire(pk_result, report_id);
    }
};

struct Packet_S2C_MapOpenSceneRewardEndNtf {
    static constexpr MessageType MESSAGE = S2C_MAP_OPEN_SCENE_REWARD_END_NTF;
    std::int32_t boss_id{};

    void fields(Wire& wire) { wire(boss_id); }
};

// Received is 0, so a packet that has not been read yet already looks like a success.
enum class BossRewardResult : std::int8_t { Received = 0, Locked = 1, LimitReached = 2 };

struct Packet_S2C_MapOpenSceneRecRewardResult {
    static constexpr MessageType MESSAGE = S2C_MAP_OPEN_SCENE_REC_REWARD_RESULT;
    BossRewardResult result{};
    std::int32_t boss_id{};
    std::int16_t can_receive_boss_reward_count{};
    std::int32_t money{};
    std::vector<HeroExpGain> hero;
    std::vector<GrantedItem> item;

    void fields(Wire& wire) {
        // There is no early return here: the money and both lists are part of the body after a
        // refusal too.
        wire(result, boss_id, can_receive_boss_reward_count, money);
        wire.list<std::int8_t>(hero, MAX_ARRAY_MEMBER_COUNT);
        // Nothing follows the items, so those beyond the tenth may stay unread; the heroes before
        // them may not. The count is unsigned, unlike that of the heroes.
        wire.lastList<std::uint8_t>(item, MAX_BOSS_CHEST_ITEM_COUNT);
    }
};

struct Packet_S2C_OpenSceneEquipDemoteNtf {
    static constexpr MessageType MESSAGE = S2C_OPEN_SCENE_EQUIP_DEMOTE_NTF;
    std::int64_t item_id{};
    /// The levels lost.
    std::int16_t demote_lvl{};

    void fields(Wire& wire) { wire(item_id, demote_lvl); }
};

struct Packet_S2C_MapOpenSceneRewardNtf {
    static constexpr MessageType MESSAGE = S2C_MAP_OPEN_SCENE_REWARD_NTF;
    std::int64_t role_id{};
    std::int32_t boss_id{};

    void fields(Wire& wire) { wire(role_id, boss_id); }
};

struct Packet_s2c_OpenSceneUpdateBossPos {
    static constexpr MessageType MESSAGE = S2C_MAP_OPEN_SCENE_UPDATE_BOSS_POS;
    // Coordinates are 32 bits wide here, against 16 in the fight results and in the role moves.
    std::int32_t map_id{}, floor_id{}, boss_id{}, boss_x{}, boss_y{}, des_x{}, des_y{};

    void fields(Wire& wire) { wire(map_id, floor_id, boss_id, boss_x, boss_y, des_x, des_y); }
};

struct Packet_s2c_OpenSceneUpdateBossLife {
    static constexpr MessageType MESSAGE = S2C_MAP_OPEN_SCENE_UPDATE_BOSS_LIFE;
    std::int32_t map_id{}, floor_id{}, boss_id{}, life{};

    void fields(Wire& wire) { wire(map_id, floor_id, boss_id, life); }
};

/// A boss has beaten a role that had no stamina left, which is sent to that map and floor.
struct Packet_s2c_OpenSceneAttackNoStaminaPlayer {
    static constexpr MessageType MESSAGE = S2C_MAP_OPEN_SCENE_ATTACT_NO_STAMINA_PLAYER;
    std::int64_t role_id{};
    std::int32_t x{}, y{}, boss_id{}, map_id{}, floor_id{};

    void fields(Wire& wire) { wire(role_id, x, y, boss_id, map_id, floor_id); }
};

struct Packet_S2C_MapOSBossRewardGangEndNtf {
    static constexpr MessageType MESSAGE = S2C_MAP_OS_BOSS_REWARD_GANG_END_NTF;
    std::int32_t boss_id{}, gang_id{};

    void fields(Wire& wire) { wire(boss_id, gang_id); }
};

struct Packet_s2c_MapOpenSceneCDBossInfo {
    static constexpr MessageType MESSAGE = S2C_MAP_OPEN_SCENE_BOSS_CD_INFO;
    std::int32_t boss_id{};
    /// The seconds until it revives.
    std::int32_t time{};
    std::int16_t can_receive_boss_reward_count{};

    void fields(Wire& wire) { wire(boss_id, time, can_receive_boss_reward_count); }
};

// Has the same three members on the wire, in the same order and widths, as
// Packet_s2c_MapOpenSceneCDBossInfo, and adds the time of receipt, which that notice does not
// keep.
struct SceneBossCountdown {
    std::int32_t bossID{}, cdTime{};
    /// The clock at receipt, which does not travel.
    std::int64_t timeStamp{};
    std::int16_t can_receive_boss_reward_count{};

    void fields(Wire& wire) {
        wire(bossID, cdTime, can_receive_boss_reward_count);
        // cdTime is only true at the moment of receipt; the stamp lets a later look take off the
        // time gone by. A row read at clock 1000 and looked at when the clock says 1030 is 30
        // seconds old. Writing leaves the stamp alone.
        if (wire.reading()) timeStamp = Clock::seconds();
    }
};

struct Packet_s2c_MapGetSceneBossCD {
    static constexpr MessageType MESSAGE = S2C_MAP_GET_SCENE_BOSS_CD;
    std::vector<SceneBossCountdown> bossInfos;

    // The list ends the message: of 60 announced bosses the first 50 are kept and the others left
    // unread.
    void fields(Wire& wire) { wire.lastList<std::int16_t>(bossInfos, MAX_BOSS_COUNTDOWN_COUNT); }
};

}  // namespace ink
