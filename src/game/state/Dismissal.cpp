/*
 * Checks whether a hero may be dismissed and carries the dismissal out on the client. The check
 * only reads and tips; the dismissal tells the server, then frees what the hero held without
 * waiting. It does not repeat the check, so callers run that first.
 */
#include "game/state/Dismissal.h"

#include <algorithm>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/state/BagCells.h"
#include "game/state/HeartMethodStore.h"
#include "game/state/HeroStore.h"
#include "game/state/HeroSummary.h"
#include "game/state/ItemStore.h"
#include "game/state/Notices.h"
#include "game/state/RoleStore.h"
#include "game/state/SkillStore.h"
#include "game/state/TrainingStore.h"

namespace ink {
namespace {

constexpr Color PALE_YELLOW{255, 255, 153};

bool refuse(std::string_view key, Color color) {
    raiseTipText(commonText(key), color);
    return false;
}

void takeBackBelongings(int heroId) {
    for (ItemInstance& item : allEquipments) {
        // The item stays in the list; hero 0 means that nobody wears it.
        if (item.hero_id == heroId) item.hero_id = 0;
    }
    const auto slot = std::ranges::find(g_HeroCultrue, heroId, &HeroCultureSlot::hero_id);
    if (slot != g_HeroCultrue.end()) slot->hero_id = 0;

    returnSlottedScrolls(heroId);
    std::erase_if(subSkillInfo, [&](const SubSkillSlots& slots) { return slots.heroID == heroId; });
    heroLeave(heroId);
}

}  // namespace

bool checkDismissal(int heroId) {
    if (isHeroBeauty(heroId)) return refuse("R_91", Color::YELLOW);
    if (heroId == g_leadHero.hero_id) return refuse("formation.tip.cantDownFormation", PALE_YELLOW);

    const auto worn = std::ranges::count(allEquipments, heroId, &ItemInstance::hero_id);
    // Each worn piece needs a cell of its own: three worn with two free is refused, three with
    // three passes.
    if (freeBagCells() < worn) return refuse("formation.bagCount.notenough", PALE_YELLOW);
    return true;
}

void dismissHero(int heroId) {
    OwnedHero* hero = findOwnedHero(heroId);
    if (!hero) return;

    send(Packet_C2S_HeroFireNtf{heroId});
    if (g_remeber_hero_id == heroId) g_remeber_hero_id.reset();
    hero->recruited = false;
    hero->pos = NOT_IN_FORMATION;
    takeBackBelongings(heroId);
    // Emitted last, so that listeners find the hero and the items already settled.
    heroesChanged.emit();
    itemsChanged.emit();
}

}  // namespace ink
