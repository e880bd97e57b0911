/*
 * Declares what the client can ask of its bag, from cells and selling to wearing, opening and
 * using items. Most of the packets name one stack by a 64-bit item id, often with a count, and
 * fields passes them to the Wire in layout order. Many have identical payloads and differ only in
 * MESSAGE, so the number, not the content, tells the receiver which kind of item is being used.
 * The width of the count varies between them and belongs to the layout.
 */
#pragma once

#include "game/protocol/protocol_base.h"

// The requests of the bag: cells, selling, wearing and using.
namespace ink {

// Starts at offset 1 because offset 0 of the same segment is C2S_GET_ALL_ITEM in
// protocol_c2s_item_list.h.
inline constexpr MessageType C2S_BUY_POS = C2S_EQUIPMENT_SEGMENT + 1;
inline constexpr MessageType C2S_GET_EQUIP_INFO = C2S_EQUIPMENT_SEGMENT + 2;
inline constexpr MessageType C2S_SELL_EQUIP = C2S_EQUIPMENT_SEGMENT + 3;
inline constexpr MessageType C2S_BUY_EQUIP = C2S_EQUIPMENT_SEGMENT + 4;
inline constexpr MessageType C2S_EQUIP_HERO_NTF = C2S_EQUIPMENT_SEGMENT + 5;
inline constexpr MessageType C2S_TAKEOFF_HERO_NTF = C2S_EQUIPMENT_SEGMENT + 6;
inline constexpr MessageType C2S_PICK_UP_EQUIP = C2S_EQUIPMENT_SEGMENT + 7;
// The offsets jump from 7 to 12 here and skip others further down. Give new messages an offset of
// their own and leave the present ones alone, since both ends must agree on the numbers.
inline constexpr MessageType C2S_USE_ITEM = C2S_EQUIPMENT_SEGMENT + 12;
inline constexpr MessageType C2S_OPEN_ITEM = C2S_EQUIPMENT_SEGMENT + 13;
inline constexpr MessageType C2S_OPEN_CHEST_ITEM = C2S_EQUIPMENT_SEGMENT + 14;
inline constexpr MessageType C2S_ITEM_EXCHANGE = C2S_EQUIPMENT_SEGMENT + 15;
inline constexpr MessageType C2S_OPEN_INVITE_HERO_ITEM = C2S_EQUIPMENT_SEGMENT + 17;
inline constexpr MessageType C2S_USE_PET_ITEM = C2S_EQUIPMENT_SEGMENT + 20;
inline constexpr MessageType C2S_USE_PET_SUIT_ITEM = C2S_EQUIPMENT_SEGMENT + 21;
inline constexpr MessageType C2S_USE_ADD_TOWER_ATK_ITEM = C2S_EQUIPMENT_SEGMENT + 22;
inline constexpr MessageType C2S_EQUIP_SWAP_HERO_ITEM = C2S_EQUIPMENT_SEGMENT + 23;
inline constexpr MessageType C2S_USE_ADD_STONE_ITEM = C2S_EQUIPMENT_SEGMENT + 26;
inline constexpr MessageType C2S_USE_ADD_CRYSTAL_ITEM = C2S_EQUIPMENT_SEGMENT + 27;
inline constexpr MessageType C2S_USE_FASHION_ITEM = C2S_EQUIPMENT_SEGMENT + 28;
inline constexpr MessageType C2S_USE_XISUIDAN_ITEM = C2S_EQUIPMENT_SEGMENT + 29;
inline constexpr MessageType C2S_USE_ZHUGUO_ITEM = C2S_EQUIPMENT_SEGMENT + 30;
inline constexpr MessageType C2S_USE_GODWEAPON_ITEM = C2S_EQUIPMENT_SEGMENT + 31;
inline constexpr MessageType C2S_OPEN_DAILYTASK_ITEM = C2S_EQUIPMENT_SEGMENT + 32;

/// Buys one bag cell.
struct Packet_C2S_BuyPos {
    static constexpr MessageType MESSAGE = C2S_BUY_POS;
};

struct Packet_C2S_SellEquip {
    static constexpr MessageType MESSAGE = C2S_SELL_EQUIP;
    std::int64_t equip_id{};
    // Thirty-two bits here and in the general use and open requests, but sixteen in some of the
    // item-specific ones. Copying a packet as a template can therefore bring the wrong width
    // along.
    std::int32_t count{};

    void fields(Wire& wire) { wire(equip_id, count); }
};

// Puts an item on a hero and, with the same message, names the one that comes off, so a swap needs
// no separate Packet_C2S_TakeOffHeroNtf.
struct Packet_C2S_EquipHeroNtf {
    static constexpr MessageType MESSAGE = C2S_EQUIP_HERO_NTF;
    std::int32_t hero_id{};
    // Goes before the old item on the wire. Both ids have the same type, so the compiler does not
    // notice if they are exchanged.
    std::int64_t new_equip_id{};
    /// The item that it replaces, or 0.
    std::int64_t old_equip_id{};

    void fields(Wire& wire) { wire(hero_id, new_equip_id, old_equip_id); }
};

// Names the item alone: the hero who wears it has to be found from the item.
struct Packet_C2S_TakeOffHeroNtf {
    static constexpr MessageType MESSAGE = C2S_TAKEOFF_HERO_NTF;
    std::int64_t equip_id{};

    void fields(Wire& wire) { wire(equip_id); }
};

/// Moves an item from the temporary package into the bag.
struct Packet_C2S_PickUpEquip {
    static constexpr MessageType MESSAGE = C2S_PICK_UP_EQUIP;
    std::int64_t equip_id{};

    void fields(Wire& wire) { wire(equip_id); }
};

// The general request for using an item. Others below do the same for particular kinds and leave
// out the hero, so hero_id has a place only here.
struct Packet_C2S_UseItem {
    static constexpr MessageType MESSAGE = C2S_USE_ITEM;
    std::int64_t item_id{};
    std::int32_t count{};
    /// Who gets the experience; 0 for an item that gives none.
    std::int32_t hero_id{};

    void fields(Wire& wire) { wire(item_id, count, hero_id); }
};

// Has the same layout as Packet_C2S_OpenChestItem, id then 32-bit count; they differ in their
// message number.
struct Packet_C2S_OpenItem {
    static constexpr MessageType MESSAGE = C2S_OPEN_ITEM;
    std::int64_t item_id{};
    std::int32_t count{};

    void fields(Wire& wire) { wire(item_id, count); }
};

/// Has no reply of its own.
struct Packet_C2S_OpenChestItem {
    static constexpr MessageType MESSAGE = C2S_OPEN_CHEST_ITEM;
    std::int64_t item_id{};
    std::int32_t count{};

    void fields(Wire& wire) { wire(item_id, count); }
};

struct Packet_C2S_ItemExchange {
    static constexpr MessageType MESSAGE = C2S_ITEM_EXCHANGE;
    std::int64_t item_id{};
    /// The pieces given.
    std::int16_t ex_count{};

    void fields(Wire& wire) { wire(item_id, ex_count); }
};

// Has no count, so one message opens one item of the stack.
struct Packet_C2S_OpenInviteHeroItem {
    static constexpr MessageType MESSAGE = C2S_OPEN_INVITE_HERO_ITEM;
    std::int64_t item_id{};

    void fields(Wire& wire) { wire(item_id); }
};

// This and the pet suit request below have the same single id, so only the message number tells a
// pet item from a suit item.
struct Packet_C2S_UsePetItem {
    static constexpr MessageType MESSAGE = C2S_USE_PET_ITEM;
    std::int64_t item_id{};

    void fields(Wire& wire) { wire(item_id); }
};

struct Packet_C2S_UsePetSuitItem {
    static constexpr MessageType MESSAGE = C2S_USE_PET_SUIT_ITEM;
    std::int64_t item_id{};

    void fields(Wire& wire) { wire(item_id); }
};

struct Packet_C2S_UseAddTowerAtkItem {
    static constexpr MessageType MESSAGE = C2S_USE_ADD_TOWER_ATK_ITEM;
    std::int64_t item_id{};
    // Sixteen bits, as in the stone and crystal requests below, not the 32 of Packet_C2S_UseItem.
    // Widening it would lengthen the message by two bytes.
    std::int16_t count{};

    void fields(Wire& wire) { wire(item_id, count); }
};

/// Two heroes exchange all that they wear.
struct Packet_c2s_SwapHeroItem {
    static constexpr MessageType MESSAGE = C2S_EQUIP_SWAP_HERO_ITEM;
    // These are 32-bit hero ids, not the 64-bit item ids used elsewhere here. No items are listed,
    // since everything worn changes hands.
    std::int32_t swaperID{}, swapedID{};

    void fields(Wire& wire) { wire(swaperID, swapedID); }
};

// Identical in layout to the crystal request that follows. Choosing the wrong type compiles and
// sends a well-formed message for the other kind of item.
struct Packet_C2S_UseAddStoneItem {
    static constexpr MessageType MESSAGE = C2S_USE_ADD_STONE_ITEM;
    std::int64_t item_id{};
    std::int16_t count{};

    void fields(Wire& wire) { wire(item_id, count); }
};

struct Packet_C2S_UseAddCrystalItem {
    static constexpr MessageType MESSAGE = C2S_USE_ADD_CRYSTAL_ITEM;
    std::int64_t item_id{};
    std::int16_t count{};

    void fields(Wire& wire) { wire(item_id, count); }
};

// Sends no count and no hero, just the stack.
struct Packet_C2S_UseFashionItem {
    static constexpr MessageType MESSAGE = C2S_USE_FASHION_ITEM;
    std::int64_t item_id{};

    void fields(Wire& wire) { wire(item_id); }
};

// Takes a 32-bit count, as does the next type, where the stone and crystal requests take 16 bits.
struct Packet_C2S_UseXisuidanItem {
    static constexpr MessageType MESSAGE = C2S_USE_XISUIDAN_ITEM;
    std::int64_t item_id{};
    std::int32_t count{};

    void fields(Wire& wire) { wire(item_id, count); }
};

struct Packet_C2S_UseZhuguoItem {
    static constexpr MessageType MESSAGE = C2S_USE_ZHUGUO_ITEM;
    std::int64_t item_id{};
    std::int32_t count{};

    void fields(Wire& wire) { wire(item_id, count); }
};

// One item per message, as there is no count to send.
struct Packet_C2S_UseGodWeaponItem {
    static constexpr MessageType MESSAGE = C2S_USE_GODWEAPON_ITEM;
    std::int64_t item_id{};

    void fields(Wire& wire) { wire(item_id); }
};

// Sends no item id, unlike the other use requests, so the message number itself has to identify
// the kind of item.
struct Packet_C2S_UseDailyTaskItem {
    static constexpr MessageType MESSAGE = C2S_OPEN_DAILYTASK_ITEM;
    // Starts at 1 where the other counts start at 0, so a packet sent as constructed already asks
    // for one item.
    std::int32_t count = 1;

    void fields(Wire& wire) { wire(count); }
};

}  // namespace ink
