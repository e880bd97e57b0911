/*
 * Reads reward rows, in which only an item's id is required.
 */
#include "game/tables/ResourceReward.h"

#include "game/tables/Cell.h"

namespace ink {

void readCell(const Cell& cell, ItemReward& item) {
    READ_FIELDS(cell, item, id);
    READ_OPTIONAL_FIELDS(cell, item, quality, count, autowearheroid, probability);
}

void readCell(const Cell& cell, ResourceReward& reward) {
    READ_OPTIONAL_FIELDS(cell, reward, money, gold, prestige, exp, antecedent, xiuwei, stamina, item);
    // Each spelling that is present and not empty overwrites the one before, so with several the
    // last in this list counts.
    for (const std::string_view spelling : {"gangcontris", "gangcontri", "gangContris", "gang_contris"}) {
        readOptionalCell(cell[spelling], reward.gangcontris);
    }
}

}  // namespace ink
