#pragma once

#include <optional>
#include <vector>

#include "game/protocol/protocol_s2c_item_notices.h"
#include "sandbox/Belongings.h"
#include "sandbox/Session.h"

// How features give and take items. The client learns of a new item in no other way than by these notices. Where the
// client lowers a stack by itself on a reply, use `Inventory::consume`, which tells it nothing.
namespace ink::sandbox {

/// Gives rewards, which the client announces with tips. Fragments that have become enough turn into their item.
/// Send the feature's own reply after this if its screen reads the new items. Returns what the notice reported.
ItemChangeList giveItems(Session& session, const std::vector<ItemGift>& gifts);
/// Returns the id of the new item, or of the stack that grew.
std::int64_t giveItem(Session& session, int modelId, int count = 1, std::optional<int> quality = {});

/// Takes from the model's stack and reports it. False, and nothing changes, if the stack is too small.
[[nodiscard]] bool takeItem(Session& session, int modelId, int count = 1);

/// Reports changes made through `Inventory`, with no tips for the new items.
void reportQuietly(Session& session, const ItemChangeList& changes);

/// The server tells every player of a fine item that one has made, its maker too: purple or better.
void announceFineItem(Session& session, EquipBroadcastKind kind, const ItemInstance& item);
/// And of what one has found in a box, where the box's table asks for it. Nothing when `finds` is empty.
void announceGoodThings(Session& session, int boxModelId, const std::vector<GoodThing>& finds);

}  // namespace ink::sandbox
