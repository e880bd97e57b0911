/*
 * Declares the replies to item requests, each a struct tied by `MESSAGE` to a number counted from
 * `S2C_EQUIPMENT_SEGMENT`. `fields` hands the members to a `Wire` in the order in which they are
 * sent, so that order is the format and moving an argument changes it. Many replies are a lone
 * result code. Of the longer ones, the opening and exchange replies have their extra values only
 * after `RESULT_OK`, while the others have them for any result.
 */
#pragma once

#include "game/protocol/ItemResults.h"
#include "game/protocol/protocol_c2s_item.h"

// The replies to the bag's requests.
namespace ink {

// The offsets are not continuous. The item list has 1 and the item notices have 4 to 7, 16, 17 and
// 31 of the same segment, so a new number must be free in those headers too.
inline constexpr MessageType S2C_BUY_POS_RESULT = S2C_EQUIPMENT_SEGMENT + 3;
inline constexpr MessageType S2C_SELL_EQUIP_RESULT = S2C_EQUIPMENT_SEGMENT + 11;
inline constexpr MessageType S2C_EQUIP_HERO_RESULT = S2C_EQUIPMENT_SEGMENT + 12;
inline constexpr MessageType S2C_TAKEOFF_HERO_RESULT = S2C_EQUIPMENT_SEGMENT + 13;
inline constexpr MessageType S2C_USE_ITEM_RESULT = S2C_EQUIPMENT_SEGMENT + 14;
inline constexpr MessageType S2C_OPEN_ITEM_RESULT = S2C_EQUIPMENT_SEGMENT + 15;
inline constexpr MessageType S2C_ITEM_EXCHANGE_RESULT = S2C_EQUIPMENT_SEGMENT + 18;
inline constexpr MessageType S2C_OPEN_INVITE_HERO_ITEM_RESULT = S2C_EQUIPMENT_SEGMENT + 20;
inline constexpr MessageType S2C_USE_PET_ITEM_RESULT = S2C_EQUIPMENT_SEGMENT + 23;
inline constexpr MessageType S2C_USE_PET_SUIT_ITEM_RESULT = S2C_EQUIPMENT_SEGMENT + 24;
inline constexpr MessageType S2C_USE_ADD_TOWER_ATK_ITEM_RESULT = S2C_EQUIPMENT_SEGMENT + 25;
inline constexpr MessageType S2C_EQUIP_SWAP_HERO_ITEM = S2C_EQUIPMENT_SEGMENT + 26;
inline constexpr MessageType S2C_USE_ADD_STONE_ITEM_RESULT = S2C_EQUIPMENT_SEGMENT + 29;
inline constexpr MessageType S2C_USE_ADD_CRYSTAL_ITEM_RESULT = S2C_EQUIPMENT_SEGMENT + 30;
inline constexpr MessageType S2C_USE_FASHION_ITEM_RESULT = S2C_EQUIPMENT_SEGMENT + 32;
inline constexpr MessageType S2C_USE_XISUIDAN_ITEM_RESULT = S2C_EQUIPMENT_SEGMENT + 33;
inline constexpr MessageType S2C_USE_ZHUGUO_ITEM_RESULT = S2C_EQUIPMENT_SEGMENT + 34;
inline constexpr MessageType S2C_USE_GODWEAPON_ITEM_RESULT = S2C_EQUIPMENT_SEGMENT + 35;
inline constexpr MessageType S2C_OPEN_DAILYTASK_RESULT = S2C_EQUIPMENT_SEGMENT + 36;

struct Packet_S2C_BuyPosResult {
    static constexpr MessageType MESSAGE = S2C_BUY_POS_RESULT;
    ItemResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_SellEquipResult {
    static constexpr MessageType MESSAGE = S2C_SELL_EQUIP_RESULT;
    // Sent ahead of the result, so here the code is the third value and not the first as in the
    // other replies.
    std::int64_t equip_id{};
    std::int32_t count{};
    ItemResult result{};
    // Read for any result, so a refused sale still has these three values in the packet.
    std::int32_t money{}, xiuwei{}, ant{};

    void fields(Wire& wire) { wire(equip_id, count, result, money, xiuwei, ant); }
};

struct Packet_S2C_EquipHeroResult {
    static constexpr MessageType MESSAGE = S2C_EQUIP_HERO_RESULT;
    EquipResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_TakeOffHeroResult {
    static constexpr MessageType MESSAGE = S2C_TAKEOFF_HERO_RESULT;
    EquipResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_UseItemResult {
    static constexpr MessageType MESSAGE = S2C_USE_ITEM_RESULT;
    ItemResult result{};
    std::int64_t exp{};
    std::int32_t money{}, gold{};
    std::int16_t stamina{};
    std::int32_t ant{};

    // No branch on the result: all five values follow even a failure. Their widths differ, from 16
    // bits for `stamina` to 64 for `exp`, and the member types set them, so changing a type
    // changes the format.
    void fields(Wire& wire) { wire(result, exp, money, gold, stamina, ant); }
};

struct ObtainedItem {
    std::int32_t item_model_id{}, count{};

    void fields(Wire& wire) { wire(item_model_id, count); }
};

struct Packet_S2C_OpenItemResult {
    static constexpr MessageType MESSAGE = S2C_OPEN_ITEM_RESULT;
    ItemResult result{};
    std::vector<ObtainedItem> obtain_item;

    void fields(Wire& wire) {
        wire(result);
        // A failed opening ends after the code and leaves the list empty in a new packet. On
        // success a 16-bit count comes first: two kinds of item are sent as the count 2 and then
        // two pairs of model and count. No upper limit is passed here.
        if (result == ItemResult::RESULT_OK) wire.list<std::int16_t>(obtain_item);
    }
};

struct Packet_S2C_ItemExchangeResult {
    static constexpr MessageType MESSAGE = S2C_ITEM_EXCHANGE_RESULT;
    ItemResult result{};
    std::int32_t item_model_id{};
    std::int16_t count{};

    void fields(Wire& wire) {
        wire(result);
        // On failure nothing follows, so a new packet keeps model 0 and count 0; check the result
        // before using either.
        if (result == ItemResult::RESULT_OK) wire(item_model_id, count);
    }
};

struct Packet_S2C_OpenInviteHeroItemResult {
    static constexpr MessageType MESSAGE = S2C_OPEN_INVITE_HERO_ITEM_RESULT;
    ItemResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_UsePetItemResult {
    static constexpr MessageType MESSAGE = S2C_USE_PET_ITEM_RESULT;
    ItemResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_UsePetSuitItemResult {
    static constexpr MessageType MESSAGE = S2C_USE_PET_SUIT_ITEM_RESULT;
    ItemResult result{};
    std::int8_t suit_lvl{};

    void fields(Wire& wire) { wire(result, suit_lvl); }
};

struct Packet_S2C_UseAddTowerAtkItemResult {
    static constexpr MessageType MESSAGE = S2C_USE_ADD_TOWER_ATK_ITEM_RESULT;
    ItemResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_s2c_SwapHeroItem {
    static constexpr MessageType MESSAGE = S2C_EQUIP_SWAP_HERO_ITEM;
    // An `EquipResult`, as in the equip and take-off replies, where the replies around it have an
    // `ItemResult`.
    EquipResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_UseAddStoneItemResult {
    static constexpr MessageType MESSAGE = S2C_USE_ADD_STONE_ITEM_RESULT;
    ItemResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_UseAddCrystalItemResult {
    static constexpr MessageType MESSAGE = S2C_USE_ADD_CRYSTAL_ITEM_RESULT;
    ItemResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_UseFashionItemResult {
    static constexpr MessageType MESSAGE = S2C_USE_FASHION_ITEM_RESULT;
    ItemResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_UseXisuidanItemResult {
    static constexpr MessageType MESSAGE = S2C_USE_XISUIDAN_ITEM_RESULT;
    ItemResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_UseZhuguoItemResult {
    static constexpr MessageType MESSAGE = S2C_USE_ZHUGUO_ITEM_RESULT;
    ItemResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_UseGodWeaponItemResult {
    static constexpr MessageType MESSAGE = S2C_USE_GODWEAPON_ITEM_RESULT;
    ItemResult result{};

    void fields(Wire& wire) {
        wire(result);
        // Steps over 3 * 4 = 12 bytes for any result; the packet has no members for them. A field
        // added after this line would start at the right byte only because of the step.
        wire.skip(3 * sizeof(std::int32_t));  // exp, ret_itemid, count
    }
};

struct Packet_S2C_UseDailyTaskItemResult {
    static constexpr MessageType MESSAGE = S2C_OPEN_DAILYTASK_RESULT;
    ItemResult result{};
    std::int32_t left_count{};

    // `left_count` follows a failure as well.
    void fields(Wire& wire) { wire(result, left_count); }
};

}  // namespace ink
