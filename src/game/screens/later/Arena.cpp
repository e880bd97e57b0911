/*
 * All three rankings end in notBuilt("arena"), and the list of places is not read.
 */
#include "game/screens/later/Arena.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void RankingLayer::show(const std::vector<TopTenPlace>&) {
    notBuilt("arena");
}

void RankLayer::show() {
    notBuilt("arena");
}

void FightRankLayer::show() {
    notBuilt("arena");
}

}  // namespace ink
