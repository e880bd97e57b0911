#pragma once

#include <vector>

#include "game/screens/events/EventPanel.h"
#include "platform/engine/Node.h"

namespace ink {

/// Draws the page of a table event into the events window's page box: the seven-day event (1) day by day, the
/// common events (2 to 8 and 10) as a list of tiers. An event that the table lacks leaves the page at its backing.
void addTablePage(Node& box, int eventId);

/// The rewards of a step of a table event: its items that the item table has, then each currency above 0.
std::vector<RewardIconInfo> tableStepRewards(const ActivityContent& step);

}  // namespace ink
