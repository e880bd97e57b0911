/*
 * Converts three contest sources, each with its own parse function bound to a Source at the end.
 * The mine battle parser assembles categories, scene and materials, and its categories and
 * materials share readMineReward. The championship parser builds its stages from time records that
 * share one field list. The pkelite parser reads its two reward sections through loggedSection and
 * shapes both kinds of row with readFameReward.
 */
#include "converter/Source.h"
#include "platform/base/Log.h"

namespace ink::convert {
namespace {

/// The child `reward` of `holder`, of whose items only the first counts.
TableValue readMineReward(const Element& holder) {
    const Element reward = holder.child("reward");
    const TableValue item = reward.child("items").child("item").record("id quality count");
    return TableValue::table().set("reward", reward.record("exp money antecedent probability").set("item", item));
}

TableValue getCategoriesData(const Element& categories) {
    return mapOf(categories.children(), "id", [](const Element& category) {
        const Element rewards = category.child("rewards");
        // The reward helper returns a table with a single "reward" key, so a category's experience
        // ends up at success.reward.exp or fail.reward.exp.
        return category.record("minLvl maxLvl")
            .set("success", readMineReward(rewards.child("success")))
            .set("fail", readMineReward(rewards.child("fail")));
    });
}

TableValue readMaterialArea(const Element& area) {
    return area.record("id x y w h")
        .set("materialRates", mapOf(area.child("materialRates").children(), "type", "type rate"));
}

TableValue getSceneData(const Element& scene) {
    return scene.record("bg:text sound:text width height battleBg:text")
        .set("road", scene.child("road").content())
        .set("entryArea", mapOf(scene.child("entryAreas").children(), "id", "id x y w h"))
        .set("materialAreas", mapOf(scene.child("materialAreas").children(), "id", readMaterialArea));
}

TableValue getMaterialsData(const Element& materials) {
    return mapOf(materials.children(), "type", [](const Element& material) {
        // Merging rather than setting puts the "reward" key directly in the material's row, so
        // here the path is reward.exp, one step shorter than in a category.
        return material.record("type source:text mineCd score").merge(readMineReward(material.child("rewards")));
    });
}

TableValue parse_mineBattle_xml(const Element& root) {
    return root
        .record(
            "battleStartTime:text prepareNoticeTime battleDuration atkCd reviveCd clearReviveCdCost mineInterval "
            "mineIntervalReduceOneKill mineIntervalReduceOneKillFail reEntryCd materialCount")
        .set("categories", getCategoriesData(root.child("categories")))
        .set("scene", getSceneData(root.child("scene")))
        .set("materials", getMaterialsData(root.child("materials")));
}

// Shared by the end of the application and the start of both stages, which carry a "des" text. The
// start of the application and the stage intervals have no such text and name their fields
// themselves.
constexpr std::string_view DESCRIBED_TIME = "day_of_week hour min sec des:text";

TableValue readApplication(const Element& apply) {
    return apply.record("comment:text cost")
        .set("applyStart", apply.child("start").record("day_of_week hour min sec"))
        .set("applyEnd", apply.child("end").record(DESCRIBED_TIME));
}

// The name serves both as the element to look up and as the prefix of the new keys: "promotion"
// gives promotionStart and promotionInterval. Its spelling, "elemination" included, must therefore
// match the source, and changing it also renames the keys in the output.
TableValue readStage(const Element& time, const std::string& name, std::string_view fields) {
    const Element stage = time.child(name);
    return stage.record(fields)
        .set(name + "Start", stage.child("start").record(DESCRIBED_TIME))
        .set(name + "Interval", stage.child("interval").record("hour min sec"));
}

TableValue parse_champion_xml(const Element& root) {
    GAME_LOG("parse_champion_xml");
    const Element time = root.child("time");
    // Kept in a variable so that exchangeItemsCount and the exchangeItems list come from the same
    // elements and cannot disagree.
    const Elements goods = root.child("exchangeItems").children();
    return TableValue::table()
        .set("ntfs", mapOf(time.child("ntfs").children(), "id", "day_of_week hour min sec msg:text"))
        .set("apply", readApplication(time.child("apply")))
        .set("elemination", readStage(time, "elemination", "comment:text"))
        .set("promotion", readStage(time, "promotion", "comment:text player_count"))
        .set("exchangeItemsCount", std::ssize(goods))
        .set("exchangeItems", listOf(goods, "item_id count quality champion_cost promotion_cost ntf"));
}

TableValue readFameReward(const Element& reward) {
    return reward.record("money").set("items", listOf(reward.child("items").children(), "id quality count", 0));
}

TableValue readSingleReward(const Element& single) {
    const TableValue reward = readFameReward(single.child("reward"));
    const std::vector<TablePair>& items = reward["items"].pairs();
    GAME_LOG("itemsCount={}", std::ssize(items) - 1);
    // This loop only logs and leaves the row untouched. It dereferences the three numbers
    // directly, so it depends on readFameReward reading id, quality and count as numbers; making
    // one of them text there would break it.
    for (const auto& [position, item] : items) {
        GAME_LOG("item.id={}, item.quality={}, item.count={}", *item["id"].number(), *item["quality"].number(),
                 *item["count"].number());
    }
    // The merge lifts money and items to the same level as id, so the row has no nested "reward"
    // table. readScoreChest does the same for its rows.
    return single.record("id").merge(reward);
}

TableValue readScoreChest(const Element& chest) {
    return chest.record("id score").merge(readFameReward(chest.child("rewards").child("reward")));
}

Elements loggedSection(const Element& root, std::string_view name) {
    Elements rows = root.child(name).children();
    GAME_LOG("{}={} rows", name, rows.size());
    return rows;
}

TableValue parse_pkelite_xml(const Element& root) {
    return root.record("worshipPercent freeWorship worshipMax mapid")
        .set("levels", listOf(root.child("levels").children(), "id percent"))
        .set("single_rewards", listOf(loggedSection(root, "single_rewards"), readSingleReward))
        .set("pk_rewards", listOf(loggedSection(root, "pk_rewards"), readScoreChest));
}

const Source MINE_BATTLE{69, "mineBattle", "g_mineBattle", parse_mineBattle_xml};
const Source CHAMPIONSHIP{70, "champion", "g_championConfig", parse_champion_xml};
const Source HALL_OF_FAME{79, "pkelite", {{"g_pkelite", parse_pkelite_xml, "pkElite"}}};

}  // namespace
}  // namespace ink::convert
