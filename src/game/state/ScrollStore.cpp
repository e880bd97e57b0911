#include "game/state/ScrollStore.h"

#include <algorithm>

#include "game/state/Notices.h"
#include "game/tables/xml_reel.h"

namespace ink {

void addScrolls(const ScrollStack& gained) {
    const auto held = std::ranges::find(g_scrollInfo, gained.modelID, &ScrollStack::modelID);
    if (held == g_scrollInfo.end()) return g_scrollInfo.push_back(gained);
    held->count = saturatingAdd(held->count, gained.count);
}

void gainScrollsAndScore(const std::vector<ScrollStack>& scrolls, std::optional<int> score) {
    if (score) {
        g_scrollScore = saturatingAdd(g_scrollScore, *score);
        raiseGainTip(commonText("stone.kufu.score"), *score);
    }
    for (const ScrollStack& gained : scrolls) {
        addScrolls(gained);
        if (const ReelStone* scroll = g_reel->items.find(gained.modelID)) raiseGainTip(scroll->name, gained.count);
    }
}

}  // namespace ink
