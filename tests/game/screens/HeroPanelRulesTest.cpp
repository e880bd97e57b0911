#include "game/screens/bag/HeroPanel.h"
#include "game/tables/xml_heroes.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using HeroPanelRules = StateTest;

// Only a hero above level 1 that has not passed its level on yet may give it; the lead and the companion never do.
TEST_F(HeroPanelRules, OffersInheritanceOnlyToAHeroWithSomethingLeftToGive) {
    constexpr int FRESH = 100005, GAVE = 100028, TOOK = 100115, NEW = 100006, ABSENT = 100007;
    const auto gave = OwnedHero::GAVE_INHERITANCE, took = OwnedHero::TOOK_INHERITANCE;
    allHeros = {{.id = LEAD, .level = 40, .recruited = true},
                {.id = BEAUTY_HERO_ID, .level = 40, .recruited = true},
                {.id = FRESH, .level = 40, .recruited = true},
                {.id = GAVE, .level = 40, .recruited = true, .inherit_state = gave},
                {.id = TOOK, .level = 40, .recruited = true, .inherit_state = took},
                {.id = NEW, .level = 1, .recruited = true}};
    const std::pair<int, bool> cases[] = {
        {LEAD, false}, {BEAUTY_HERO_ID, false}, {FRESH, true}, {GAVE, false}, {TOOK, true},
        {NEW, false},  {ABSENT, false}};
    for (const auto& [heroId, offers] : cases) EXPECT_EQ(isCanInherite(heroId), offers) << heroId;
}

}  // namespace
}  // namespace ink::test
