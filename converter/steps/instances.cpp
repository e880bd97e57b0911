#include "converter/Source.h"
#include "converter/steps/Road.h"

namespace ink::convert {
namespace {

constexpr int STORY_COPIES = 1;
constexpr int TEAM_COPIES = 2;

/// A source may list several stages of an instance; the game plays only this one.
constexpr int PLAYED_LEVEL = 1;

constexpr std::string_view SHARED_FIELDS =
    "Name:text FrontID frontchapterid fronttaskid frontstepid isopendifficulty:text sound:text mapid background:text";

/// A `groups` child, which lists positions of opponents, is not read: nothing in the game places them by it. A level
/// that the source leaves out stays out, so that the game can tell it from a level of 0.
TableValue queryNPC(const Element& level) {
    return listOf(level.child("target").children("npc"),
                  "id name:text level:number headID frontID x y dialog:text bg:text scale:real modelID:text");
}

TableValue queryLevel(const Element& instance, int levelID) {
    for (const Element& level : instance.children("level")) {
        if (level.integer("id") != levelID) continue;
        return level.record("id Name:text filePath:text battleBg:text tx ty")
            .set("road", queryRoad(level))
            .set("npc", queryNPC(level));
    }
    return TableValue::table();
}

TableValue queryInstance(const Element& instance) {
    return instance.record(SHARED_FIELDS)
        .set("levelID", instance.integer("level"))
        .set("level", queryLevel(instance, PLAYED_LEVEL));
}

TableValue readTeamInstance(const Element& instance) {
    return instance.record(SHARED_FIELDS).merge(instance.record("id level battleBg:text"));
}

TableValue parse_copy_xml(const Element& root) {
    return TableValue::table()
        .set(STORY_COPIES, mapOf(root.child("singleCopy").children(), "id", queryInstance))
        .set(TEAM_COPIES, listOf(root.child("teamCopy").children(), readTeamInstance));
}

TableValue parse_copyinfo_xml(const Element& root) {
    return mapOf(root.children("copy"), "id",
                 [](const Element& copy) { return listOf(copy.children("item"), "id quality"); });
}

const Source COPY{25, "copy", "g_copyConfig", parse_copy_xml};
const Source COPY_INFO{31, "copyinfo", "g_copyinfoConfig", parse_copyinfo_xml};

}  // namespace
}  // namespace ink::convert
