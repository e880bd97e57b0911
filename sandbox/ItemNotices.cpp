/*
 * Changes the role's inventory and sends the client the packets that tell of it. giveItems
 * collects all gifts in one change list and sends it, then swaps complete sets of fragments for
 * their items in a second notice; giveItem is a thin layer over it. takeItem sends its change
 * through reportQuietly. The two announcing functions for fine items and box finds change no items
 * and only send a broadcast to this session.
 */
#include "sandbox/ItemNotices.h"

#include "game/protocol/protocol_s2c_item_notices.h"
#include "game/tables/xml_items.h"

namespace ink::sandbox {
namespace {

constexpr int FINE_QUALITY = 3;

// A fragment's stack limit is also the number that makes one item: 25 with a limit of 10 give 2
// items, take 20 and leave 5. The count is that of the whole stack, so fragments held before the
// gift count too.
void combineFragments(Inventory& inventory, int modelId, ItemChangeList& changes) {
    const ItemConfig& fragment = g_items.at(modelId);
    if (fragment.compositeID == 0) return;
    const int wholes = inventory.countOf(modelId) / fragment.stackLimit;
    if (wholes > 0 && inventory.take(modelId, wholes * fragment.stackLimit, changes))
        inventory.give(fragment.compositeID, wholes, changes);
}

void announce(Session& session, const ItemChangeList& changes) {
    if (!changes.cost_items.empty() || !changes.new_items.empty()) session.send(Packet_S2C_AutoCompositeNtf{changes});
}

}  // namespace

ItemChangeList giveItems(Session& session, const std::vector<ItemGift>& gifts) {
    Inventory& inventory = session.state<Inventory>();
    ItemChangeList given;
    for (const ItemGift& gift : gifts) inventory.give(gift, given);
    announce(session, given);

    // A notice of its own, since the client lowers stacks before it adds new ones.
    ItemChangeList combined;
    // A model that was given twice does no harm here: the first pass leaves less than one set, so
    // the second finds nothing to combine.
    for (const ItemGift& gift : gifts) combineFragments(inventory, gift.modelId, combined);
    announce(session, combined);
    return given;
}

std::int64_t giveItem(Session& session, int modelId, int count, std::optional<int> quality) {
    const ItemChangeList given = giveItems(session, {{modelId, count, quality}});
    // Several new pieces of equipment give the first one's id. A count of 0 or less changes
    // nothing and gives 0.
    if (!given.new_items.empty()) return given.new_items.front().new_item_id;
    return given.cost_items.empty() ? 0 : given.cost_items.front().cost_item_id;
}

bool takeItem(Session& session, int modelId, int count) {
    ItemChangeList changes;
    if (!session.state<Inventory>().take(modelId, count, changes)) return false;
    reportQuietly(session, changes);
    return true;
}

void reportQuietly(Session& session, const ItemChangeList& changes) {
    session.send(Packet_S2C_BuyEquipResult{ItemResult::RESULT_OK, changes});
}

void announceFineItem(Session& session, EquipBroadcastKind kind, const ItemInstance& item) {
    if (item.qnt_type < FINE_QUALITY) return;
    const RoleRecord& maker = session.state<RoleRecord>();
    session.send(Packet_S2C_EquipmentBroadcast{.bc_type = kind,
                                               .charac_name = maker.rolename,
                                               .model_id = item.model_id,
                                               .quality = item.qnt_type,
                                               .item_lvl = static_cast<std::int16_t>(item.lvl),
                                               .if_lvl = maker.inner_force_lvl,
                                               .attach_attr = item.attach_attr,
                                               .innerForceRound = maker.inner_force_round});
}

void announceGoodThings(Session& session, int boxModelId, const std::vector<GoodThing>& finds) {
    if (finds.empty()) return;
    const RoleRecord& finder = session.state<RoleRecord>();
    session.send(Packet_S2C_BroadcastOpenGoodThing{.open_item_id = boxModelId,
                                                   .name = finder.rolename,
                                                   .player_if_level = finder.inner_force_lvl,
                                                   .group = finds,
                                                   .playerInnerForceRound = finder.inner_force_round});
}

}  // namespace ink::sandbox
