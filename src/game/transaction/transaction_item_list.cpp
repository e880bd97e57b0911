/*
 * Merges each arriving page of the item list into the shared store and signals after every page,
 * not just the last.
 */
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_item_list.h"
#include "game/state/ItemStore.h"
#include "platform/base/Clock.h"

namespace ink {
namespace {

// Stamps a copy, since the packet is const; permanent items get 0, others the arrival time.
void transaction_GetAllItemResult(const Packet_S2C_GetAllItemResult& page) {
    std::vector<ItemInstance> items = page.items;
    for (ItemInstance& item : items) item.timeStamp = item.isPermanent() ? 0 : Clock::seconds();
    mergePage(allEquipments, page.header, items);
    itemsChanged.emit();
}

const Handlers handlers{transaction_GetAllItemResult};

}  // namespace

}  // namespace ink
