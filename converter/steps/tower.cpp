/*
 * Converts the tower: its limits, its floors with their enemies, the rewards and the costs.
 * Everything hangs from one table built in parse_tower_xml, though the source spreads it over
 * several elements under the root. A floor reads its enemies once and uses them twice, for the
 * rows and for the chances.
 */
#include "converter/Source.h"

namespace ink::convert {
namespace {

constexpr std::string_view BODY_MODEL_PREFIX = "101";

TableValue readEnemy(const Element& enemy) {
    // Overwrites the first three characters of the model id: 20534 becomes 10134. An id shorter
    // than that is replaced entirely, since replace stops at the end of the string.
    return enemy.record("id name:text type posX posY")
        .set("modelID", enemy.text("modelID").replace(0, BODY_MODEL_PREFIX.size(), BODY_MODEL_PREFIX));
}

/// Each child of an enemy's `rewards` element names a reward and its chance. The enemies of a floor share one map: the
/// last chance given for a reward counts.
TableValue readRewardChances(const Elements& enemies) {
    TableValue chances = TableValue::table();
    for (const Element& enemy : enemies) {
        for (const Element& reward : enemy.child("rewards").children()) {
            // If one enemy gives reward 7 a chance of 0.2 and a later one gives it 0.5, the floor
            // keeps 0.5.
            chances.set(reward.integer("id"), reward.number("probability"));
        }
    }
    return chances;
}

TableValue readFloor(const Element& floor) {
    const Elements enemies = floor.child("enemies").children("enemy");
    return floor.record("id showOwer openlevel pkBg:text floorBG:text floorType birthX birthY")
        .set("teleporter", floor.child("teleporter").record("posX posY"))
        .set("box", floor.child("box").record("rewardID frontID"))
        .set("enemies", listOf(enemies, readEnemy))
        .set("proReward", readRewardChances(enemies));
}

TableValue readReward(const Element& reward) {
    return reward.record("id money exp antecedent gold xiuwei prestige")
        .set("item", mapOf(reward.children("item"), "id", "id count quality"));
}

TableValue readPrices(const Element& cost) {
    // The prices of a cost type stay a list, so their order in the source is kept.
    return listOf(cost.children("price"), "value bound");
}

TableValue parse_tower_xml(const Element& root) {
    // The floors lie inside the tower element, while rule, rewards and costs are its siblings and
    // must be read from the root.
    const Element tower = root.child("tower");
    return tower.record("atkCDSeconds boxPickUpCount atkChanceBound atkResetChance atkInitChance useItem")
        .set("rule", root.child("rule").content())
        .set("floorList", mapOf(tower.children("floor"), "id", readFloor))
        .set("rewardList", mapOf(root.child("rewards").children("reward"), "id", readReward))
        .set("cost", mapOf(root.child("costs").children("cost"), "type", readPrices));
}

const Source TOWER{11, "towerScene", "g_tower", parse_tower_xml};

}  // namespace
}  // namespace ink::convert
