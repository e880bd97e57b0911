/*
 * Each request names the items or the hero it works on by id, with the chosen options beside them.
 * Strengthening sends a fixed array of aids, while composing and its probability query send a
 * padded list of ingredients. The ids are 64-bit for items but 32-bit for models, heroes and NPCs,
 * and the two kinds are not interchangeable.
 */
#pragma once

#include "game/protocol/protocol_base.h"

// The requests that improve equipment: strengthening, recasting, composing and refining.
namespace ink {

// The offsets have gaps, such as 11 to 15 and 20 to 23, so a new request needs its number stated,
// not counted on from the last.
inline constexpr MessageType C2S_STRENGTHEN_EQUIP = C2S_EQUIPMENT_SEGMENT + 8;
inline constexpr MessageType C2S_FOUND_EQUIP = C2S_EQUIPMENT_SEGMENT + 9;
inline constexpr MessageType C2S_DEMOTION_EQUIP = C2S_EQUIPMENT_SEGMENT + 10;
inline constexpr MessageType C2S_WHOLE_BODY_STRENGTHEN_EQUIP = C2S_EQUIPMENT_SEGMENT + 16;
inline constexpr MessageType C2S_EQUIP_COMPOSITE = C2S_EQUIPMENT_SEGMENT + 18;
inline constexpr MessageType C2S_EQUIP_COMPOSITE_PROB = C2S_EQUIPMENT_SEGMENT + 19;
inline constexpr MessageType C2S_REPLACE_EQUIP_ATTR = C2S_EQUIPMENT_SEGMENT + 24;
inline constexpr MessageType C2S_SAVE_EQUIP_ATTR = C2S_EQUIPMENT_SEGMENT + 25;

// Sizes the array in the strengthen request, so changing it changes the length of that body.
inline constexpr int MAX_STRENGTHEN_ITEM_COUNT = 3;
// Both composing requests pad their item lists to this count, so they change together.
inline constexpr int MAX_COMPOSITE_ITEM_COUNT = 4;

/// An item spent on strengthening. The places travel even when they are empty.
struct StrengthenAid {
    std::int64_t item_id{};
    std::int8_t count{};

    void fields(Wire& wire) { wire(item_id, count); }
};

using StrengthenAids = std::array<StrengthenAid, MAX_STRENGTHEN_ITEM_COUNT>;

struct Packet_C2S_StrengthenEquip {
    static constexpr MessageType MESSAGE = C2S_STRENGTHEN_EQUIP;
    std::int64_t equip_id{};
    /// The levels to add.
    std::int16_t exec_count{};
    // With one aid used, the first place holds its id and count and the other two stay 0 and 0.
    StrengthenAids item_ids{};

    void fields(Wire& wire) { wire(equip_id, exec_count, item_ids); }
};

/// Recasts an item. An empty stone slot is 0.
struct Packet_C2S_FoundEquip {
    static constexpr MessageType MESSAGE = C2S_FOUND_EQUIP;
    // The stones go before the equipment. All three ids have one type, so a mix-up in order
    // compiles without complaint.
    std::int64_t first_gem_id{}, second_gem_id{}, equip_id{};

    void fields(Wire& wire) { wire(first_gem_id, second_gem_id, equip_id); }
};

struct Packet_C2S_DemotionEquip {
    static constexpr MessageType MESSAGE = C2S_DEMOTION_EQUIP;
    std::int64_t equip_id{};
    std::int32_t target_level{};

    void fields(Wire& wire) { wire(equip_id, target_level); }
};

struct Packet_C2S_WholeBodyStrengthenEquip {
    static constexpr MessageType MESSAGE = C2S_WHOLE_BODY_STRENGTHEN_EQUIP;
    // Names the hero and no single item, unlike the strengthen request above.
    std::int32_t hero_id{};

    void fields(Wire& wire) { wire(hero_id); }
};

struct Packet_C2S_EquipComposite {
    static constexpr MessageType MESSAGE = C2S_EQUIP_COMPOSITE;
    std::int32_t npc_id{};
    std::int16_t layer_id{};
    std::int32_t item_model_id{};
    bool isAdvancedComposite{};
    std::vector<std::int64_t> item_ids;

    void fields(Wire& wire) {
        wire(npc_id, layer_id, item_model_id);
        // The flag takes two bytes here, where the chat line's flag takes one.
        wire.as<std::int16_t>(isAdvancedComposite);
        wire.paddedList<std::int16_t>(item_ids, MAX_COMPOSITE_ITEM_COUNT);
    }
};

struct Packet_C2S_EquipCompositeProb {
    static constexpr MessageType MESSAGE = C2S_EQUIP_COMPOSITE_PROB;
    std::int32_t npc_id{};
    std::int16_t layer_id{};
    std::int32_t item_model_id{};
    std::vector<std::int64_t> item_ids;

    // Matches the composite request except for the missing advanced flag, so the item list follows
    // the model id directly. A body written for one cannot be read as the other.
    void fields(Wire& wire) {
        wire(npc_id, layer_id, item_model_id);
        wire.paddedList<std::uint16_t>(item_ids, MAX_COMPOSITE_ITEM_COUNT);
    }
};

/// Rerolls the extra attributes.
struct Packet_C2S_ReplaceEquipAttr {
    static constexpr MessageType MESSAGE = C2S_REPLACE_EQUIP_ATTR;
    std::int64_t item_id{};
    /// Bit k locks the attribute of type k.
    std::int32_t attrs{};

    // Locking types 0 and 3 sends 1 + 8 = 9; a mask of 0 locks nothing.
    void fields(Wire& wire) { wire(item_id, attrs); }
};

struct Packet_C2S_SaveEquipAttr {
    static constexpr MessageType MESSAGE = C2S_SAVE_EQUIP_ATTR;
    std::int64_t item_id{};

    void fields(Wire& wire) { wire(item_id); }
};

}  // namespace ink
