#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/ChatMessage.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_GET_MERCHANT_ITEMS_RESULT = S2C_MERCHANT_SEGMENT + 0;
inline constexpr MessageType S2C_MERCHANT_EXIST_RESULT = S2C_MERCHANT_SEGMENT + 1;
inline constexpr MessageType S2C_MERCHANT_BUY_ITEM_RESULT = S2C_MERCHANT_SEGMENT + 2;
inline constexpr MessageType S2C_MERCHANT_UPDATE_NTF = S2C_MERCHANT_SEGMENT + 3;
inline constexpr MessageType S2C_MERCHANT_BUY_ITEM_NTF = S2C_MERCHANT_SEGMENT + 4;
inline constexpr MessageType S2C_MERCHANT_APPEAR_NTF = S2C_MERCHANT_SEGMENT + 5;
inline constexpr MessageType S2C_GET_MERCHANT_EXIST_TIME_RESULT = S2C_MERCHANT_SEGMENT + 6;
inline constexpr MessageType S2C_MERCHANT_DISAPPEAR_NTF = S2C_MERCHANT_SEGMENT + 7;
inline constexpr MessageType S2C_GET_SELLER_INFO_RESULT = S2C_MERCHANT_SEGMENT + 20;
inline constexpr MessageType S2C_SELLER_BUY_RESULT = S2C_MERCHANT_SEGMENT + 21;
inline constexpr MessageType S2C_SELLER_ITEMS_UPDATE_NTF = S2C_MERCHANT_SEGMENT + 22;
inline constexpr MessageType S2C_SELLER_INFO_ALTER = S2C_MERCHANT_SEGMENT + 23;
inline constexpr MessageType S2C_MAKET_BUY_RESULT = S2C_MERCHANT_SEGMENT + 24;

inline constexpr std::size_t MAX_SELLER_ITEM_COUNT = 100;
inline constexpr std::size_t MAX_SELLER_NPC_COUNT = 10;

// Each of the three shops numbers its purchase outcomes its own way.
enum class MerchantBuyResult : std::int8_t { Failed = 0, Bought = 1, SoldOut = 2 };
enum class SellerBuyResult : std::int8_t { Bought = 0, Failed = 1, SoldOut = 2 };
enum class MarketBuyResult : std::int8_t { Bought = 0 };

/// A good of the travelling merchant. A `quantity` of -1 is unlimited, 0 sold out.
struct MerchantGood {
    /// The server's own id, which the client has no use for.
    std::int16_t id{};
    std::int32_t item_id{};
    std::int32_t gold{};
    std::int16_t quality{};
    std::int16_t quantity{};
    AttrList attach_attr;

    void fields(Wire& wire) {
        wire(id, item_id, gold, quality, quantity);
        // A good holds no more than ten pairs, whatever its count says: the next good follows the tenth.
        wire.rows(attach_attr, std::min(wire.count<std::int16_t>(attach_attr), std::size_t{EQUIP_MAX_ATTR_COUNT}));
    }
};

/// The merchant's eight goods, by their positions 0 to 7.
struct Packet_S2C_GetMerchantItemsResult {
    static constexpr MessageType MESSAGE = S2C_GET_MERCHANT_ITEMS_RESULT;
    /// The server's surcharge in the cool-down; the one shown comes from the rules.
    std::int16_t cd_gold{};
    std::array<MerchantGood, MAX_MCITEM_COUNT> item_list{};

    void fields(Wire& wire) { wire(cd_gold, item_list); }
};

struct Packet_S2C_MerchantExistResult {
    static constexpr MessageType MESSAGE = S2C_MERCHANT_EXIST_RESULT;
    std::int32_t scene_id{}, rest_time{};

    void fields(Wire& wire) { wire(scene_id, rest_time); }
};

/// The cool-down that a purchase starts.
struct MerchantCooldown {
    std::int32_t cd_id{};
    std::int8_t cd_status{};
    std::int32_t cd_time{};

    void fields(Wire& wire) { wire(cd_id, cd_status, cd_time); }
};

struct Packet_S2C_GetMerchantBuyItemResult {
    static constexpr MessageType MESSAGE = S2C_MERCHANT_BUY_ITEM_RESULT;
    MerchantBuyResult result{};
    /// The player's totals after the request, whatever the result.
    double money{}, gold{};
    std::optional<MerchantCooldown> cooldown;

    void fields(Wire& wire) {
        wire(result, money, gold);
        wire.when(result == MerchantBuyResult::Bought, cooldown);
    }
};

struct Packet_S2C_GetMerchantUpdateNtf {
    static constexpr MessageType MESSAGE = S2C_MERCHANT_UPDATE_NTF;
    /// From 0.
    std::int16_t pos{};
    std::int16_t item_count{};

    void fields(Wire& wire) { wire(pos, item_count); }
};

/// Someone bought from the merchant: a line for the chat.
struct Packet_S2C_MerchantBuyItemNtf {
    static constexpr MessageType MESSAGE = S2C_MERCHANT_BUY_ITEM_NTF;
    ChatChannel channel_id{};
    std::string name;
    std::int32_t model_id{};
    std::int16_t quality{};
    AttrList attrs;

    void fields(Wire& wire) {
        wire(channel_id);
        wire.text<std::int8_t>(name);
        wire(model_id, quality);
        EquipAttr(wire, attrs);
    }
};

struct Packet_S2C_MerchantAppearNtf {
    static constexpr MessageType MESSAGE = S2C_MERCHANT_APPEAR_NTF;
    /// Not used.
    std::int8_t channel_id{};
    std::int32_t scene_id{}, rest_time{};

    void fields(Wire& wire) { wire(channel_id, scene_id, rest_time); }
};

struct Packet_S2C_GetMerchantExistTimeResult {
    static constexpr MessageType MESSAGE = S2C_GET_MERCHANT_EXIST_TIME_RESULT;
    std::int32_t rest_time{};

    void fields(Wire& wire) { wire(rest_time); }
};

struct Packet_S2C_MerchantDisappearNtf {
    static constexpr MessageType MESSAGE = S2C_MERCHANT_DISAPPEAR_NTF;
};

/// A good of the city seller, on sale from `start_time` (0: always) to `end_time` at `discount` percent of its price.
struct SellerOffer {
    /// The good's id in the seller's table.
    std::int16_t id{};
    std::int32_t rest_count{};
    std::int32_t start_time{}, end_time{};
    std::int16_t discount{};

    void fields(Wire& wire) { wire(id, rest_count, start_time, end_time, discount); }
};

struct Packet_S2C_GetSellerInfoResult {
    static constexpr MessageType MESSAGE = S2C_GET_SELLER_INFO_RESULT;
    std::int32_t npc_id{};
    /// The first hundred that the server announces; the list ends the message, so no more are read.
    std::vector<SellerOffer> items;

    void fields(Wire& wire) {
        wire(npc_id);
        wire.lastList<std::int16_t>(items, MAX_SELLER_ITEM_COUNT);
    }
};

struct Packet_S2C_SellerBuyResult {
    static constexpr MessageType MESSAGE = S2C_SELLER_BUY_RESULT;
    SellerBuyResult result{};
    /// The player's totals after the request, whatever the result.
    double money{}, gold{};

    void fields(Wire& wire) { wire(result, money, gold); }
};

/// Read and dropped.
struct Packet_S2C_SellerItemsUpdateNtf {
    static constexpr MessageType MESSAGE = S2C_SELLER_ITEMS_UPDATE_NTF;
    std::int32_t npc_id{};
    std::int16_t pos{}, item_count{};

    void fields(Wire& wire) { wire(npc_id, pos, item_count); }
};

/// Read and dropped. Ten ids follow the count whatever it says.
struct Packet_S2C_SellerInfoAlter {
    static constexpr MessageType MESSAGE = S2C_SELLER_INFO_ALTER;
    std::vector<std::int32_t> npc_ids;

    void fields(Wire& wire) { wire.paddedList<std::int8_t>(npc_ids, MAX_SELLER_NPC_COUNT); }
};

struct Packet_S2C_MaketBuyResult {
    static constexpr MessageType MESSAGE = S2C_MAKET_BUY_RESULT;
    MarketBuyResult result{};
    /// Only with a failure.
    std::optional<std::int8_t> failedReason;

    void fields(Wire& wire) {
        wire(result);
        wire.when(result != MarketBuyResult::Bought, failedReason);
    }
};

}  // namespace ink
