/*
 * Turns a row of the item table into an `ItemConfig` in two steps. The fields common to the kinds
 * come first, the item type among them. That type then decides whether the row is read for
 * equipment bounds or for the effects of using the item, and the members of the other branch keep
 * their defaults.
 */
#include "game/tables/xml_items.h"

#include "game/tables/Cell.h"

namespace ink {

void readCell(const Cell& cell, ItemObtainEntry& entry) {
    READ_FIELDS(cell, entry, id, count);
    READ_OPTIONAL_FIELDS(cell, entry, quality, type, size, prob, needbroadcast);
}

namespace {

// The position is the attribute type, so the order must stay: "life" at 4 puts `minlife` and
// `maxlife` into `bounds[4]`.
constexpr std::string_view BOUND_NAMES[EQUIPMENT_ATTRIBUTE_COUNT] = {
    "atk",  "atkgrow", "def",    "defgrow", "life",        "lifegrow",       "critPer", "critValue",   "dodge",
    "back", "atkper",  "defper", "morale",  "fixeddamage", "restoredtolife", "addlife", "avoiddamage",
};

void readBounds(const Cell& cell, ItemConfig& item) {
    for (const std::string_view name : BOUND_NAMES) {
        AttributeBounds bounds;
        readCell(cell[std::string("min").append(name)], bounds.min);
        // The two fractional upper bounds are texts, which are empty where the source leaves them out.
        readOptionalCell(cell[std::string("max").append(name)], bounds.max);
        item.bounds.push_back(bounds);
    }
}

void readKindFields(const Cell& cell, ItemConfig& item) {
    READ_FIELDS(cell, item, equipType, setID);
    if (item.isEquipment()) return readBounds(cell, item);

    READ_FIELDS(cell, item, qualityUpgradeValue, foundValue, sell_score, partyrestrict, afterusingobtainedmoney,
                afterusingobtainedexp, afterusingobtainedgold, afterusingobtainedstamina, obtainCount, obtain,
                inviteHeroID, inviteCombatPetID, petSuitId, upgradeHeroID, towerFloorID, fashionId, countlimit);
}

}  // namespace

void readCell(const Cell& cell, ItemConfig& item) {
    READ_FIELDS(cell, item, itemName, itemIcon, description, itemType, useLevel, quality, buyPrice, buyGoldPrice,
                sellPrice, sellAntecedent, sellMind, sellGoldPrice, stackLimit, compositeID, skillID, exchangeCount,
                exchangeItemID);
    // `cellsFor` divides by this limit: 10 units at a limit of 4 fill (10 - 1) / 4 + 1 = 3 cells.
    cell["stackLimit"].requirePositive();
    // Must follow the common fields: until `itemType` is read it is 0, which is `Equipment`, and a
    // row of another kind would be read for bounds.
    readKindFields(cell, item);
}

const IdTable<ItemConfig> g_items{"xml_items", "g_items"};

}  // namespace ink
