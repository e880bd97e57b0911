/*
 * Builds the lead hero's growths and ratings in layers: the hero's own table values, plus the
 * inner-force row of a round and level, then the gains of the used pills on that sum. The use
 * counts are keyed by item model, which is also the key of the pill table. The remaining functions
 * look one round or one level ahead in the same inner-force table.
 */
#include "game/formulas/innerForce.h"

#include <algorithm>

#include "game/tables/xml_heroes.h"
#include "game/tables/xml_items.h"

namespace ink {

int usesMade(int itemModel, int remaining) {
    const ItemConfig* item = g_items.find(itemModel);
    // With a limit of 10, 7 remaining means 3 uses. The clamp keeps the result between 0 and the
    // limit: 12 remaining gives 0, and -1 gives 10. An unknown item, or one without a limit,
    // counts as unused.
    return item && item->countlimit ? *item->countlimit - std::clamp(remaining, 0, *item->countlimit) : 0;
}

UseGain marrowWashGain(const UsesByItem& pills, WashAttribute attribute) {
    UseGain sum;
    for (const auto& [itemModel, uses] : pills) {
        const MarrowWash* pill = g_innerforce->wash.find(itemModel);
        // Items that are no pill, and pills that do not touch this attribute, add nothing, so the
        // map may hold other items too.
        const UseGain* gain = pill ? pill->attries.find(static_cast<int>(attribute)) : nullptr;
        if (gain) sum.add(*gain, uses);
    }
    return sum;
}

const InnerForceLevel* findInnerForceLevel(int round, int level) {
    const InnerForceRound* row = g_innerforce->round.find(round);
    return row ? row->force.find(level) : nullptr;
}

InnerForceAttributes innerForceAttributes(const HeroConfig& hero, int round, int level, const UsesByItem& pills) {
    const InnerForceLevel* row = findInnerForceLevel(round, level);
    // A missing row is replaced by a default-constructed one, so the hero's own values and the
    // pills still count.
    const InnerForceLevel force = row ? *row : InnerForceLevel{};
    const auto washed = [&pills](WashAttribute attribute, int sum) {
        // The gain is applied to the finished sum, so the pills act on the inner force's share as
        // well as on the hero's.
        return marrowWashGain(pills, attribute).appliedTo(sum);
    };
    return {
        .life = washed(WashAttribute::Life, hero.growinglife + force.life),
        .atk = washed(WashAttribute::Attack, hero.growingatk + force.atk),
        .def = washed(WashAttribute::Defence, hero.growingdef + force.def),
        .knowing = washed(WashAttribute::Knowing, hero.knowing + force.knowing),
        .crit = washed(WashAttribute::Crit, hero.crit + force.crit),
        .back = washed(WashAttribute::Back, hero.back + force.back),
        .dodge = washed(WashAttribute::Dodge, hero.dodge + force.dodge),
    };
}

const InnerForceRound* offeredNextRound(int round, int level) {
    if (round >= INNER_FORCE_LAST_ROUND) return nullptr;
    const InnerForceRound* next = g_innerforce->round.find(round + 1);
    return next && level >= next->showLevel ? next : nullptr;
}

std::optional<int> roleLevelForNextInnerForce(int round, int level) {
    // The limit is read from the row of the level to be reached, not from the current one.
    const InnerForceLevel* next = level < INNER_FORCE_TOP_LEVEL ? findInnerForceLevel(round, level + 1) : nullptr;
    return next ? std::optional(next->roleLvlLimit) : std::nullopt;
}

}  // namespace ink
