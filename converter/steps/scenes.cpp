/*
 * Converts the scenes with their roads and characters, the entries of the world map, and the
 * general list of characters. The parsers are independent of each other and share no state; each
 * maps the children of its root to rows. The scene rows are the deepest, since a scene holds its
 * own map of characters.
 */
#include "converter/Source.h"
#include "converter/steps/Road.h"
#include "platform/base/Strings.h"

namespace ink::convert {
namespace {

TableValue readSceneNpc(const Element& npc) {
    TableValue row = npc.record(
        "fight name:text level icon:text x y headid showchapterid showtaskid showstepid hiddenchapterid hiddentaskid "
        "hiddenstepid levelShowID frontID figureNum dialog:text fightBKPath:text");
    // Few columns need a new name: here the attribute `type` is stored as `_type`. A character
    // without this element gets no `fun` key at all.
    if (const auto fun = npc.optionalChild("fun")) row.set("fun", fun->record("_type=type value"));
    return row;
}

TableValue readScene(const Element& scene) {
    // The road's columns are merged into the scene row, so they lie beside name and sound and must
    // not share a name with them.
    return scene.record("name:text iconid:text sound:text tx ty transID safe")
        .merge(readRoad(scene.child("road")))
        .set("npc", mapOf(scene.children("npc"), "id", readSceneNpc));
}

TableValue parse_scene_xml(const Element& root) {
    return mapOf(root.children(), "id", readScene);
}

TableValue readWorldEntry(const Element& entry) {
    // Names can hold a line break as markup, which becomes a blank: `North<br>Gate` is stored as
    // `North Gate`.
    return entry
        .record(
            "sceneID id iconID:text itemX itemY type openLv openQuest enterLv openTime:text closeTime:text "
            "openchapterid opentaskid openstepid occupyAble frontID")
        .set("name", replaceAll(entry.text("name"), "<br>", " "));
}

TableValue parse_world_xml(const Element& root) {
    // Keyed by the scene, not by the entry's own id, which stays an ordinary column.
    return mapOf(root.children(), "sceneID", readWorldEntry);
}

TableValue parse_npc_xml(const Element& root) {
    return mapOf(root.children("npc"), "id",
                 "id name:text quality headID modelID:text sound:text level life skill:text");
}

const Source WORLD{14, "world", "g_worldConfig", parse_world_xml};
const Source NPC{16, "npc", "g_npcList", parse_npc_xml};
const Source SCENE{37, "scene", "g_sceneConfig", parse_scene_xml};

}  // namespace
}  // namespace ink::convert
