#pragma once

#include "game/protocol/ItemRecords.h"
#include "game/protocol/ItemResults.h"

// What the server tells of items gained and used up, the player's own and those of others.
namespace ink {

inline constexpr MessageType S2C_GET_EQUIP_INFO_RESULT = S2C_EQUIPMENT_SEGMENT + 4;
inline constexpr MessageType S2C_BUY_EQUIP_RESULT = S2C_EQUIPMENT_SEGMENT + 5;
inline constexpr MessageType S2C_PICK_UP_EQUIP_RESULT = S2C_EQUIPMENT_SEGMENT + 6;
inline constexpr MessageType S2C_AUTO_COMPOSITE_NTF = S2C_EQUIPMENT_SEGMENT + 7;
inline constexpr MessageType S2C_ITEM_UPDATE = S2C_EQUIPMENT_SEGMENT + 16;
inline constexpr MessageType S2C_EQUIPMENT_BROADCAST = S2C_EQUIPMENT_SEGMENT + 17;
inline constexpr MessageType S2C_BROADCAST_OPEN_GOOD_THING = S2C_EQUIPMENT_SEGMENT + 31;

/// Sent by the server of its own accord. Nothing in it is read.
struct Packet_S2C_GetEquipInfoResult {
    static constexpr MessageType MESSAGE = S2C_GET_EQUIP_INFO_RESULT;

    void fields(Wire&) {}
};

/// Sent by the server of its own accord. Nothing in it is read.
struct Packet_S2C_ItemUpdate {
    static constexpr MessageType MESSAGE = S2C_ITEM_UPDATE;

    void fields(Wire&) {}
};

/// Changes whose new items are not announced.
struct Packet_S2C_BuyEquipResult {
    static constexpr MessageType MESSAGE = S2C_BUY_EQUIP_RESULT;
    ItemResult result{};
    ItemChangeList changes;

    void fields(Wire& wire) {
        wire(result);
        if (result == ItemResult::RESULT_OK) wire(changes);
    }
};

struct Packet_S2C_PickUpEquipResult {
    static constexpr MessageType MESSAGE = S2C_PICK_UP_EQUIP_RESULT;
    ItemResult res{};
    std::int64_t equip_id{};
    ItemChangeList changes;

    void fields(Wire& wire) {
        wire(res, equip_id);
        if (res == ItemResult::RESULT_OK) wire(changes);
    }
};

/// The way by which rewards reach the bag.
struct Packet_S2C_AutoCompositeNtf {
    static constexpr MessageType MESSAGE = S2C_AUTO_COMPOSITE_NTF;
    ItemChangeList changes;

    void fields(Wire& wire) { wire(changes); }
};

enum class EquipBroadcastKind : std::int8_t { EQUIP_BC_FOUND = 0, EQUIP_BC_COMPOSITE = 1 };

/// A player has made a fine piece of equipment.
struct Packet_S2C_EquipmentBroadcast {
    static constexpr MessageType MESSAGE = S2C_EQUIPMENT_BROADCAST;
    EquipBroadcastKind bc_type{};
    std::string charac_name;
    std::int32_t model_id{};
    std::int16_t quality{}, item_lvl{}, if_lvl{};
    AttrList attach_attr;
    std::int32_t innerForceRound{};

    void fields(Wire& wire) {
        wire(bc_type);
        wire.text(charac_name, MAX_ACCOUNT_NAME_LEN);
        wire(model_id, quality, item_lvl, if_lvl);
        EquipAttr(wire, attach_attr);
        wire(innerForceRound);
    }
};

struct GoodThing {
    enum class Kind : std::int32_t { Currency = 0, Item = 1, Scroll = 2 };

    Kind type{};
    std::int32_t id{};
    std::int64_t count{};
    std::int32_t quality{};

    void fields(Wire& wire) { wire(type, id, count, quality); }
};

/// A player has found something good in a box.
struct Packet_S2C_BroadcastOpenGoodThing {
    static constexpr MessageType MESSAGE = S2C_BROADCAST_OPEN_GOOD_THING;
    std::int32_t open_item_id{};
    std::string name;
    std::int16_t player_if_level{};
    std::vector<GoodThing> group;
    std::int32_t playerInnerForceRound{};

    void fields(Wire& wire) {
        wire(open_item_id);
        wire.text(name);
        wire(player_if_level);
        wire.list<std::int32_t>(group);
        wire(playerInnerForceRound);
    }
};

}  // namespace ink
