#include "game/protocol/BattleReport.h"

#include <algorithm>

#include "game/protocol/protocol_base.h"
#include "platform/base/Log.h"

namespace ink {
namespace {

/// The mask that announces `rows`. The reader gets an empty row for each of its bits, to be filled in order.
template <typename Mask, typename Row>
void mask(Wire& wire, std::map<int, Row>& rows, int lastPosition) {
    Mask bits{};
    for (const auto& [position, row] : rows) bits |= static_cast<Mask>(positionBit(position));
    wire(bits);
    for (const int position : positionsIn(bits, lastPosition)) rows.try_emplace(position);
}

template <typename Mask, typename Row>
void maskedRows(Wire& wire, std::map<int, Row>& rows, int lastPosition) {
    mask<Mask>(wire, rows, lastPosition);
    for (auto& [position, row] : rows) wire(row);
}

void stepList(Wire& wire, std::vector<PKProcessHead>& steps) {
    if (!wire.reading()) steps.emplace_back();
    for (std::size_t index = 0; index == 0 || !steps[index - 1].endsTheFight(); ++index) {
        if (index == steps.size()) steps.emplace_back();
        wire(steps[index]);
    }
    steps.pop_back();
}

int mainEffectCount(const PKProcessHead& step) {
    int count = static_cast<int>(step.effects.size());
    for (const auto& combo : step.combo_skills) count -= combo.effect_count;
    return count;
}

std::optional<BattleReport> readReport(ProtocolPacket& packet) {
    ProtocolPacket preview = packet;
    const auto head = readRecord<PKReportHead>(preview);
    if (head.ver < OLDEST_REPORT_VERSION) return {};

    switch (head.type) {
        using enum ReportType;
        case PK_TYPE_PVN:
        case PK_TYPE_PVP:
        case PK_TYPE_TEAM_INSTANCE:
        case PK_TYPE_BOSS: return readRecord<SingleReport>(packet);
        case PK_TYPE_TEAM_INSTANCE_DIR: return readRecord<TeamReport>(packet);
        case PK_TYPE_CITY_WAR_PVN:
        case PK_TYPE_CITY_WAR_PVP: return readRecord<CityWarReport>(packet);
    }
    return {};
}

}  // namespace

std::vector<int> positionsIn(std::uint32_t mask, int lastPosition) {
    std::vector<int> positions;
    for (int position = 1; position <= lastPosition; ++position) {
        if (mask & positionBit(position)) positions.push_back(position);
    }
    return positions;
}

void PKRoleinfo::fields(Wire& wire, int version) {
    wire(if_lvl);
    // A name announced as longer than 180 bytes refuses the report: read as its first 180, it would leave the rest of
    // its bytes to be read as the fields after it, and the fight would play from nonsense.
    wire.text(name, MAX_LOGIN_NAME_LEN);
    wire(innerForceRound);
    if (version >= REPORT_WITH_FASHION) wire(fashion_id);
    if (version >= REPORT_WITH_GOD_WEAPON) wire(weapon_id, weapon_exp);
    if (version >= REPORT_WITH_FEELING) wire(feeling_level);
}

void PKDamage::fields(Wire& wire) {
    wire(absorb_value, dodge_bit);
    mask<std::uint32_t>(wire, value, MAX_DAMAGE_VAL_COUNT);
    wire(morale);
    for (auto& [position, lost] : value) wire(lost);
}

void PKBuff::fields(Wire& wire) {
    wire(id, round);
    mask<std::uint32_t>(wire, effect, SINGLE_BATTLE_ARRAY_SIZE);
    for (auto& [position, values] : effect) maskedRows<std::uint8_t>(wire, values, MAX_BUFF_EFFECT_COUNT);
}

bool PKProcessHead::carriesEffects() const {
    if (attacker == 0) return target != 0;
    if (target == NO_TARGET) return false;
    return skill_id == 0 ? target != attacker : target != 0;
}

std::span<const PKEffect> PKProcessHead::effectsOf(int combo) const {
    int first = 0;
    int last = mainEffectCount(*this);
    for (int earlier = 0; earlier < combo; ++earlier) {
        first = last;
        last += combo_skills.at(earlier).effect_count;
    }
    // The shares come from outside, and need not add up.
    const int count = static_cast<int>(effects.size());
    first = std::clamp(first, 0, count);
    return {effects.begin() + first, effects.begin() + std::clamp(last, first, count)};
}

int PKProcessHead::buffLevelOf(const PKEffect& effect) const {
    const auto recordsBefore = &effect - effects.data();
    int level = skill_level;
    int boundary = mainEffectCount(*this);
    if (boundary <= 0) return level;
    for (const auto& combo : combo_skills) {
        if (recordsBefore < boundary) break;
        level = combo.level;
        if (combo.effect_count <= 0) break;
        boundary += combo.effect_count;
    }
    return level;
}

void PKProcessHead::fields(Wire& wire) {
    wire(atk_pet, attacker, target, round, life_protected, skill_id, skill_level, skill_leave_chargeround);
    const std::size_t skill_effect_count = wire.count<std::uint8_t>(effects);
    wire(need_morale, is_crit, absorb, reaction_value);
    wire.list<std::int8_t>(combo_skills);
    if (carriesEffects()) wire.rows(effects, skill_effect_count);
}

void PKReward::fields(Wire& wire) {
    wire(money, antecedent);
    wire.list<std::uint8_t>(hero);
    // The report's last block: no more than 18 items are read, and no field follows that a larger count could misplace.
    const std::size_t itemCount = wire.count<std::uint8_t>(item);
    wire.rows(item, std::min<std::size_t>(itemCount, MAX_REWARD_ITEM_COUNT));
}

const PKRoleinfo* SingleReport::roleAt(int position) const {
    const auto role = main_hero.find(position);
    return role == main_hero.end() ? nullptr : &role->second;
}

void SingleReport::fields(Wire& wire) {
    wire(head);
    maskedRows<std::uint32_t>(wire, pk_hero, SINGLE_BATTLE_ARRAY_SIZE);
    maskedRows<std::uint8_t>(wire, pk_pet, FULL_ARRAY_SIZE);
    mask<std::uint32_t>(wire, main_hero, SINGLE_BATTLE_ARRAY_SIZE);
    for (auto& [position, role] : main_hero) role.fields(wire, head.ver);
    stepList(wire, steps);
    wire(result, reward);
}

void PKMemberInfo::fields(Wire& wire) {
    wire(lvl, hero_id, if_lvl);
    // Refused above 180 bytes, as a role's name is.
    wire.text(name, MAX_LOGIN_NAME_LEN);
    wire(innerForceRound);
}

void TeamReport::fields(Wire& wire) {
    wire(head);
    wire.list<std::int32_t>(atkPKMemberInfo);
    wire.list<std::int32_t>(defPKMemberInfo);
    wire.list<std::int32_t>(reportList);
    wire(result);
}

void CityWarReportSides::fields(Wire& wire) {
    for (std::string* name : {&city_name, &atk_name, &def_name}) wire.text<std::int8_t>(*name);
}

void CityWarReport::fields(Wire& wire) {
    wire(head, camp);
    wire.list<std::int32_t>(atkPKMemberInfo);
    wire.list<std::int32_t>(defPKMemberInfo);
    wire(scene, result);
}

std::optional<BattleReport> parseReportPacket(ProtocolPacket packet) {
    try {
        return readReport(packet);
    } catch (const WireError& error) {
        GAME_LOG("A battle report cannot be read: {}", error.what());
        return {};
    }
}

std::string writeReport(const BattleReport& report) {
    ProtocolPacket packet;
    std::visit([&](const auto& variant) { writeRecord(packet, variant); }, report);
    return packet.buffer();
}

}  // namespace ink
