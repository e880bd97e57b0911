#include "converter/Source.h"
#include "converter/steps/Road.h"

namespace ink::convert {
namespace {

/// Normal and hard, told apart only by the order of their `npcs` elements.
constexpr std::size_t DIFFICULTIES = 2;

TableValue readEnemy(const Element& npc) {
    return npc.record("id name:text modelID:text x y").set("pos", listOf(npc.children("pos"), "id npc"));
}

TableValue readEnemies(const Element& npcs) {
    return mapOf(npcs.children("npc"), "id", readEnemy);
}

/// Read in the order of the file's parts, so a floor that lacks several is refused for the first.
TableValue readFloor(const Element& floor) {
    TableValue row = floor.record("id name:text sound:text background:text").set("road", queryRoad(floor));
    const Elements crews = floor.children("npcs");
    if (crews.size() < DIFFICULTIES) floor.fail("a child <npcs> is needed for each of the two difficulties");
    return row.set("npcs", listOf(Elements(crews.begin(), crews.begin() + DIFFICULTIES), readEnemies))
        .set("entry", listOf(floor.child("entries").children("entry"), "x y floor"));
}

TableValue readReward(const Element& rewards) {
    const Element reward = rewards.child("reward");
    return reward.record("money antecedent")
        .set("items", listOf(reward.child("items").children("item"), "id count", 0));
}

TableValue readSect(const Element& sect) {
    return sect.record("id name:text level nameIcon:text")
        .set("scene", mapOf(sect.children("scene"), "id", readFloor))
        .set("rewards", mapOf(sect.children("rewards"), "difficulty", readReward));
}

TableValue parse_sects_xml(const Element& root) {
    return root.record("batchTime clearCdGold").set("list", mapOf(root.children("scene"), "id", readSect));
}

const Source SECTS{51, "sects", "g_sectsConfig", parse_sects_xml};

}  // namespace
}  // namespace ink::convert
