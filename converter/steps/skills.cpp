/*
 * Converts skills, the offsets of skills, buffs, the items of the reel source and the sub-skills
 * of masters. Long column lists are kept as constants and handed to the shared record readers,
 * while hand-written loops cover the cases a column list doesn't fit: paired buff values, settings
 * held as element text, and offsets keyed by text. The five parsers don't depend on each other.
 */
#include "converter/Source.h"

namespace ink::convert {
namespace {

// The id is left out because it serves as the key of the skill map and isn't repeated in the row.
// STONE_FIELDS does the same.
constexpr std::string_view SKILL_FIELDS =
    "type name:text studylevel initialversus versuscoefficient initialtime timecoefficient showType "
    "needanger chargeround icon:text dischargeeffect:text dischargesound:text trajectoryeffect:text "
    "trajectorysound:text targeteffect:text targetsound:text ignoreSelf ignoretexteffect trickID textID "
    "description:line";

constexpr std::string_view EFFECT_FIELDS =
    "hurtCoefficient:real hurtCoefficientUpdate:real vampireCoefficient:real "
    "vampireCoefficientUpdate:real fixedDamage:real fixedDamageUpdate:real healValue:real "
    "healUpdateValue:real healPercent:real punctureDamage:real punctureDamageUpdate:real "
    "needAngerInputUpdate:real buffPercent:real buffTarget buffID buffRound";

TableValue readSkill(const Element& skill) {
    TableValue row = skill.record(SKILL_FIELDS);
    // The test looks for one skilleffect, but the map is then built from all children of the
    // skill, keyed by their target. Any other child of such a skill would be read as an effect
    // too.
    if (skill.optionalChild("skilleffect")) row.set("skilleffect", mapOf(skill.children(), "target", EFFECT_FIELDS));
    return row;
}

TableValue parse_skillconfig_xml(const Element& root) {
    return mapOf(root.children(), "id", readSkill);
}

TableValue parse_skilloffset_xml(const Element& root) {
    TableValue offsets = TableValue::table();
    // The key is the id as text, not as a number, so a lookup has to use the text form.
    for (const Element& offset : root.children()) offsets.set(offset.text("id"), offset.record("x y"));
    return offsets;
}

/// The buff values that have a partner with "Update" after the name.
constexpr std::string_view GROWING_BUFF_VALUES =
    "hurtCoefficient protectiveHeal attackPercent defensePercent fixedAttack fixedDefense knowing crit "
    "back dodge lifeRecover avoidDamage guardBreakDamage innerAtk innerDef outterAtk outterDef "
    "cureAddPercent cureAddition minusCritVal rebound hit";

TableValue readBuff(const Element& buff) {
    TableValue row = buff.record(
        "buffName:text buffIcon isDizziness buffinfo:line addanger:number specialEffect:number "
        "lifeLostPercent:number minusCritPer:number");
    // Each name is read twice, bare and with the suffix: `crit` fills the columns `crit` and
    // `critUpdate`. A value without such a partner belongs in the column list above instead.
    for (const std::string& name : splitAt(GROWING_BUFF_VALUES, " ")) {
        row.set(name, buff.number(name));
        row.set(name + "Update", buff.number(name + "Update"));
    }
    return row;
}

TableValue parse_buffs_xml(const Element& root) {
    return mapOf(root.children(), "id", readBuff);
}

constexpr std::string_view STONE_FIELDS =
    "name:text probability:text level compsiteid index quality icon:text exchange levelupcount tipinfo:text buddle";

constexpr std::string_view STONE_SETTINGS =
    "exchange_base_item_name exchange_info exchange_page_count exchange_max_lv trick_bag_count "
    "no_select_item_string trickindexstr trickqualitystr tricktipname";

TableValue readStoneSettings(const Element& root) {
    TableValue settings = TableValue::table();
    if (const auto config = root.optionalChild("config")) {
        // These settings are the text of child elements, not attributes. Without a config element
        // the table stays empty; with one, each name in the list is looked up as a child of it.
        for (const std::string& name : splitAt(STONE_SETTINGS, " ")) settings.set(name, config->child(name).content());
    }
    return settings;
}

TableValue readStoneExchange(const Element& group) {
    // The items of a group shrink to a plain list of their ids, in the order of the source.
    return group.record("name:text").set("items", listOf(group.children(), integerOf("id")));
}

TableValue parse_reel_XML(const Element& root) {
    return TableValue::table()
        .set("items", mapOf(root.child("items").children(), "id", STONE_FIELDS))
        .set("config", readStoneSettings(root))
        .set("exchanges", mapOf(root.child("exchanges").children(), "id", readStoneExchange));
}

TableValue readMasterSkill(const Element& master) {
    return master.record("quality").set("subSkill",
                                        mapOf(master.children("subSkill"), "index", "id prop:text quality"));
}

TableValue parse_subSkill_XML(const Element& root) {
    Elements masters = root.children();
    // Masters without any child are dropped before the map is built, so a lookup of their id finds
    // no entry rather than an entry with an empty subSkill map. The erasing touches just the local
    // list.
    std::erase_if(masters, [](const Element& master) { return master.children().empty(); });
    return mapOf(masters, "id", readMasterSkill);
}

const Source SKILLS{5, "skillconfig", "g_skillconfig", parse_skillconfig_xml};
const Source SKILL_OFFSETS{6, "skilloffset", "g_skill_offset", parse_skilloffset_xml};
const Source BUFFS{50, "buffs", "g_buffsConfig", parse_buffs_xml};
const Source REEL{58, "reel", "g_reel", parse_reel_XML};
const Source SUB_SKILLS{59, "subSkill", "g_subSkill", parse_subSkill_XML};

}  // namespace
}  // namespace ink::convert
