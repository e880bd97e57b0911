#pragma once

#include <array>
#include <vector>

#include "game/tables/xml_items.h"

namespace ink {

/// Slots 0 to 5 are the equipment types; the two decorations follow.
inline constexpr int EQUIP_SLOT_COUNT = 8;
inline constexpr int FIRST_DECORATION_SLOT = EARRING_EQUIP_TYPE;
inline constexpr int SECOND_DECORATION_SLOT = FIRST_DECORATION_SLOT + 1;

/// What a hero wears, pointing into `items`; null for an empty slot. Of several for one slot the last stays.
template <typename Item>
std::array<const Item*, EQUIP_SLOT_COUNT> wornBySlot(const std::vector<Item>& items, int heroId) {
    std::array<const Item*, EQUIP_SLOT_COUNT> worn{};
    for (const Item& item : items) {
        const ItemConfig* model = item.hero_id == heroId ? g_items.find(item.model_id) : nullptr;
        const int type = model ? model->equipType.value_or(-1) : -1;
        if (type < 0 || type > EARRING_EQUIP_TYPE) continue;
        worn[type == EARRING_EQUIP_TYPE && worn[FIRST_DECORATION_SLOT] ? SECOND_DECORATION_SLOT : type] = &item;
    }
    return worn;
}

/// Two heroes exchange what they wear. A slot stays as it is unless each is high enough for what the other has there.
template <typename Item, typename Hero>
void swapWornItems(std::vector<Item>& items, const Hero& one, const Hero& other) {
    const auto ones = wornBySlot(items, one.id);
    const auto others = wornBySlot(items, other.id);
    const auto suits = [](const Item* item, const Hero& hero) {
        return !item || hero.level >= g_items.at(item->model_id).useLevel;
    };
    for (int slot = 0; slot < EQUIP_SLOT_COUNT; ++slot) {
        if (!suits(ones[slot], other) || !suits(others[slot], one)) continue;
        if (ones[slot]) items[ones[slot] - items.data()].hero_id = other.id;
        if (others[slot]) items[others[slot] - items.data()].hero_id = one.id;
    }
}

}  // namespace ink
