/*
 * Picks the arrow for a hunting level and limits how many of a shop good can be bought.
 */
#include "game/formulas/birdHunt.h"

#include <algorithm>

namespace ink {

int arrowTypeForHuntLevel(int huntLevel) {
    const List<HuntArrowKind>& arrows = g_huntBird->arrows.arrow;
    // Stops before the last arrow because each range ends where the next arrow's begins.
    for (int position = 1; position < arrows.size(); ++position) {
        const HuntArrowKind& arrow = arrows.at(position);
        if (arrow.needHuntLvl <= huntLevel && huntLevel < arrows.at(position + 1).needHuntLvl) return arrow.arrowType;
    }
    return arrows.at(arrows.lastPosition()).arrowType;
}

int mostAffordable(const HuntShopGood& good, int stockLeft, int firstStones, int secondStones) {
    int most = stockLeft;
    // A price of 0 sets no limit, and skipping it avoids dividing by zero.
    if (good.stone1 > 0) most = std::min(most, firstStones / good.stone1);
    if (good.stone2 > 0) most = std::min(most, secondStones / good.stone2);
    return std::max(most, 0);
}

}  // namespace ink
