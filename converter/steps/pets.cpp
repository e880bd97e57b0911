/*
 * Converts combat pets, pet suits, fish with their baits, and rare treasures. Two of the sources
 * are each read by two parsers, one per table: pet_suit is split into suits from `buy` and suits
 * from `reward` and `call`, and fish into the fish and the baits. The suit readers build on
 * readSuit and add what their group needs. Lists of values in the pet source are element content
 * cut by commaList.
 */
#include "converter/Source.h"
#include "converter/steps/Records.h"

namespace ink::convert {
namespace {

TableValue commaList(const Element& element) {
    return textList(splitAt(element.content()));
}

TableValue readFruit(const Element& fruit) {
    return fruit.record("speed needinnerforcelvl needinnerforceround needrolelvl")
        .set("attries", mapOf(fruit.child("attries").children(), "id", "percent value"));
}

TableValue readPetCondition(const Element& condition) {
    const Elements types = condition.children("type");
    // Both types are read by position, so two must exist before they are indexed; more than two
    // are ignored. The first is read as a chapter and task, the second as a plain value, and they
    // are stored at 1 and 2.
    if (types.size() < 2) condition.fail("needs two children 'type'");
    return condition.record("comment:text")
        .set(1, types[0].record("id chapter_id task_id"))
        .set(2, types[1].record("id value"));
}

TableValue readPet(const Element& pet) {
    TableValue row = pet.record("id initActiveVal atkActiveVal assissIcon:text");
    // These elements carry a `name` attribute besides their content or children. It gets a key of
    // its own, such as `lvl_exp_name`, so that it does not collide with the values stored as
    // `lvl_exp`.
    for (const std::string name :
         {"lvl_exp", "skill_lvl", "assist_lvl", "assist_attr", "fightSpeeds", "critPer", "critVal"}) {
        row.set(name + "_name", pet.child(name).text("name"));
    }
    // The content of each element becomes a list under the element's own name. `critPer` and
    // `critVal` are left out here because their content is stored whole, as text, in the next
    // step.
    for (const char* list : {"lvl_exp", "skill_lvl", "assist_lvl", "fightSpeeds", "models", "runModels", "uiModels",
                             "names", "sounds", "descImgs", "heads", "bodyPics"}) {
        row.set(list, commaList(pet.child(list)));
    }
    return row.set("critPer", pet.child("critPer").content())
        .set("critVal", pet.child("critVal").content())
        .set("skillList", mapOf(pet.child("skill_evolution").children("skill"), "lvl", integerOf("id")))
        .set("attrList", mapOf(pet.child("assist_attr").children("attr"), "id", commaList))
        .set("condition", readPetCondition(pet.child("condition")));
}

TableValue parse_combatPet_xml(const Element& root) {
    const Element ui = root.child("ui");
    const Element pets = root.child("pets");
    // The record of `pets` is the base of the result, and the other parts are added beside its
    // attributes.
    return pets.record("evolutionPerLevel evolutionTip:text evolutionLimit:text")
        .set("background", ui.text("background"))
        .set("rule", ui.child("rule").content())
        .set("fruit", mapOf(root.child("fruit").children(), "id", readFruit))
        .set("name_color", commaList(root.child("name_color")))
        .set("petList", mapOf(pets.children("pet"), "id", readPet));
}

TableValue readSuit(const Element& suit) {
    // Every suit table starts from this record, so a field added here appears in the bought, the
    // rewarded and the called suits.
    return suit
        .record(
            "id name:text headID:text run_model:text sound:text fight_model:text ui_model:text plus_speed "
            "plus_skill_lvl pet_need_lvl rely_id gold color:text")
        .set("attr", mapOf(suit.children("attr"), "id", integerOf("value")));
}

TableValue readSuitUpgrades(const Element& upgrades) {
    return upgrades.record("maxlevel")
        .set("upgradeLevel", mapOf(upgrades.children(), "level", "speedpercent:text attrpercent:text"));
}

TableValue readRewardSuit(const Element& suit) {
    return readSuit(suit).set("upgrades", ifPresent(suit, "upgrades", readSuitUpgrades));
}

TableValue readCalledSuit(const Element& suit) {
    return readSuit(suit).set("title_id", suit.text("title_id"));
}

TableValue parse_pet_suit_xml(const Element& root) {
    return mapOf(root.child("buy").children("suit"), "id", readSuit);
}

TableValue parseRewardSuits(const Element& root) {
    // Suits from both groups share one table by id, so an id must not occur in both. They can be
    // told apart by their extra keys: `title_id` belongs to called suits, `upgrades` to rewarded
    // ones.
    return mapOf(root.child("reward").children("suit"), "id", readRewardSuit)
        .merge(mapOf(root.child("call").children("suit"), "id", readCalledSuit));
}

TableValue parse_fish_xml(const Element& root) {
    return listOf(root.child("fishs").children("fish"),
                  "id name:text quality pet_exp skill_exp group_attr value iconID:text tips:text");
}

TableValue parseBaits(const Element& root) {
    const Element baits = root.child("baits");
    // Kept in a variable so that the list and `count` come from the same elements: three `bait`
    // children give three records and a `count` of 3.
    const Elements kinds = baits.children("bait");
    // The list also carries named keys, so its total number of keys is higher than `count`. The
    // ratio comes from a sibling of `baits`.
    return listOf(kinds, "type name:text price price_type time description")
        .set("text", baits.text("text"))
        .set("count", std::ssize(kinds))
        .set("ratio", root.child("speedUpGoldRatio").number("ratio"));
}

TableValue readRareTreasure(const Element& treasure) {
    return treasure.record("itemId rareLevel")
        .set("exchangeItem", listOf(treasure.children(), "type petSuitId iconId count sourceTips:text itemId"));
}

TableValue readChapter(const Element& chapter) {
    return chapter.record("id name:text").set("item", listOf(chapter.children(), readRareTreasure));
}

/// The game has one tab of treasures, and sources keep it as their second chapter.
TableValue parse_rareTreasure_xml(const Element& root) {
    const Elements chapters = root.children();
    // Has to precede the access to index 1, which is the second chapter.
    if (chapters.size() < 2) root.fail("needs a second chapter");
    // The chapter is stored under its own id, not under 1 or 2, and is the sole entry of
    // `chapter`. The first chapter and those after the second are left out.
    return TableValue::table().set("chapter", mapOf({chapters[1]}, "id", readChapter));
}

const Source COMBAT_PET{7, "combatPet", "g_combatPet", parse_combatPet_xml};
const Source PET_SUITS{8, "pet_suit", {{"g_buySuit", parse_pet_suit_xml}, {"g_rewardSuit", parseRewardSuits}}};
const Source FISH{10, "fish", {{"g_fish", parse_fish_xml}, {"g_bait", parseBaits}}};
const Source RARE_TREASURES{72, "rareTreasure", "g_rareTreasureConfig", parse_rareTreasure_xml};

}  // namespace
}  // namespace ink::convert
