#pragma once

#include <optional>
#include <span>

#include "game/state/MenuSlots.h"
#include "game/tables/QuestPosition.h"

namespace ink {

/// A series of the guide that the story starts when it reaches a task.
struct GuideSeries {
    QuestPosition startsAt;
    /// The bubble on the city that leads to the series' screen. The step after it is the one stored.
    int firstBubble{};
    /// The menu's button that the bubble stands above. Without one it points at the daily events.
    std::optional<MenuSlot> button;
};

/// In the order of the story.
std::span<const GuideSeries> guideSeries();

/// The item model of the bag that a step asks the player to use.
std::optional<int> guideItemOf(int step);

}  // namespace ink
