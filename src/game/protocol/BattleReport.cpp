/*
 * Reads, writes and prints battle reports. `parseReportPacket` peeks at the head to choose one of
 * three layouts, then reads the whole record from its start. The `fields` methods hold the byte
 * order for both directions, so reading and writing change together. Rows by position are
 * announced by a bit mask and kept in a map, whose rising order matches the order of the bits.
 * `describeReport` goes through the finished record with `ReportLines` to make indented text for
 * the log.
 */
#include "game/protocol/BattleReport.h"

#include <algorithm>
#include <type_traits>

#include <fmt/format.h>

#include "game/protocol/protocol_base.h"
#include "platform/base/Log.h"

namespace ink {
namespace {

/// The mask that announces `rows`. The reader gets an empty row for each of its bits, to be filled in order.
template <typename Mask, typename Row>
void mask(Wire& wire, std::map<int, Row>& rows, int lastPosition) {
    // When writing, the bits come from the rows. When reading, the map is expected to be empty,
    // and the bits are replaced by those that arrive. `try_emplace` leaves existing rows alone, so
    // the same code serves both directions.
    Mask bits{};
    for (const auto& [position, row] : rows) bits |= static_cast<Mask>(positionBit(position));
    wire(bits);
    for (const int position : positionsIn(bits, lastPosition)) rows.try_emplace(position);
}

template <typename Mask, typename Row>
void maskedRows(Wire& wire, std::map<int, Row>& rows, int lastPosition) {
    // The mask comes first as a whole, then the rows in rising position. Records that put
    // something between the two call `mask` and loop themselves.
    mask<Mask>(wire, rows, lastPosition);
    for (auto& [position, row] : rows) wire(row);
}

/// The steps up to and with the one that ends the fight, which the record keeps as its last. A record that lacks it
/// is written with one.
void stepList(Wire& wire, std::vector<PKProcessHead>& steps) {
    // True only when writing steps that lack an ending one. The step added for it is taken off
    // again below, so the caller's record keeps its length.
    const bool ended = !wire.reading() && (steps.empty() || !steps.back().endsTheFight());
    if (ended) steps.emplace_back();
    // No count is sent, so the ending step is the only stop. The first pass has no earlier step to
    // look at, hence the test for index 0. A step made by default must count as an ending one, or
    // writing such a record would go on adding steps.
    for (std::size_t index = 0; index == 0 || !steps[index - 1].endsTheFight(); ++index) {
        if (index == steps.size()) steps.emplace_back();
        wire(steps[index]);
    }
    if (ended) steps.pop_back();
}

// The record gives the total and each combo's share, so the main skill has what is left: 5 effects
// with combos of 2 and 1 leave it 2. The result is negative when the shares exceed the total, and
// the callers have to allow for that.
int mainEffectCount(const PKProcessHead& step) {
    int count = static_cast<int>(step.effects.size());
    for (const auto& combo : step.combo_skills) count -= combo.effect_count;
    return count;
}

std::optional<BattleReport> readReport(ProtocolPacket& packet) {
    // The head is read from a copy, so `packet` still stands at its start when the full record,
    // head included, is read below.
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
    // Reached by a type that none of the cases names. Like a report that is too old, it gives an
    // empty result without an error.
    return {};
}

/// The lines of `describeReport`: nested blocks are indented under their banner.
class ReportLines {
public:
    template <typename Value>
    void value(std::string_view key, const Value& value) {
        // Enums are shown as their numbers, so a value without a name can still be printed.
        if constexpr (std::is_enum_v<Value>) {
            line(fmt::format("{} = {}", key, static_cast<int>(value)));
        } else if constexpr (std::is_same_v<Value, std::string>) {
            line(fmt::format("{} = \"{}\"", key, value));
        } else {
            // The plus promotes narrow integers and bools to int, so a flag prints as 1 and not as
            // true.
            line(fmt::format("{} = {}", key, +value));
        }
    }

    /// Each value under its name, the names given in one text in the same order: "hero_id hero_lvl life".
    template <typename... Values>
    void values(std::string_view names, const Values&... shown) {
        // Cuts the first word off `names` at each call: "hero_id life" gives "hero_id" and leaves
        // "life". The fold below runs from left to right, which pairs the first name with the
        // first value. Names and values must agree in number and order, as nothing checks them; a
        // value without a name gets an empty key.
        const auto next = [&names] {
            const std::size_t end = std::min(names.find(' '), names.size());
            const std::string_view name = names.substr(0, end);
            names.remove_prefix(std::min(end + 1, names.size()));
            return name;
        };
        (value(next(), shown), ...);
    }

    template <typename Body>
    void block(std::string_view key, Body body) {
        line(fmt::format("---- {} ----", key));
        // The banner stands at the outer depth and the body one step further in. Blocks may nest,
        // as each restores the depth it found.
        ++depth;
        body();
        --depth;
    }

    template <typename Rows, typename Each>
    void table(std::string_view key, const Rows& rows, Each each) {
        block(key, [&] {
            // Shows the map's own keys, so gaps between positions stay visible, unlike `list`,
            // which numbers its rows from 1.
            for (const auto& [index, row] : rows) block(std::to_string(index), [&] { each(row); });
        });
    }

    template <typename Row, typename Each>
    void list(std::string_view key, const std::vector<Row>& rows, Each each) {
        block(key, [&] {
            for (std::size_t index = 0; index < rows.size(); ++index) {
                block(std::to_string(index + 1), [&] { each(rows[index]); });
            }
        });
    }

    std::string text;

private:
    void line(const std::string& words) {
        text.append(2 * static_cast<std::size_t>(depth), ' ').append(words).append("\n");
    }

    int depth = 0;
};

void describe(ReportLines& out, const PKReportHead& head) {
    out.block("PKReportHead", [&] {
        out.value("ver", head.ver);
        out.value("type", head.type);
        out.value("bg_id", head.bg_id);
    });
}

void describe(ReportLines& out, const PKResult& result) {
    out.block("PKResult", [&] {
        out.value("result", result.result);
        out.value("estimate", result.estimate);
        out.value("def_estimate", result.def_estimate);
    });
}

void describeMembers(ReportLines& out, std::string_view key, const std::vector<PKMemberInfo>& members) {
    out.list(key, members, [&](const PKMemberInfo& member) {
        out.value("lvl", member.lvl);
        out.value("hero_id", member.hero_id);
        out.value("if_lvl", member.if_lvl);
        out.value("name", member.name);
        out.value("innerForceRound", member.innerForceRound);
    });
}

void describeEffect(ReportLines& out, const PKEffect& effect) {
    const PKDamage& damage = effect.damage;
    out.block("PKDamage", [&] {
        out.value("absorb_value", damage.absorb_value);
        out.value("dodge_bit", damage.dodge_bit);
        out.value("morale", damage.morale);
        out.table("value", damage.value, [&](std::int32_t lost) { out.value("value", lost); });
    });
    const PKBuff& buff = effect.buff;
    out.block("PKBuff", [&] {
        out.value("id", buff.id);
        out.value("round", buff.round);
        out.table("effect", buff.effect, [&](const BuffValues& values) {
            for (const auto& [slot, value] : values) out.value(std::to_string(slot), value);
        });
    });
}

void describeStep(ReportLines& out, const PKProcessHead& step) {
    // The words must follow the order of the arguments below; a field added to one has to be added
    // to the other at the same place.
    out.values(
        "atk_pet attacker target round life_protected skill_id skill_level skill_leave_chargeround need_morale "
        "is_crit absorb reaction_value",
        step.atk_pet, step.attacker, step.target, step.round, step.life_protected, step.skill_id, step.skill_level,
        step.skill_leave_chargeround, step.need_morale, step.is_crit, step.absorb, step.reaction_value);
    out.list("combo_skills", step.combo_skills, [&](const PKProcessHeadSubSkill& combo) {
        out.values("skill_id effect_count isCrit absorb backHurt level", combo.skill_id, combo.effect_count,
                   combo.isCrit, combo.absorb, combo.backHurt, combo.level);
    });
    out.list("effects", step.effects, [&](const PKEffect& effect) { describeEffect(out, effect); });
}

void describe(ReportLines& out, const SingleReport& report) {
    describe(out, report.head);
    out.block("PKArray", [&] {
        out.table("pk_hero", report.pk_hero, [&](const PKHero& hero) {
            out.values("hero_id hero_lvl life max_life init_anger item_hp_restore hero_exp", hero.hero_id,
                       hero.hero_lvl, hero.life, hero.max_life, hero.init_anger, hero.item_hp_restore, hero.hero_exp);
        });
        out.table("pk_pet", report.pk_pet, [&](const PKPet& pet) {
            out.values("pet_suit pet_id pet_level skill_level action_val speed", pet.pet_suit, pet.pet_id,
                       pet.pet_level, pet.skill_level, pet.action_val, pet.speed);
        });
    });
    out.block("PKRoleinfo", [&] {
        out.table("main_hero", report.main_hero, [&](const PKRoleinfo& role) {
            out.value("if_lvl", role.if_lvl);
            out.value("name", role.name);
            out.value("innerForceRound", role.innerForceRound);
            // The same version tests as in `PKRoleinfo::fields`, so a field that an older report
            // does not carry is left out and not shown with its default value.
            if (report.head.ver >= REPORT_WITH_FASHION) out.value("fashion_id", role.fashion_id);
            if (report.head.ver >= REPORT_WITH_GOD_WEAPON) {
                out.value("weapon_id", role.weapon_id);
                out.value("weapon_exp", role.weapon_exp);
            }
            if (report.head.ver >= REPORT_WITH_FEELING) out.value("feeling_level", role.feeling_level);
        });
    });
    out.list("PKProcessHeads", report.steps, [&](const PKProcessHead& step) { describeStep(out, step); });
    describe(out, report.result);
    out.block("PKReward", [&] {
        out.value("money", report.reward.money);
        out.value("antecedent", report.reward.antecedent);
        out.list("hero", report.reward.hero, [&](const HeroExpGain& hero) {
            out.value("hero_id", hero.hero_id);
            out.value("exp", hero.exp);
        });
        // The count announced in the packet, which can be higher than the number of items listed
        // after it.
        out.value("item_count", report.reward.item_count);
        out.list("item", report.reward.item, [&](const WonItem& item) {
            out.value("id", item.id);
            out.value("quality", item.quality);
            out.value("count", item.count);
        });
    });
}

void describe(ReportLines& out, const TeamReport& report) {
    describe(out, report.head);
    describeMembers(out, "atkPKMemberInfo", report.atkPKMemberInfo);
    describeMembers(out, "defPKMemberInfo", report.defPKMemberInfo);
    // The record holds ids and not the reports themselves, so the description stops at the ids.
    out.list("reportList", report.reportList, [&](ReportID id) { out.value("id", id); });
    describe(out, report.result);
}

void describe(ReportLines& out, const CityWarReport& report) {
    describe(out, report.head);
    out.block("CityWarCamp", [&] {
        out.value("city_name", report.camp.city_name);
        out.value("atk_name", report.camp.atk_name);
        out.value("def_name", report.camp.def_name);
    });
    describeMembers(out, "atkPKMemberInfo", report.atkPKMemberInfo);
    describeMembers(out, "defPKMemberInfo", report.defPKMemberInfo);
    out.block("CityWarScene", [&] {
        out.value("atk_index", report.scene.atk_index);
        out.value("def_index", report.scene.def_index);
        out.value("result", report.scene.result);
        out.value("report_id", report.scene.report_id);
    });
    describe(out, report.result);
}

}  // namespace

// Gives the positions in rising order, counted from 1. Bits above `lastPosition` are passed over,
// so when a mask is read they create no rows.
std::vector<int> positionsIn(std::uint32_t mask, int lastPosition) {
    std::vector<int> positions;
    for (int position = 1; position <= lastPosition; ++position) {
        if (mask & positionBit(position)) positions.push_back(position);
    }
    return positions;
}

// Takes the version from the report's head, because the later fields are on the wire only from
// certain versions on. Reading one that is not there would shift everything after it.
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
    // `morale` lies between the mask and the values it announces, so `maskedRows` does not fit
    // here.
    mask<std::uint32_t>(wire, value, MAX_DAMAGE_VAL_COUNT);
    wire(morale);
    for (auto& [position, lost] : value) wire(lost);
}

void PKBuff::fields(Wire& wire) {
    wire(id, round);
    // Two levels of masks: the outer one names the positions, and all of them are known before the
    // first position's own mask and values follow.
    mask<std::uint32_t>(wire, effect, SINGLE_BATTLE_ARRAY_SIZE);
    for (auto& [position, values] : effect) maskedRows<std::uint8_t>(wire, values, MAX_BUFF_EFFECT_COUNT);
}

// Tells whether effect rows follow a step on the wire. With `skill_id` 0 a step aimed at its own
// attacker has none: attacker 3 on target 3 gives false, but true with a skill. Reader and writer
// both rely on this answer, so changing it changes the format.
bool PKProcessHead::carriesEffects() const {
    if (attacker == 0) return target != 0;
    if (target == NO_TARGET) return false;
    return skill_id == 0 ? target != attacker : target != 0;
}

// Combo 0 stands for the main skill and 1 for the first entry of `combo_skills`. With 5 effects
// and combos of 2 and 1, the main skill gets effects 0 and 1, combo 1 gets 2 and 3, and combo 2
// gets 4. `combo` may not exceed the number of combos, as `at` throws beyond it.
std::span<const PKEffect> PKProcessHead::effectsOf(int combo) const {
    int first = 0;
    int last = mainEffectCount(*this);
    for (int earlier = 0; earlier < combo; ++earlier) {
        first = last;
        last += combo_skills.at(earlier).effect_count;
    }
    // The shares come from outside, and need not add up.
    const int count = static_cast<int>(effects.size());
    // `first` is held to the list before it serves as the lower limit for the end, so the span
    // cannot run backwards or leave the list.
    first = std::clamp(first, 0, count);
    return {effects.begin() + first, effects.begin() + std::clamp(last, first, count)};
}

int PKProcessHead::buffLevelOf(const PKEffect& effect) const {
    // The effect's index comes from its address, so `effect` must be an element of this step's own
    // `effects`; a copy would give a meaningless index.
    const auto recordsBefore = &effect - effects.data();
    int level = skill_level;
    int boundary = mainEffectCount(*this);
    if (boundary <= 0) return level;
    // Moves the boundary on by each combo's share until it passes the effect. With 2 main effects
    // and combos of 2 and 1, index 3 stops at the first combo's level, since 3 is below 2 + 2, and
    // index 4 takes the second's.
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
    // The count is on the wire well before the effects, so it is kept until the rows are read at
    // the end.
    const std::size_t skill_effect_count = wire.count<std::uint8_t>(effects);
    wire(need_morale, is_crit, absorb, reaction_value);
    wire.list<std::int8_t>(combo_skills);
    // Needs `attacker`, `target` and `skill_id`, which have been read by now. When it says no, the
    // count above is passed over and no row is read.
    if (carriesEffects()) wire.rows(effects, skill_effect_count);
}

void PKReward::fields(Wire& wire) {
    wire(money, antecedent);
    wire.list<std::uint8_t>(hero);
    // The report's last block: no more than 18 items are read, and no field follows that a larger count could misplace.
    const std::size_t itemCount = wire.count<std::uint8_t>(item);
    // Keeps the number as announced: 25 items on the wire give an `item_count` of 25, though only
    // 18 are read.
    if (wire.reading()) item_count = static_cast<std::uint8_t>(itemCount);
    wire.rows(item, std::min<std::size_t>(itemCount, MAX_REWARD_ITEM_COUNT));
}

// Null for a position without a role, so callers must test it. The pointer goes into the report
// and lives no longer than that.
const PKRoleinfo* SingleReport::roleAt(int position) const {
    const auto role = main_hero.find(position);
    return role == main_hero.end() ? nullptr : &role->second;
}

// The head must come first, since the roles need its version. That extra argument is also why they
// are looped over here and not left to `maskedRows`.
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
    // The order of this list is the order on the wire.
    for (std::string* name : {&city_name, &atk_name, &def_name}) wire.text<std::int8_t>(*name);
}

void CityWarReport::fields(Wire& wire) {
    wire(head, camp);
    wire.list<std::int32_t>(atkPKMemberInfo);
    wire.list<std::int32_t>(defPKMemberInfo);
    wire(scene, result);
}

// Takes the packet by value, so the caller's read position does not move. A `WireError` is logged
// and becomes an empty result; other exceptions pass through.
std::optional<BattleReport> parseReportPacket(ProtocolPacket packet) {
    try {
        return readReport(packet);
    } catch (const WireError& error) {
        GAME_LOG("A battle report cannot be read: {}", error.what());
        return {};
    }
}

std::string describeReport(const BattleReport& report) {
    ReportLines out;
    // The overload of `describe` is picked by the type held, so a new kind of report does not
    // compile until it has one.
    std::visit([&](const auto& variant) { describe(out, variant); }, report);
    return out.text;
}

void logReport(const BattleReport& report) {
    GAME_LOG("A battle report:\n{}", describeReport(report));
}

// Gives the packet's bytes as a string, produced by the same `fields` methods that read a report.
std::string writeReport(const BattleReport& report) {
    ProtocolPacket packet;
    std::visit([&](const auto& variant) { writeRecord(packet, variant); }, report);
    return packet.buffer();
}

}  // namespace ink
