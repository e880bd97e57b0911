/*
 * Builds the single table g_huntBird from the bird hunting source. parse_huntBirds_xml reads the
 * attributes of the root, then hands the arrows and four sections of rows to the readers above it,
 * which in turn read nested groups and rewards. In the field lists, `new=old` stores the attribute
 * `old` under the key `new`.
 */
#include "converter/Source.h"
#include "converter/steps/Records.h"

namespace ink::convert {
namespace {

Elements rewardItemsOf(const Element& owner) {
    // Birds and rank tiers keep their rewards under the same path, so both go through here; they
    // differ in the attributes they then read from the items.
    return childrenBelow(owner, {"rewards", "reward", "items"});
}

TableValue readArrows(const Element& arrows) {
    return arrows.record("speed").set(
        "arrow", unlessEmpty(listOf(arrows.children(), "arrowType=type needHuntLvl cost rate:number")));
}

TableValue readBird(const Element& bird) {
    return bird
        .record(
            "birdType=type model:text name:text quality speed killPro:number needHuntLvl stone1 stone1rate stone2 "
            "stone2rate score")
        .set("item", listOf(rewardItemsOf(bird), "id count probability:number"));
}

TableValue readBirdGroup(const Element& group) {
    return group.record("id").set(
        "bird", unlessEmpty(mapOf(group.children(), "id", "birdType count pro:number goldPro:number")));
}

TableValue readHuntArea(const Element& area) {
    // An area holds a single bird group, and its `lvl` and `exp` are stored as `areaLvl` and
    // `areaExp`.
    return area.record("areaLvl=lvl areaExp=exp").set("birdGroup", ifPresent(area, "birdGroup", readBirdGroup));
}

TableValue readShopRow(const Element& row) {
    return row.record("itemId=itemID quality stone1 stone2 max");
}

/// The game reads an item's quality under the name `probability`.
TableValue readRankTier(const Element& rank) {
    return rank.record("minRank").set("item",
                                      unlessEmpty(listOf(rewardItemsOf(rank), "itemId=id count probability=quality")));
}

TableValue parse_huntBirds_xml(const Element& root) {
    // `readRow` is held by reference and may be a temporary made for this one call, so the inner
    // lambda has to run before `section` returns and must not be kept.
    const auto section = [&root](std::string_view name, const RowReader& readRow) {
        return ifPresent(root, name, [&readRow](const Element& rows) { return listOf(rows.children(), readRow); });
    };
    // The scores of the ranks arrive as one attribute, which is cut with the separator ", " into a
    // list and stored under the same name.
    return root.record("maxBirdGoup refreshCD price")
        .set("rankMinScore", textList(splitAt(root.text("rankMinScore"), ", ")))
        .set("arrows", ifPresent(root, "arrows", readArrows))
        .set("birds", section("birds", readBird))
        .set("areas", section("areas", readHuntArea))
        .set("shop", section("shop", readShopRow))
        .set("ranks", section("ranks", readRankTier));
}

const Source HUNT_BIRD{74, "huntBirds", "g_huntBird", parse_huntBirds_xml};

}  // namespace
}  // namespace ink::convert
