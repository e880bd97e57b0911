#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_GET_MERCHANT_ITEMS = C2S_MERCHANT_SEGMENT + 0;
inline constexpr MessageType C2S_MERCHANT_BUY_ITEM = C2S_MERCHANT_SEGMENT + 1;
inline constexpr MessageType C2S_IS_MERCHANT_EXIST = C2S_MERCHANT_SEGMENT + 2;
inline constexpr MessageType C2S_GET_MERCHANT_EXIST_TIME = C2S_MERCHANT_SEGMENT + 3;
inline constexpr MessageType C2S_GET_SELLER_INFO = C2S_MERCHANT_SEGMENT + 20;
inline constexpr MessageType C2S_SELLER_BUY_ITEM = C2S_MERCHANT_SEGMENT + 21;
inline constexpr MessageType C2S_MARKET_BUT_ITEM = C2S_MERCHANT_SEGMENT + 22;
inline constexpr MessageType C2S_MARKET_BUT_ITEM_1_2_7 = C2S_MERCHANT_SEGMENT + 23;

struct Packet_C2S_GetMerchantItems {
    static constexpr MessageType MESSAGE = C2S_GET_MERCHANT_ITEMS;
};

struct Packet_C2S_MerchantBuyItem {
    static constexpr MessageType MESSAGE = C2S_MERCHANT_BUY_ITEM;
    /// From 0 to 7.
    std::int16_t pos_id{};
    /// 1 while the purchase cool-down runs.
    std::int8_t buy_in_cd{};

    void fields(Wire& wire) { wire(pos_id, buy_in_cd); }
};

struct Packet_C2S_IsMerchantExist {
    static constexpr MessageType MESSAGE = C2S_IS_MERCHANT_EXIST;
};

struct Packet_C2S_GetMerchantExistTime {
    static constexpr MessageType MESSAGE = C2S_GET_MERCHANT_EXIST_TIME;
};

struct Packet_C2S_GetSellerInfo {
    static constexpr MessageType MESSAGE = C2S_GET_SELLER_INFO;
    std::int32_t npc_id{};

    void fields(Wire& wire) { wire(npc_id); }
};

struct Packet_C2S_SellerBuyItem {
    static constexpr MessageType MESSAGE = C2S_SELLER_BUY_ITEM;
    std::int32_t npc_id{};
    /// The good's id in the seller's table.
    std::int16_t id{};
    std::int16_t count{};

    void fields(Wire& wire) { wire(npc_id, id, count); }
};

/// The mall's older purchase, without the tab, which nothing sends.
struct Packet_C2S_MarketBuyItem {
    static constexpr MessageType MESSAGE = C2S_MARKET_BUT_ITEM;
    std::int32_t index{};
    std::int32_t count{};

    void fields(Wire& wire) { wire(index, count); }
};

/// A mall purchase: the tab (1 gold, 2 the second currency) and the good's position in it, from 0.
struct Packet_C2S_MarketBuyItem_1_2_7 {
    static constexpr MessageType MESSAGE = C2S_MARKET_BUT_ITEM_1_2_7;
    std::int8_t type{};
    std::int32_t index{};
    std::int32_t count{};

    void fields(Wire& wire) { wire(type, index, count); }
};

}  // namespace ink
