#include "game/screens/later/Arena.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void RankingLayer::show(const std::vector<TopTenPlace>&) {
    notBuilt("arena");
}

}  // namespace ink
