#pragma once

#include <map>
#include <span>
#include <variant>

#include "game/protocol/RewardEntries.h"

namespace ink {

// A fight as the server has recorded it. Fighters stand at the positions 1 to 18 and pets in the slots 1 to 8; the
// first half of each is the attacker's. A mask has bit n - 1 set for position or slot n.

inline constexpr int SINGLE_BATTLE_ARRAY_SIZE = 18;
inline constexpr int POSITIONS_PER_SIDE = SINGLE_BATTLE_ARRAY_SIZE / 2;
inline constexpr int FULL_ARRAY_SIZE = 8;
inline constexpr int ATTACKER_PET_SLOT = 1, DEFENDER_PET_SLOT = 5;
inline constexpr int MAX_DAMAGE_VAL_COUNT = 18;
inline constexpr int MAX_BUFF_EFFECT_COUNT = 8;
/// Kinds of reward; the blocks of a report name their rewards by field, not by kind.
inline constexpr int REWARD_TYPE_MONEY = 0;
inline constexpr int REWARD_TYPE_EXP = 1;
inline constexpr int REWARD_TYPE_ITEM = 2;

enum class BattleSide { Attacker, Defender };

constexpr BattleSide sideOfPosition(int position) {
    return position <= POSITIONS_PER_SIDE ? BattleSide::Attacker : BattleSide::Defender;
}
constexpr BattleSide sideOfPetSlot(int slot) {
    return slot < DEFENDER_PET_SLOT ? BattleSide::Attacker : BattleSide::Defender;
}
constexpr std::uint32_t positionBit(int position) {
    return 1U << (position - 1);
}
/// In ascending order. Bits beyond the last position do not count.
std::vector<int> positionsIn(std::uint32_t mask, int lastPosition = SINGLE_BATTLE_ARRAY_SIZE);

/// Each version adds fields to the roles.
enum ReportVersion : std::uint8_t {
    OLDEST_REPORT_VERSION = 3,
    REPORT_WITH_FASHION = 4,
    REPORT_WITH_GOD_WEAPON = 5,
    REPORT_WITH_FEELING = 6,
};

enum class ReportType : std::uint8_t {
    PK_TYPE_PVN = 1,
    PK_TYPE_PVP = 2,
    PK_TYPE_TEAM_INSTANCE_DIR = 3,
    PK_TYPE_TEAM_INSTANCE = 4,
    PK_TYPE_BOSS = 5,
    PK_TYPE_CITY_WAR_PVN = 6,
    PK_TYPE_CITY_WAR_PVP = 7,
};

struct PKReportHead {
    std::uint8_t ver = REPORT_WITH_FEELING;
    ReportType type = ReportType::PK_TYPE_PVN;
    std::int32_t bg_id{};

    void fields(Wire& wire) { wire(ver, type, bg_id); }
};

struct PKHero {
    /// A row of the NPC table, or else of the hero table.
    std::int32_t hero_id{};
    std::int32_t hero_lvl{}, life{}, max_life{}, init_anger{};
    /// Restored at the start of each of the fighter's turns.
    std::int32_t item_hp_restore{};
    std::int32_t hero_exp{};

    void fields(Wire& wire) { wire(hero_id, hero_lvl, life, max_life, init_anger, item_hp_restore, hero_exp); }
};

struct PKPet {
    /// 0 for a pet that wears none.
    std::int32_t pet_suit{};
    std::int32_t pet_id{};
    std::int16_t pet_level{}, skill_level{};
    std::int8_t action_val{};
    std::int32_t speed{};

    void fields(Wire& wire) { wire(pet_suit, pet_id, pet_level, skill_level, action_val, speed); }
};

/// What a fighter who is a player's role has besides. A field that the report's version lacks is 0.
struct PKRoleinfo {
    std::int16_t if_lvl{};
    std::string name;
    std::int32_t innerForceRound{};
    std::int8_t fashion_id{};
    std::int32_t weapon_id{}, weapon_exp{};
    std::int32_t feeling_level{};

    void fields(Wire& wire, int version);
};

struct PKDamage {
    /// Life that the attacker drains.
    std::int32_t absorb_value{};
    std::uint32_t dodge_bit{};
    /// The change of anger for everyone who is hit.
    std::int16_t morale{};
    /// Life lost, by position; below 0 it heals.
    std::map<int, std::int32_t> value;

    void fields(Wire& wire);
};

/// What a buff does at each turn of its bearer. The slots after these are only listed.
enum BuffSlot { BUFF_LIFE_GAINED = 1, BUFF_LIFE_LOST, BUFF_ANGER_GAINED, BUFF_ANGER_LOST };
using BuffValues = std::map<int, std::int32_t>;

struct PKBuff {
    std::int32_t id{};
    std::uint8_t round{};
    /// By position.
    std::map<int, BuffValues> effect;

    void fields(Wire& wire);
};

struct PKEffect {
    PKDamage damage;
    PKBuff buff;

    void fields(Wire& wire) { wire(damage, buff); }
};

/// A combo skill.
struct PKProcessHeadSubSkill {
    std::int32_t skill_id{};
    /// Its share of the step's effects.
    std::int8_t effect_count{};
    std::int8_t isCrit{};
    std::int32_t absorb{};
    /// The damage of the counter-attack.
    std::int32_t backHurt{};
    std::int8_t level{};

    void fields(Wire& wire) { wire(skill_id, effect_count, isCrit, absorb, backHurt, level); }
};

/// One step of a fight.
struct PKProcessHead {
    static constexpr std::uint32_t NO_TARGET = 0xFFFFFFFF;
    /// The bit of `attacker` that stands for a side's god weapon.
    static constexpr std::uint32_t godWeaponBit(BattleSide side) {
        return 1U << (side == BattleSide::Attacker ? 20 : 21);
    }

    std::uint8_t atk_pet{};
    std::uint32_t attacker{}, target{};
    std::uint8_t round{};
    std::int32_t life_protected{};
    std::int32_t skill_id{}, skill_level{};
    /// Above 0 the skill is still charging.
    std::uint8_t skill_leave_chargeround{};
    std::int16_t need_morale{};
    std::int8_t is_crit{};
    std::int32_t absorb{};
    /// The damage of the counter-attack.
    std::int32_t reaction_value{};
    std::vector<PKProcessHeadSubSkill> combo_skills;
    /// Those of the main skill, then those of each combo skill.
    std::vector<PKEffect> effects;

    bool endsTheFight() const { return attacker == 0 && target == 0; }
    bool carriesEffects() const;
    /// The effects of the main skill (0) or of a combo skill (from 1).
    std::span<const PKEffect> effectsOf(int combo) const;
    /// The skill level at which the buff of one of `effects` is described.
    int buffLevelOf(const PKEffect& effect) const;

    void fields(Wire& wire);
};

enum class BattleResult : std::uint8_t {
    BATTLE_RESULT_DOGFALL = 1,
    BATTLE_RESULT_ATTACKER_WIN = 2,
    BATTLE_RESULT_TARGET_WIN = 3,
};

struct PKResult {
    BattleResult result = BattleResult::BATTLE_RESULT_DOGFALL;
    /// Grade bytes: two scores of four bits each.
    std::uint8_t estimate{}, def_estimate{};

    bool attackerWon() const { return result == BattleResult::BATTLE_RESULT_ATTACKER_WIN; }
    void fields(Wire& wire) { wire(result, estimate, def_estimate); }
};

/// What the attacker gained.
struct PKReward {
    std::int32_t money{}, antecedent{};
    std::vector<HeroExpGain> hero;
    std::vector<WonItem> item;
    /// The number of items as the server counted them, which may exceed the items kept.
    std::uint8_t item_count{};

    void fields(Wire& wire);
};

struct SingleReport {
    PKReportHead head;
    /// By position.
    std::map<int, PKHero> pk_hero;
    /// By slot.
    std::map<int, PKPet> pk_pet;
    /// By position.
    std::map<int, PKRoleinfo> main_hero;
    /// Without the empty step that ends them on the wire.
    std::vector<PKProcessHead> steps;
    PKResult result;
    PKReward reward;

    /// Null for a fighter who is no player's role.
    const PKRoleinfo* roleAt(int position) const;
    void fields(Wire& wire);
};

struct PKMemberInfo {
    std::int32_t lvl{};
    /// An attacker's role type, or a defender's NPC.
    std::int32_t hero_id{};
    std::int16_t if_lvl{};
    std::string name;
    std::int32_t innerForceRound{};

    void fields(Wire& wire);
};

/// A series of single fights, each with a report of its own.
struct TeamReport {
    PKReportHead head{.type = ReportType::PK_TYPE_TEAM_INSTANCE_DIR};
    std::vector<PKMemberInfo> atkPKMemberInfo, defPKMemberInfo;
    std::vector<ReportID> reportList;
    PKResult result;

    void fields(Wire& wire);
};

/// The city and the two gangs that a city war's report names.
struct CityWarReportSides {
    std::string city_name, atk_name, def_name;

    void fields(Wire& wire);
};

struct CityWarScene {
    std::int8_t atk_index{}, def_index{}, result{};
    ReportID report_id{};

    void fields(Wire& wire) { wire(atk_index, def_index, result, report_id); }
};

struct CityWarReport {
    PKReportHead head{.type = ReportType::PK_TYPE_CITY_WAR_PVN};
    CityWarReportSides camp;
    std::vector<PKMemberInfo> atkPKMemberInfo, defPKMemberInfo;
    CityWarScene scene;
    PKResult result;

    void fields(Wire& wire);
};

using BattleReport = std::variant<SingleReport, TeamReport, CityWarReport>;

/// Nothing for a report that is too old, of an unknown type, short or malformed.
std::optional<BattleReport> parseReportPacket(ProtocolPacket packet);
/// The body with which the report service answers.
std::string writeReport(const BattleReport& report);

/// Every field of a report, one "key = value" line each, and a banner line with its key over each nested block and
/// table: a report read by eye while a fight is looked into. Nothing in the game calls it.
std::string describeReport(const BattleReport& report);
/// The same, written to the log.
void logReport(const BattleReport& report);

}  // namespace ink
