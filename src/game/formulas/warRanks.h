#pragma once

#include <vector>

#include "game/protocol/BattlefieldRecords.h"

namespace ink {

/// Puts a member's row at the rank that the server now gives it, in a ranking where row i holds rank i (1 is the
/// best). The rows that it passes shift by one place and take the rank of their new place. A member found by name
/// moves within the list; a newcomer is inserted, which lengthens it by one. A rank outside the list is held to its
/// ends (1 to the row count, one more for a newcomer), so the list stays without gaps.
void placeRankRow(std::vector<RankInfo>& rows, RankInfo row);

}  // namespace ink
