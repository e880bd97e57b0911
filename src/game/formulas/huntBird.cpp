#include "game/formulas/huntBird.h"

#include <algorithm>

#include "game/tables/xml_petsuitTable.h"

namespace ink {

int arrowTypeForHuntLevel(int huntLevel, const List<HuntArrowKind>& arrows) {
    if (arrows.size() == 0) return PLAIN_ARROW;
    for (int position = 1; position < arrows.size(); ++position) {
        const HuntArrowKind& arrow = arrows.at(position);
        if (arrow.needHuntLvl <= huntLevel && huntLevel < arrows.at(position + 1).needHuntLvl) return arrow.arrowType;
    }
    return arrows.at(arrows.lastPosition()).arrowType;
}

int mostAffordable(const HuntShopGood& good, int stockLeft, int firstStones, int secondStones) {
    // A stone without a price allows one; the smaller count holds only when both stones allow more than one. Whether
    // the player can pay is checked when the exchange goes ahead.
    const int first = good.stone1 != 0 ? firstStones / good.stone1 : 1;
    const int second = good.stone2 != 0 ? secondStones / good.stone2 : 1;
    const int stones = first > 1 && second > 1 ? std::min(first, second) : std::max(first, second);
    return std::min(stockLeft, stones);
}

std::string getPetSuitActionName(const std::string& model, BirdLook look) {
    if (const std::string* action = g_petsuitTable->find(model)) return *action;
    return look == BirdLook::Field ? "106_20" : "";
}

}  // namespace ink
