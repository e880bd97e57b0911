/*
 * Reads the bird hunt as one record: arrows, birds, levels, shop and rank tiers. Once read, the
 * birds are sorted by the level they need, so a bird's place in the list is not its type, and
 * `findBird` searches by type instead.
 */
#include "game/tables/xml_huntBirds.h"

#include <algorithm>

#include "game/tables/Cell.h"

namespace ink {

// Gives null for a type that is not in the list; otherwise the pointer leads into the `birds` of
// this record.
const HuntBirdKind* HuntBirdConfig::findBird(int birdType) const {
    const auto found = std::ranges::find(birds, birdType, &HuntBirdKind::birdType);
    return found == birds.end() ? nullptr : &*found;
}

void readCell(const Cell& cell, HuntArrowKind& arrow) {
    READ_FIELDS(cell, arrow, arrowType, needHuntLvl);
    READ_OPTIONAL_FIELDS(cell, arrow, cost, rate);
}
TABLE_ROW(HuntArrows, speed, arrow)

void readCell(const Cell& cell, HuntBirdKind& bird) {
    READ_FIELDS(cell, bird, birdType, model, name, quality, speed, needHuntLvl, score, stone1, stone2, item);
    READ_OPTIONAL_FIELDS(cell, bird, killPro, stone1rate, stone2rate);
}

TABLE_ROW(HuntFlockBird, birdType, count, pro, goldPro)
TABLE_ROW(HuntFlock, id, bird)

void readCell(const Cell& cell, HuntLevelConfig& level) {
    READ_FIELDS(cell, level, areaExp);
    READ_OPTIONAL_FIELDS(cell, level, areaLvl, birdGroup);
}
TABLE_ROW(HuntShopGood, itemId, quality, stone1, stone2, max)

void readCell(const Cell& cell, HuntRankTier& tier) {
    READ_FIELDS(cell, tier, minRank);
    // The module keeps the quality under the name "probability".
    for (const auto& [position, item] : cell["item"].numbered()) {
        // Filled by hand because the names differ: `itemId` becomes `id`, and `probability`
        // becomes `quality`.
        tier.item.push_back({.id = item["itemId"].as<int>(),
                             .quality = item["probability"].as<int>(),
                             .count = item["count"].as<int>()});
    }
}

void readCell(const Cell& cell, HuntBirdConfig& hunt) {
    READ_FIELDS(cell, hunt, price, refreshCD, rankMinScore, birds, areas, shop, ranks);
    READ_OPTIONAL_FIELDS(cell, hunt, arrows, maxBirdGoup);
    // Must follow the reading of `birds`. The sort is stable, so birds that need the same level
    // keep their table order: levels 5, 1, 5 become 1, 5, 5 with the two fives still in their
    // first order.
    std::ranges::stable_sort(hunt.birds, {}, &HuntBirdKind::needHuntLvl);
}

const Table<HuntBirdConfig> g_huntBird{"xml_huntBirds", "g_huntBird"};

}  // namespace ink
