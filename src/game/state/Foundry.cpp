/*
 * Lists what the foundry accepts, fills and checks the three slots of a bench, and sends the
 * recast. The slots hold item ids, not items, so each use looks the item up again and copes with
 * one that has gone. isStone and isWhiteEquipment decide what belongs, for the list and the slots
 * alike. Stone values and the shop's level feed odds(), without which foundryEquip sends nothing.
 */
#include "game/state/Foundry.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "game/protocol/Dispatch.h"
#include "game/state/EstateStore.h"
#include "game/state/ItemStore.h"
#include "game/tables/xml_items.h"

namespace ink {

namespace {

bool isStone(const ItemInstance& item) {
    const ItemConfig* model = g_items.find(item.model_id);
    return item.isPermanent() && model && model->itemType == ItemType::Crystal;
}

bool isWhiteEquipment(const ItemInstance& item) {
    const ItemConfig* model = g_items.find(item.model_id);
    return item.isPermanent() && model && model->isEquipment() && item.qnt_type == 0;
}

int foundValueOf(std::int64_t stoneId) {
    const ItemConfig* model = g_items.find(getItemModelId(stoneId));
    return model ? model->foundValue.value_or(0) : 0;
}

}  // namespace

std::vector<FoundryEntry> sortFoundryEquipsAndStones() {
    std::vector<FoundryEntry> entries;
    for (const auto belongs : {isStone, isWhiteEquipment}) {
        for (const ItemInstance& item : allEquipments) {
            if (!belongs(item)) continue;
            const int limit = g_items.at(item.model_id).stackLimit;
            // A stack of 25 with a limit of 10 gives entries of 10, 10 and 5. The limit must be
            // above 0, or the loop would not end.
            for (int left = item.count; left > 0; left -= limit) entries.push_back({item.id, std::min(left, limit)});
        }
    }
    return entries;
}

std::string foundryCountText(const FoundryEntry& entry) {
    const ItemInstance* item = findOwnedItem(entry.itemId);
    const ItemConfig* model = item ? g_items.find(item->model_id) : nullptr;
    if (!model) return "";
    // A stack over its limit fills several icons, and each tells its own count, even at a limit of 1.
    const bool isSplit = item->count > model->stackLimit;
    if (isSplit) return std::to_string(entry.count);
    if (model->stackLimit == 1) return "";
    return model->compositeID != 0 ? fmt::format("{}/{}", entry.count, model->stackLimit) : std::to_string(entry.count);
}

bool FoundryBench::placeFoundryItem(std::int64_t itemId) {
    const ItemInstance* item = findOwnedItem(itemId);
    // Counts the slots that already hold this id. A stack of 2 may fill both stone slots, while a
    // single stone already placed is refused.
    const auto placed = std::ranges::count(std::array{equip_id, first_stone_id, second_stone_id}, itemId);
    if (!item || placed >= item->count) return false;

    if (isWhiteEquipment(*item)) {
        // New equipment replaces what lay in the slot.
        equip_id = itemId;
        return true;
    }
    if (!isStone(*item)) return false;
    (first_stone_id == EMPTY ? first_stone_id : second_stone_id) = itemId;
    return true;
}

void FoundryBench::takeOutFoundryItems(std::int64_t itemId) {
    // The second stone slot comes before the first, so when one stack fills both, the first stone
    // stays. Only one slot is emptied per call.
    for (std::int64_t* slot : {&equip_id, &second_stone_id, &first_stone_id}) {
        if (*slot != itemId) continue;
        *slot = EMPTY;
        return;
    }
}

void FoundryBench::dropWhatNoLongerFits() {
    // In the order of taking out, so that of a stack now too small for both stone slots, the first keeps its stone.
    using Fits = bool (*)(const ItemInstance&);
    for (const auto& [slot, fits] : {std::pair<std::int64_t*, Fits>{&equip_id, isWhiteEquipment},
                                     std::pair<std::int64_t*, Fits>{&second_stone_id, isStone},
                                     std::pair<std::int64_t*, Fits>{&first_stone_id, isStone}}) {
        if (*slot == EMPTY) continue;
        // The slot is emptied before the count, so others leaves out the slot itself. With one
        // stone left of a stack in both slots, the second slot finds 1 other and stays empty; the
        // first then finds 0 and gets its stone back.
        const std::int64_t itemId = std::exchange(*slot, EMPTY);
        const ItemInstance* item = findOwnedItem(itemId);
        const auto others = std::ranges::count(std::array{equip_id, first_stone_id, second_stone_id}, itemId);
        if (item && fits(*item) && others < item->count) *slot = itemId;
    }
}

int FoundryBench::getFoundryStoneValue() const {
    return foundValueOf(first_stone_id) + foundValueOf(second_stone_id);
}

std::optional<FoundingOdds> FoundryBench::odds() const {
    const ItemConfig* model = g_items.find(getItemModelId(equip_id));
    if (!model || getFoundryStoneValue() == 0) return std::nullopt;
    // The shop's level is added only after the zero test, so it cannot stand in for a missing
    // stone.
    return foundingOdds(model->useLevel, getFoundryStoneValue() + EstateInfo.foundryShop.level);
}

bool FoundryBench::foundryEquip() const {
    const Packet_C2S_FoundEquip request{first_stone_id, second_stone_id, equip_id};
    // odds() is tested first, because begin() records the recast as waiting, and one recorded but
    // never sent would hold up the next.
    if (!odds() || !pendingRecast.begin(request)) return false;
    send(request);
    return true;
}

}  // namespace ink
