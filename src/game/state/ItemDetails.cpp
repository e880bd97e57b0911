/*
 * Reads the properties of owned items, posts them to chat at a limited pace, and judges whether a
 * linked item's values are known and in range.
 */
#include "game/state/ItemDetails.h"

#include <algorithm>
#include <cmath>

#include "game/formulas/Colors.h"
#include "game/formulas/suitStones.h"
#include "game/state/ChatBus.h"
#include "game/state/ItemStore.h"
#include "game/state/Notices.h"
#include "platform/base/Clock.h"

namespace ink {
namespace {

constexpr int LINK_PAUSE_SECONDS = 3;

// Far beyond what play reaches, yet small enough to price and to print.
constexpr int MAX_LINKED_LEVEL = 1000;
constexpr double MAX_LINKED_VALUE = 1e12;

auto& lastLinkTime = runStore<std::optional<std::int64_t>>();

}  // namespace

// An id that is not owned gives default properties, so the potential read through here is then the
// default one.
EquipProperty getEquipProperty(std::int64_t id) {
    const ItemInstance* item = findOwnedItem(id);
    return item ? equipPropertyOf(item->model_id, item->attach_attr, item->lvl) : EquipProperty{};
}

double getEquipPotential(std::int64_t id) {
    return getEquipProperty(id).potential;
}

void showEquipToChat(std::int64_t id) {
    const ItemInstance* item = findOwnedItem(id);
    if (!item) return;
    // After a link at second 10, tries up to second 13 are refused and 14 passes. A refused try
    // does not renew the pause.
    if (lastLinkTime && Clock::seconds() - *lastLinkTime <= LINK_PAUSE_SECONDS) return raiseTip("show.equip.frequent");
    lastLinkTime = Clock::seconds();
    sendChatMarkup(ChatItemLink(*item));
}

// Level 1000 passes and 1001 does not. An empty attribute list passes, and a link without a stone
// skips the stone lookup.
bool isPlausible(const LinkedItem& link) {
    const auto isInRange = [](const AttrEntry& attr) { return std::abs(attr.val) <= MAX_LINKED_VALUE; };
    return g_items.find(link.modelId) && ItemColorList.find(link.quality) && link.level >= 0 &&
           link.level <= MAX_LINKED_LEVEL && std::ranges::all_of(link.attrs, isInRange) &&
           (link.stoneId == NO_STONE || findStoneLevel(SuitStoneId::unpacked(link.stoneId)));
}

}  // namespace ink
