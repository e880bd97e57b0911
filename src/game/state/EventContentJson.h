#pragma once

#include <vector>

#include "game/state/LenientJson.h"
#include "game/state/StatusEventContent.h"

/// For the pages that read further members of a status event's content. Include this only in a source file.
namespace ink {

/// The content's `content.content` array; null when there is none.
std::optional<nlohmann::json> contentRowsOf(const EventContent& content);
/// The rewards in a list of `type_id`, `item_id`, `count` and `quality`; an entry that is not an object is left out.
std::vector<EventReward> rewardsIn(const nlohmann::json* list);
/// One reward object, or nothing.
std::optional<EventReward> rewardOf(const nlohmann::json* object);

}  // namespace ink
