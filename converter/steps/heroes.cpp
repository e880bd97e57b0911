/*
 * Turns the hero sources into tables: full hero records by id, upgrade targets, combat columns,
 * companion groups and inheritance costs. readHero is the base; it gathers a hero's parts through
 * the small readers above it, and parse_heroes_XML maps the results by id. parse_heroRun_xml runs
 * that same parser on the heroes source and joins the outcome with its own elements, so a change
 * to the keys readHero writes reaches that table as well. The Source constants at the end tie the
 * parsers to their source and table names.
 */
#include "converter/Source.h"

namespace ink::convert {
namespace {

/// Whatever the source gives, a hero's model is the one whose number begins with 102.
std::int64_t battleModel(std::int64_t model) {
    // The first three characters give way to 102 and the rest stays: 101045 becomes 102045. A
    // number of fewer than three digits is replaced whole, so 7 becomes 102.
    return asInteger(std::to_string(model).replace(0, 3, "102"));
}

TableValue readCondition(const Element& condition) {
    // The id decides which attributes a condition is read for. An id without a case, such as 2 or
    // 4, gives an empty table rather than an error.
    switch (condition.integer("id")) {
        case 0: return condition.record("name:text");
        case 1: return condition.record("name:text chapter task");
        case 3:
        case 5:
        case 6:
        case 7: return condition.record("name:text value");
        default: return TableValue::table();
    }
}

TableValue readCost(const Element& cost) {
    // A cost without an `item` child still gets the key, holding an empty table, so `item` is a
    // table in either case.
    const auto tokens = cost.optionalChild("item");
    return cost.record("firstRecruitMoney secondRecruitMoney")
        .set("item", tokens ? tokens->record("id count") : TableValue::table());
}

TableValue readUpgrade(const Element& hero) {
    const auto upgrade = hero.optionalChild("upgrade");
    return upgrade ? upgrade->child("heroes").child("hero").record("id item count prestige") : TableValue::table();
}

TableValue readHero(const Element& hero) {
    const auto conditions = hero.optionalChild("condition");
    return hero
        .record(
            "name:text quality party initiallife growinglife initialatk growingatk initialdef growingdef "
            "bodyPic:text knowing crit back dodge head:text atksound star text:text gettext:text infotext:text "
            "skill:text")
        .set("model", battleModel(hero.integer("model")))
        .set("skill_id", hero.child("skills").child("skill").integer("id"))
        .set("condition", mapOf(conditions ? conditions->children() : Elements{}, "id", readCondition))
        .set("cost", readCost(hero.child("cost")))
        .set("upgrade", readUpgrade(hero));
}

TableValue parse_heroes_XML(const Element& root) {
    return mapOf(root.children(), "id", readHero);
}

TableValue parseHeroUpgrades(const Element& root) {
    return mapOf(root.children(), "id", [](const Element& hero) {
        // For a hero without an upgrade, readUpgrade gives an empty table and its `id` is nothing;
        // 0 is stored instead, so the hero still has an entry.
        const TableValue target = readUpgrade(hero)["id"];
        return target.isNothing() ? TableValue(0) : target;
    });
}

struct Column {
    const char* name;
    std::string_view field;
};

// Here `field` names an attribute of the heroRun element itself.
constexpr Column RUN_COLUMNS[] = {
    {"cRunActionName", "run"},
    {"cAtkSound", "atk_sound"},
    {"cDieSound", "die_sound"},
    {"cEscapeName", "escape"},
};

// Here `field` is a key of the record readHero builds, so a key renamed there has to be renamed
// here too. `model` is therefore the number battleModel has already changed, and iCritRate is
// filled from `knowing`.
constexpr Column HERO_COLUMNS[] = {
    {"cName", "name"},
    {"iParty", "party"},
    {"iInitLife", "initiallife"},
    {"iGrowLife", "growinglife"},
    {"iInitatk", "initialatk"},
    {"iGrowatk", "growingatk"},
    {"iInitdef", "initialdef"},
    {"iGrowdef", "growingdef"},
    {"cBodyPic", "bodyPic"},
    {"iCritRate", "knowing"},
    {"iCrit", "crit"},
    {"iBack", "back"},
    {"iDodge", "dodge"},
    {"cHeadPic", "head"},
    {"model", "model"},
    {"iSkill", "skill"},
};

TableValue parse_heroRun_xml(const Element& root) {
    const TableValue heroes = parse_heroes_XML(root.source("heroes"));
    // Only the hero elements are heroes: an element of another name among them is not read as one, nor does it push
    // the last hero out of the table.
    const Elements roles = root.children("hero");
    // Must come before the hero columns are built: they index `heroes` by these same ids and would
    // find nothing for an unknown one.
    for (const Element& role : roles) {
        if (heroes[role.integer("id")].isNothing()) role.fail("heroes.xml has no such hero");
    }

    // The result is addressed by column first and hero id second: for a role with id 7, `cName`
    // holds at 7 the `name` of hero 7 from the heroes source.
    TableValue columns = TableValue::table();
    for (const Column& column : RUN_COLUMNS) {
        columns.set(column.name, mapOf(roles, "id", [&](const Element& role) { return role.text(column.field); }));
    }
    for (const Column& column : HERO_COLUMNS) {
        const auto heroField = [&](const Element& role) { return heroes[role.integer("id")][column.field]; };
        columns.set(column.name, mapOf(roles, "id", heroField));
    }
    return columns;
}

TableValue readCompanionGroup(const Element& group) {
    // `attries` pairs an id with its integer value, while `conditions` is a plain list of ids.
    return group.record("name:text head:text tx ty")
        .set("attries", mapOf(group.child("attries").children(), "id", integerOf("value")))
        .set("conditions", listOf(group.child("conditions").children(), integerOf("id")));
}

TableValue readGodHero(const Element& hero) {
    return hero.record("id tx ty")
        .set("talents", mapOf(hero.child("talents").children(), "id", "value:text info:text"))
        .set("groups", mapOf(hero.child("groups").children(), "id", readCompanionGroup));
}

TableValue parse_herogroup_xml(const Element& root) {
    return mapOf(root.child("heroes").children(), "id", readGodHero);
}

TableValue parse_inherit_xml(const Element& root) {
    // These settings are the content of child elements, not attributes. The two gold entries are
    // converted to numbers; the two tips stay text.
    return TableValue::table()
        .set("gold_inherit_cost", asNumber(root.child("gold_inherit_cost").content()))
        .set("gold_inherit_value", asNumber(root.child("gold_inherit_value").content()))
        .set("inherit_tip_label", root.child("inherit_tip_label").content())
        .set("inherit_tip", root.child("inherit_tip").content());
}

const Source HEROES{1, "heroes", {{"g_heroes", parse_heroes_XML}, {"g_hero_upgrade", parseHeroUpgrades}}};
const Source HERO_RUN{34, "heroRun", "g_playerTypesInfo", parse_heroRun_xml};
const Source INHERIT{65, "inherit", "g_inherit", parse_inherit_xml};
const Source HERO_GROUP{73, "herogroup", "g_herogroup", parse_herogroup_xml};

}  // namespace
}  // namespace ink::convert
