/*
 * Converts five character growth sources: inner force, heart methods, meridians, training and
 * costumes. Each parse function takes the top sections of its document and hands their rows to
 * small readers, mostly as maps keyed by an attribute of the row. Values that are lists inside an
 * element's text, such as costs and levels, stay as text instead of being split here. Several
 * tables mix rows keyed by number with a few named entries, so code that walks every key has to
 * expect both.
 */
#include "converter/Source.h"
#include "converter/steps/Records.h"

namespace ink::convert {
namespace {

TableValue readRound(const Element& round) {
    // The force rows are all the children of the round itself, keyed by "lvl", with no element
    // around them.
    return round.record("showLevel changeLevel")
        .set("force", mapOf(round.children(), "lvl", "life atk def knowing crit back dodge exp roleLvlLimit"));
}

TableValue readWash(const Element& pill) {
    return pill.record("needinnerforcelvl needinnerforceround needrolelvl")
        .set("attries", mapOf(pill.child("attries").children(), "id", "percent value"));
}

TableValue parse_innerforce_XML(const Element& root) {
    const Elements practices = root.child("practices").children();
    return TableValue::table()
        .set("practice", mapOf(practices, "type", "cost rewardExp crit critAdd costSplit costStep costMax"))
        .set("round", listOf(root.child("innerForce").children("round"), readRound, 0))
        .set("wash", mapOf(root.child("wash").children(), "id", readWash));
}

// The characters form a set, not a phrase: each one is removed wherever it occurs. Removing " \t"
// from "10, 20" gives "10,20".
std::string contentWithout(const Element& element, std::string_view characters) {
    std::string text = element.content();
    std::erase_if(text, [characters](char c) { return characters.find(c) != std::string_view::npos; });
    return text;
}

// Splits the triggers into three parallel lists, so the entries at one position of level, type and
// val belong to the same trigger. All three calls must keep the same elements and the same last
// argument, or the positions no longer line up.
TableValue readTriggers(const Elements& triggers) {
    const auto value = [](const Element& trigger) { return trigger.number("val"); };
    return TableValue::table()
        .set("level", listOf(triggers, integerOf("level"), 0))
        .set("type", listOf(triggers, integerOf("type"), 0))
        .set("val", listOf(triggers, value, 0));
}

TableValue readHeartMethod(const Element& method) {
    const auto valuesByLevel = [](const Element& list) { return contentWithout(list, " \t\n\r"); };
    // The cost list keeps its line breaks here; the module's writer drops its line feeds.
    return method.record("icon_id:text price name:text desc:text quality model_id rank")
        .set("skil", mapOf(method.child("skills").children("skill"), "id", valuesByLevel))
        .set("trigger", readTriggers(method.child("triggers").children("trigger")))
        .set("xmlValue", contentWithout(method.child("values"), " \t"));
}

TableValue parse_xinfa_xml(const Element& root) {
    // The advances share the table with the methods themselves: methods sit under their numeric id
    // and this one entry under the name "advances".
    return mapOf(root.children("xinfa"), "id", readHeartMethod)
        .set("advances", mapOf(root.child("advances").children(), "preid", "postid itemid count description:text"));
}

TableValue readMeridianConditions(const Element& funcopen) {
    constexpr std::int64_t HERO_LEVEL = 1;
    constexpr std::int64_t ACTIVATION_ITEM = 2;

    TableValue conditions = TableValue::table();
    // Each condition becomes a single number under its type: type 1 with level 30 is stored as 1 =
    // 30, and type 2 with item_id 501 as 2 = 501. Any other type leaves no entry, so a new kind of
    // condition needs its own line here.
    for (const Element& condition : funcopen.children()) {
        const std::int64_t type = condition.integer("type");
        if (type == HERO_LEVEL) conditions.set(type, condition.integer("level"));
        if (type == ACTIVATION_ITEM) conditions.set(type, condition.integer("item_id"));
    }
    return conditions;
}

TableValue readPoint(const Element& point) {
    return point.record("name:text pre:text")
        .set("costs", point.child("costs").content())
        .set("effect", point.child("effects").child("effect").record("id name:text effectvalue=.:text"));
}

TableValue readMeridian(const Element& meridian) {
    return meridian.record("name:text img:text endPoint")
        .set("condition", readMeridianConditions(meridian.child("funcopen")))
        .set("throughEffect", meridian.child("throughEffects").child("throughEffect").record("id name:text value"))
        .set("points", mapOf(meridian.child("points").children(), "id", readPoint));
}

TableValue parse_meridian_xml(const Element& root) {
    const Element meridians = root.child("meridians");
    // The meridians element plays two parts: its own attribute gives resetRatio, and its children
    // give the rows of the nested map.
    return meridians.record("resetRatio").set("meridians", mapOf(meridians.children(), "id", readMeridian));
}

TableValue readBreakthrough(const Element& breach) {
    return breach.record("useitemid tupoitemid count needinnerforcelvl needinnerforceround needrolelvel info:text")
        .set("attries", mapOf(breach.child("attries").children(), "id", integerOf("value")));
}

// The position's own attributes are not copied; its id survives only as the key that
// parse_training_xml gives it.
TableValue readTrainingPosition(const Element& position) {
    const Element breachs = position.child("breachs");
    return TableValue::table()
        .set("levels", position.child("levels").content())
        .set("breachs", mapOf(breachs.children(), "level", readBreakthrough).set("info", breachs.text("info")))
        .set("attries", mapOf(position.child("attries").children(), "id", contentOf));
}

TableValue parse_training_xml(const Element& root) {
    return TableValue::table()
        .set("items", mapOf(root.child("items").children(), "id", "modelid normalexp smallcritexp smallcritprob"))
        .set("positions", mapOf(root.child("positions").children(), "id", readTrainingPosition));
}

TableValue readCostume(const Element& costume) {
    return costume.record("modal iconmale:text iconfemale:text time:text info:text")
        .set("attries", mapOf(costume.child("attries").children(), "id", textOf("value")));
}

TableValue parse_fashion_xml(const Element& root) {
    return mapOf(root.child("fashions").children(), "id", readCostume);
}

const Source INNER_FORCE{3, "innerforce", "g_innerforce", parse_innerforce_XML};
const Source HEART_METHODS{9, "xinfa", "g_xinfa", parse_xinfa_xml};
const Source MERIDIANS{66, "meridian", "g_meridian", parse_meridian_xml};
const Source TRAINING{76, "training", "g_training", parse_training_xml};
const Source COSTUMES{77, "fashion", "g_fashion", parse_fashion_xml};

}  // namespace
}  // namespace ink::convert
