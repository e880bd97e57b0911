/*
 * Looks up heroes in the player's roster and in the viewed player's record, and puts both into one
 * display order. Each sorting function turns its own kind of hero into ListedHero, so that a
 * single routine holds the rules of the order.
 */
#include "game/state/HeroStore.h"

#include <algorithm>
#include <tuple>

#include "game/state/RoleStore.h"

namespace ink {
namespace {

struct ListedHero {
    int id;
    bool fights;
    int level;
    /// Goes first among equals.
    bool isOwnCharacter;
};

// A companion who neither fights nor is to be placed stays in the list and is sorted like any
// other hero.
std::vector<int> displayOrder(std::vector<ListedHero> heroes, bool placeBeauty) {
    // The companion gets her own place, and is never listed twice.
    std::erase_if(heroes,
                  [&](const ListedHero& hero) { return isHeroBeauty(hero.id) && (hero.fights || placeBeauty); });
    // The tuple is compared from left to right, so a fighter of level 10 stands before a reserve
    // of level 50. Full ties keep the order in which they came.
    std::ranges::stable_sort(heroes, std::greater{}, [](const ListedHero& hero) {
        return std::tuple(hero.fights, hero.level, hero.isOwnCharacter);
    });

    std::vector<int> ids;
    ids.reserve(heroes.size() + 1);
    for (const ListedHero& hero : heroes) ids.push_back(hero.id);
    // She goes behind the first hero, or to the front when there is no other: 5, 8 becomes 5,
    // companion, 8.
    if (placeBeauty) ids.insert(ids.begin() + (ids.empty() ? 0 : 1), BEAUTY_HERO_ID);
    return ids;
}

}  // namespace

// The pointer leads into the roster itself, so edits through it take effect at once. It must not
// be kept across adding or removing heroes, which can move the elements.
OwnedHero* findOwnedHero(int heroId) {
    const auto found = std::ranges::find(allHeros, heroId, &OwnedHero::id);
    return found == allHeros.end() ? nullptr : &*found;
}

int recruitedHeroCount() {
    return static_cast<int>(std::ranges::count_if(allHeros, &OwnedHero::recruited));
}

bool isHeroFight(int heroId) {
    const OwnedHero* hero = findOwnedHero(heroId);
    return hero && hero->isInFormation();
}

std::vector<int> sortRecuritedHeroes(bool placeBeauty) {
    std::vector<ListedHero> heroes;
    for (const OwnedHero& hero : allHeros) {
        if (hero.recruited)
            heroes.push_back({hero.id, hero.isInFormation(), hero.level, hero.id == g_leadHero.hero_id});
    }
    // The wish to place her counts only if the role has a companion.
    return displayOrder(std::move(heroes), placeBeauty && g_leadHero.beauty);
}

int ownCharacterOf(const OtherPlayerHeroes& player) {
    return player.heroes.empty() ? 0 : std::ranges::min(player.heroes, {}, &OtherPlayerHero::hero_id).hero_id;
}

std::vector<int> sortTargetHero() {
    if (!g_otherHeroInfo) return {};
    const int ownCharacter = ownCharacterOf(*g_otherHeroInfo);
    std::vector<ListedHero> heroes;
    for (const OtherPlayerHero& hero : g_otherHeroInfo->heroes) {
        heroes.push_back({hero.hero_id, hero.pos != NOT_IN_FORMATION, hero.lvl, hero.hero_id == ownCharacter});
    }
    return displayOrder(std::move(heroes), g_otherHeroInfo->beauty.has_value());
}

}  // namespace ink
