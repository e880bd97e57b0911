#pragma once

#include "game/tables/Table.h"

namespace ink {

/// Decides which fields an item has and what using it does. The kinds left out have no use.
enum class ItemType {
    Equipment = 0,
    Material = 1,
    Crystal = 3,
    SkillBook = 4,
    Consumable = 5,
    RandomBox = 6,
    Fragment = 8,
    FixedBox = 9,
    HeroInvitation = 10,
    HeartMethod = 12,
    DriftTicket = 14,
    PetEgg = 15,
    PetCostume = 16,
    TowerStone = 19,
    SuitStonePack = 21,
    CrystalPack = 22,
    HeroCard = 23,
    ServantCard = 24,
    Exchangeable = 25,
    Costume = 26,
    MarrowPill = 27,
    PetFruit = 28,
    GodWeapon = 29,
    DailyTask = 30,
};

/// Slots 0 to 5 take one piece each; a hero wears two earrings.
inline constexpr int EARRING_EQUIP_TYPE = 6;
inline constexpr int EQUIPMENT_ATTRIBUTE_COUNT = 17;
/// The `partyrestrict` of a book that every party type may learn.
inline constexpr int EVERY_PARTY = -1;

/// What an attribute of a piece of equipment can roll.
struct AttributeBounds {
    double min{}, max{};
};

struct ItemObtainEntry {
    /// An item, a suit stone or a crystal, by the kind of the box.
    int id{};
    int count{}, quality{};
    int type{}, size{}, prob{}, needbroadcast{};
};

struct ItemConfig {
    std::string itemName, itemIcon, description;
    ItemType itemType{};
    int useLevel{};
    /// The default; an owned item carries its own.
    int quality{};
    /// `buyPrice` and `sellGoldPrice` are unread.
    int buyPrice{}, buyGoldPrice{};
    int sellPrice{}, sellAntecedent{}, sellMind{}, sellGoldPrice{};
    /// At least 1. For a fragment also the number of pieces that make the item `compositeID`.
    int stackLimit{1};
    int compositeID{};
    int skillID{};
    int exchangeCount{}, exchangeItemID{};

    // The rest is present only in the kinds that use it.
    /// `setID` is unread.
    std::optional<int> equipType, setID;
    /// Equipment: by attribute type, 0 (`minatk`, `maxatk`) to 16 (`minavoiddamage`, `maxavoiddamage`).
    List<AttributeBounds, 0> bounds;
    std::optional<int> qualityUpgradeValue, foundValue, sell_score;
    std::optional<int> partyrestrict;
    std::optional<int> afterusingobtainedmoney, afterusingobtainedexp, afterusingobtainedgold;
    std::optional<int> afterusingobtainedstamina, obtainCount;
    List<ItemObtainEntry, 0> obtain;
    /// `inviteCombatPetID` is unread.
    std::optional<int> inviteHeroID, inviteCombatPetID, petSuitId;
    std::optional<int> upgradeHeroID, towerFloorID;
    std::optional<int> fashionId;
    std::optional<int> countlimit;

    bool isEquipment() const { return itemType == ItemType::Equipment; }
    bool isSellable() const { return sellPrice != 0 || sellAntecedent != 0; }
    /// `party` is a hero's party bit.
    bool admitsParty(int party) const { return (partyrestrict.value_or(EVERY_PARTY) & party) != 0; }
    /// The bag cells that a stack of `count` units fills. The stack limit is above 0: the table refuses a row with
    /// none, so no stack is ever left unsplit for the want of one.
    int cellsFor(int count) const { return count > stackLimit ? (count - 1) / stackLimit + 1 : 1; }
    std::string iconPath() const { return "Equipment/" + itemIcon + ".png"; }
};

extern const IdTable<ItemConfig> g_items;

}  // namespace ink
