/*
 * Updates a ranking by taking out the member's old row, inserting the new one and numbering all
 * rows afresh.
 */
#include "game/formulas/warRanks.h"

#include <algorithm>

namespace ink {

void placeRankRow(std::vector<RankInfo>& rows, RankInfo row) {
    const auto found = std::ranges::find(rows, row.name, &RankInfo::name);
    const bool isNew = found == rows.end();
    if (!isNew) rows.erase(found);

    // Counted after the removal: among 5 rows, a known member can reach place 5, a newcomer 6.
    const int last = static_cast<int>(rows.size()) + 1;
    const int place = std::clamp(row.rank, 1, last);
    row.rank = place;
    rows.insert(rows.begin() + (place - 1), std::move(row));
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].rank = static_cast<std::int32_t>(i + 1);
}

}  // namespace ink
