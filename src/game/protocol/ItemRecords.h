#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

/// One attribute of an item.
struct AttrEntry {
    std::int16_t type{};
    double val{};

    void fields(Wire& wire) { wire(type, val); }
};

/// For equipment the first entry is the main attribute and the second its growth per level.
using AttrList = std::vector<AttrEntry>;

inline void EquipAttr(Wire& wire, AttrList& attrs, std::size_t max = Wire::UNBOUNDED) {
    wire.list<std::int16_t>(attrs, max);
}

/// The `stone_id` of an item with no suit stone.
inline constexpr std::int16_t NO_STONE = -1;

/// One item that the player owns.
struct ItemInstance {
    std::int64_t id{};
    std::int32_t model_id{}, count{};
    /// The hero that wears it, or 0.
    std::int32_t hero_id{};
    /// The seconds of life that were left at `timeStamp`; 0 for a permanent item.
    std::int32_t expire_time{};
    std::int32_t lvl{};
    std::int8_t qnt_type{};
    AttrList attach_attr;
    std::int16_t stone_id = NO_STONE;
    /// The clock at receipt; it does not travel.
    std::int64_t timeStamp{};

    bool isPermanent() const { return expire_time == 0; }
    bool isWorn() const { return hero_id != 0; }
    bool isInBag() const { return !isWorn() && isPermanent(); }
    bool isInTempPackage() const { return !isWorn() && !isPermanent(); }

    void fields(Wire& wire) {
        wire(id, model_id, count, hero_id, expire_time, lvl, qnt_type);
        EquipAttr(wire, attach_attr);
        wire(stone_id);
        wire.skip(2 * sizeof(std::int32_t));  // time_limit, count_limit
    }
};

/// The change of a held item's count: negative for pieces used up, 0 for the whole item.
struct CostItemEntry {
    std::int64_t cost_item_id{};
    std::int32_t count{};

    void fields(Wire& wire) { wire(cost_item_id, count); }
};

/// An item that the server has created for the player.
struct NewItemEntry {
    std::int64_t new_item_id{};
    std::int32_t new_model_id{};
    std::int8_t quality{};
    std::int32_t new_count{};
    /// Seconds of life, whatever the name says; 0 for a permanent item.
    std::int32_t expiredDays{};
    std::int32_t lvl{};
    AttrList attach_attr;

    /// The online reward's entries end here.
    void fieldsWithoutLimit(Wire& wire) {
        wire(new_item_id, new_model_id, quality, new_count, expiredDays, lvl);
        EquipAttr(wire, attach_attr);
    }

    void fields(Wire& wire) {
        fieldsWithoutLimit(wire);
        wire.skip(sizeof(std::int32_t));  // time_limit
    }
};

struct ItemChangeList {
    std::vector<CostItemEntry> cost_items;
    std::vector<NewItemEntry> new_items;

    void fields(Wire& wire) {
        wire.list<std::int16_t>(cost_items);
        wire.list<std::int16_t>(new_items);
    }
};

/// An item as most reward replies list it.
struct GrantedItem {
    std::int32_t id{};
    std::int8_t quality{};
    std::int16_t count{};

    void fields(Wire& wire) { wire(id, quality, count); }
};

}  // namespace ink
