#include "game/state/Formation.h"

#include <algorithm>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/state/HeroStore.h"
#include "game/state/Notices.h"
#include "game/state/RoleStore.h"

namespace ink {
namespace {

/// False, with a tip, for the lead hero, who never leaves the formation.
bool makeRoom(OwnedHero& hero) {
    if (hero.id == g_leadHero.hero_id) {
        raiseTip("formation.tip.cantDownFormation");
        return false;
    }
    send(Packet_C2S_HeroDownFormationNtf{hero.pos});
    hero.pos = NOT_IN_FORMATION;
    return true;
}

/// Dragged out of the grid, the companion stays too; a hero dropped on its cell takes its place.
bool sendOff(OwnedHero& hero) {
    if (isHeroBeauty(hero.id)) {
        raiseTip("R_90");
        return false;
    }
    return makeRoom(hero);
}

}  // namespace

std::vector<int> formationCells(int fightingLimit) {
    std::vector<int> middleRow{1, 4, 7};
    if (fightingLimit <= std::ssize(middleRow)) return middleRow;
    return {0, 1, 2, 3, 4, 5, 6, 7, 8};
}

OwnedHero* heroOnCell(int cell) {
    const auto found =
        std::ranges::find_if(allHeros, [&](const OwnedHero& hero) { return hero.recruited && hero.pos == cell; });
    return found == allHeros.end() ? nullptr : &*found;
}

int fightingHeroCount() {
    return static_cast<int>(std::ranges::count_if(allHeros, [](const OwnedHero& hero) {
        return hero.recruited && hero.isInFormation() && !isHeroBeauty(hero.id);
    }));
}

void swapCells(int from, int to) {
    if (from == to) return;
    const Packet_C2S_ExchangeHeroPosNtf swap{static_cast<std::int8_t>(from), static_cast<std::int8_t>(to)};
    send(swap);

    OwnedHero* moved = heroOnCell(from);
    if (OwnedHero* displaced = heroOnCell(to)) displaced->pos = swap.from_pos;
    if (moved) moved->pos = swap.to_pos;
    heroesChanged.emit();
}

void takeDown(int cell) {
    OwnedHero* hero = heroOnCell(cell);
    if (hero && sendOff(*hero)) heroesChanged.emit();
}

void placeHero(int heroId, int cell, int fightingLimit) {
    OwnedHero* hero = findOwnedHero(heroId);
    if (!hero) return;
    if (hero->isInFormation()) return swapCells(hero->pos, cell);

    // The companion does not count among the heroes who fight, so the one who takes its cell must find room.
    OwnedHero* standing = heroOnCell(cell);
    const bool addsAFighter = !standing || isHeroBeauty(standing->id);
    if (addsAFighter && fightingHeroCount() >= fightingLimit) return raiseTip("R_74");
    if (standing && !makeRoom(*standing)) return;
    hero->pos = static_cast<std::int8_t>(cell);
    send(Packet_C2S_HeroUpFormationNtf{heroId, hero->pos});
    heroesChanged.emit();
}

}  // namespace ink
