/*
 * Lays out hero heads as a scrolling column and leaves it to the derived class what a tap on one
 * does. showHeads builds the heads anew from a list, and findHead and markSelected then look among
 * them by hero id.
 */
#include "game/screens/heroes/HeroStrip.h"

#include <algorithm>

#include "game/state/HeroStore.h"
#include "game/state/ScreenTags.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr Size VIEW{45, 236};
constexpr double HEAD_PITCH = 48;
constexpr double MARGIN = 2;

}  // namespace

HeroStrip::HeroStrip() : Node(SIZE) {
    at(7, 29).tagged(GENERALLIST_LAYER_TAG);
    add<DynamicSprite>("UI/ui_13_16.png").sized(SIZE).at(SIZE.center());
    view = add<ScrollView>(VIEW).at(SIZE.center() - VIEW.center());
}

HeroHead* HeroStrip::findHead(int heroId) const {
    const auto found = std::ranges::find(heads, heroId, [](const auto& head) { return head->heroId(); });
    return found == heads.end() ? nullptr : found->get();
}

void HeroStrip::showHeads(const std::vector<HeroSummary>& heroes, int roomFor) {
    const int count = std::min(static_cast<int>(heroes.size()), MAX_COUNT_RECRUITE_HEROES);
    // Five heads fill the view exactly: 48 * 5 - 4 = 236. A shorter list still gets 236, so that
    // its heads start at the top of the view.
    const double height = std::max(HEAD_PITCH * std::max(count, roomFor) - 2 * MARGIN, VIEW.height);
    heads.clear();
    view->content().removeAllChildren();
    view->setContentSize({VIEW.width, height});

    for (int row = 0; row < count; ++row) {
        const auto tapped = [this, row] { onHeadTapped(*heads.at(row)); };
        // Y grows upwards, so row 0 stands highest and each later row 48 lower.
        const double y = height - MARGIN - HeroHead::SIZE.height / 2 - row * HEAD_PITCH;
        heads.emplace_back(view->content().add<HeroHead>(heroes[row], tapped).at(VIEW.width / 2, y));
    }
}

void HeroStrip::markSelected(std::optional<int> heroId) {
    // Without an id no head matches, so the whole selection clears.
    for (const auto& head : heads) head->setSelected(head->heroId() == heroId);
}

}  // namespace ink
