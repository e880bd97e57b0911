/*
 * Lays out the server's replies about equipment, each struct tied to its message number by
 * MESSAGE. A reply's fields method hands its members to a Wire one after another, and that
 * sequence, not the order of declaration, is the message layout, so reordering the arguments
 * changes the protocol. Two replies, the whole-body one and the attribute replacement, stop early
 * on a refusal; the others pass every field whatever the result says.
 */
#pragma once

#include "game/protocol/ItemRecords.h"
#include "game/protocol/ItemResults.h"
#include "game/protocol/protocol_c2s_equipment.h"

// The replies to the requests that improve equipment.
namespace ink {

inline constexpr MessageType S2C_STRENGTHEN_EQUIP_RESULT = S2C_EQUIPMENT_SEGMENT + 8;
inline constexpr MessageType S2C_GET_FOUND_EQUIP_RESULT = S2C_EQUIPMENT_SEGMENT + 9;
inline constexpr MessageType S2C_DEMOTION_EQUIP_RESULT = S2C_EQUIPMENT_SEGMENT + 10;
inline constexpr MessageType S2C_WHOLE_BODY_STRENGTHEN_EQUIP_RESULT = S2C_EQUIPMENT_SEGMENT + 19;
inline constexpr MessageType S2C_EQUIP_COMPOSITE_RESULT = S2C_EQUIPMENT_SEGMENT + 21;
inline constexpr MessageType S2C_EQUIP_COMPOSITE_PROB_RESULT = S2C_EQUIPMENT_SEGMENT + 22;
inline constexpr MessageType S2C_REPLACE_EQUIP_ATTR_RESULT = S2C_EQUIPMENT_SEGMENT + 27;
inline constexpr MessageType S2C_SAVE_EQUIP_ATTR_RESULT = S2C_EQUIPMENT_SEGMENT + 28;

// Passed as the limit on the attribute list in Packet_S2C_ReplaceEquipAttrResult.
inline constexpr int MAX_EQUIP_REFRESH_COUNT = 8;

struct Packet_S2C_StrengthenEquipResult {
    static constexpr MessageType MESSAGE = S2C_STRENGTHEN_EQUIP_RESULT;
    std::int64_t equip_id{};
    ItemResult result{};
    std::int16_t dst_level{};
    /// What was spent.
    std::int32_t money{};
    std::int32_t cd_id{};
    std::int8_t state{};
    std::int32_t cd_time{};
    StrengthenAids item_ids{};

    void fields(Wire& wire) { wire(equip_id, result, dst_level, money, cd_id, state, cd_time, item_ids); }
};

// Carries no result code, so nothing in the message itself marks a refusal.
struct Packet_S2C_GetFoundEquipResult {
    static constexpr MessageType MESSAGE = S2C_GET_FOUND_EQUIP_RESULT;
    std::int64_t equip_id{};
    std::int16_t item_lvl{};
    std::int8_t quality_type{};
    AttrList attach_attr;
    std::int32_t foundry_exp{}, cd_id{};
    std::int8_t state{};
    std::int32_t cd_time{}, timing{};

    void fields(Wire& wire) {
        wire(equip_id, item_lvl, quality_type);
        // The attributes sit between quality_type and foundry_exp in the message and go through
        // their own helper, which is why the plain fields are split over two calls.
        EquipAttr(wire, attach_attr);
        wire(foundry_exp, cd_id, state, cd_time, timing);
    }
};

struct Packet_S2C_DemotionEquipResult {
    static constexpr MessageType MESSAGE = S2C_DEMOTION_EQUIP_RESULT;
    std::int64_t equip_id{};
    ItemResult result{};
    /// What is returned.
    std::int32_t money{};

    void fields(Wire& wire) { wire(equip_id, result, money); }
};

struct StrengthenedItem {
    std::int64_t item_id{};
    std::int32_t level{};

    void fields(Wire& wire) { wire(item_id, level); }
};

struct Packet_S2C_WholeBodyStrengthenEquipResult {
    static constexpr MessageType MESSAGE = S2C_WHOLE_BODY_STRENGTHEN_EQUIP_RESULT;
    std::int32_t hero_id{};
    ItemResult result{};
    /// The role's new total.
    double money{};
    std::vector<StrengthenedItem> items;

    void fields(Wire& wire) {
        wire(hero_id, result);
        // The test has to come after result has gone through the wire, since a freshly made packet
        // holds only the zero value before that. On a refusal money stays 0 and items stays empty
        // in such a packet, so neither may be taken as the new state.
        if (result != ItemResult::RESULT_OK) return;
        wire(money);
        wire.list<std::int8_t>(items);
    }
};

struct Packet_S2C_EquipCompositeResult {
    static constexpr MessageType MESSAGE = S2C_EQUIP_COMPOSITE_RESULT;
    ItemResult result{};
    std::int64_t new_item_id{};
    std::int32_t ret_money{};

    void fields(Wire& wire) { wire(result, new_item_id, ret_money); }
};

struct Packet_S2C_EquipCompositeProbResult {
    static constexpr MessageType MESSAGE = S2C_EQUIP_COMPOSITE_PROB_RESULT;
    ItemResult result{};
    std::int8_t quality_type{};
    std::int32_t prob{}, advanced_composite_need_gold{};

    void fields(Wire& wire) { wire(result, quality_type, prob, advanced_composite_need_gold); }
};

struct Packet_S2C_ReplaceEquipAttrResult {
    static constexpr MessageType MESSAGE = S2C_REPLACE_EQUIP_ATTR_RESULT;
    // The two attribute replies use EquipResult, not the ItemResult of the others, so success is
    // RET_EQUIP_OK here.
    EquipResult result{};
    AttrList attr;

    void fields(Wire& wire) {
        wire(result);
        // A refusal ends the message after the result, leaving attr untouched.
        if (result != EquipResult::RET_EQUIP_OK) return;
        wire.lastList<std::int8_t>(attr, MAX_EQUIP_REFRESH_COUNT, [&wire](AttrEntry& entry) {
            // The type travels as a single byte, whatever width AttrEntry gives it, while val goes
            // in its own type.
            wire.as<std::int8_t>(entry.type);
            wire(entry.val);
        });
    }
};

struct Packet_S2C_SaveEquipAttrResult {
    static constexpr MessageType MESSAGE = S2C_SAVE_EQUIP_ATTR_RESULT;
    EquipResult result{};

    void fields(Wire& wire) { wire(result); }
};

}  // namespace ink
