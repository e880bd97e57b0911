#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/protocol/protocol_c2s_item.h"
#include "game/state/PendingRequest.h"
#include "game/state/Store.h"
#include "game/tables/xml_items.h"

namespace ink {

/// The item of the bag that pays for one more cell.
inline constexpr int BAG_CELL_ITEM = 401030;

struct CellPurchase {
    bool isCostBagItem{};
    double costMoney{};
};

/// A use as it was sent.
struct ItemUse {
    std::int64_t itemId{};
    int modelId{};
    int count = 1;
    /// The hero that was selected.
    int heroId{};
    /// Whether the reply tells of the gain in a tip; a screen that shows the new count itself leaves it out.
    bool tipsGain = true;

    const ItemConfig& model() const { return g_items.at(modelId); }
};

/// The bag's requests that wait for their replies, one of each kind.
struct BagRequests {
    PendingRequest<CellPurchase> purchase;
    PendingRequest<Packet_C2S_SellEquip> sale;
    PendingRequest<Packet_C2S_EquipHeroNtf> wearing;
    PendingRequest<Packet_C2S_TakeOffHeroNtf> takingOff;
    PendingRequest<Packet_c2s_SwapHeroItem> swap;

    PendingRequest<ItemUse>& use(ItemType kind) {
        // Both kinds of boxes are answered by the same reply.
        return uses[kind == ItemType::FixedBox ? ItemType::RandomBox : kind];
    }

private:
    std::map<ItemType, PendingRequest<ItemUse>> uses;
};

inline auto& bagRequests = roleStore<BagRequests>();

}  // namespace ink
