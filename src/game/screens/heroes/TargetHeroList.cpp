/*
 * Lists the heroes in g_otherHeroInfo and reports the picked one through onPicked; a tap also
 * opens the head's tip.
 */
#include "game/screens/heroes/TargetHeroList.h"

#include "game/state/HeroStore.h"
#include "game/state/HeroSummary.h"

namespace ink {

TargetHeroList::TargetHeroList(std::function<void(int)> onPicked) : onPicked(std::move(onPicked)) {
    std::vector<HeroSummary> heroes;
    // g_otherHeroInfo is dereferenced here, so it must be filled before the list is built.
    for (const int id : sortTargetHero()) heroes.push_back(summarizeTargetHero(*g_otherHeroInfo, id));
    showHeads(heroes);
}

void TargetHeroList::onEnter() {
    // An empty list picks nothing, and onPicked does not run.
    if (!heads.empty()) pick(heads.front()->heroId());
}

void TargetHeroList::onHeadTapped(HeroHead& head) {
    pick(head.heroId());
    head.showInfoTip();
}

void TargetHeroList::pick(int heroId) {
    markSelected(heroId);
    onPicked(heroId);
}

}  // namespace ink
