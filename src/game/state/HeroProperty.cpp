/*
 * Collects everything that strengthens a hero into one HeroSources and has the formulas sum it.
 * For the player's own heroes the sources come from the stores, while for a viewed player they
 * come from the record last received, part of them as effect lists already worked out. The
 * companion takes another path in both cases: her attributes come from her beauty record and her
 * level alone. Nothing is cached, so each call gathers anew.
 */
#include "game/state/HeroProperty.h"

#include <algorithm>

#include "game/formulas/gangRules.h"
#include "game/formulas/godWeapons.h"
#include "game/formulas/heartMethods.h"
#include "game/formulas/heroSums.h"
#include "game/formulas/pets.h"
#include "game/formulas/recruitment.h"
#include "game/formulas/training.h"
#include "game/state/FashionStore.h"
#include "game/state/GangStore.h"
#include "game/state/GodWeaponStore.h"
#include "game/state/HeartMethodStore.h"
#include "game/state/HeroStore.h"
#include "game/state/HeroSummary.h"
#include "game/state/InnerForceStore.h"
#include "game/state/ItemStore.h"
#include "game/state/PetAttributes.h"
#include "game/state/PetStore.h"
#include "game/state/SuitStones.h"
#include "game/state/TrainingStore.h"
#include "game/tables/xml_fashion.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_herogroup.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

// A type listed twice keeps its last value; the values are not added up.
AttrMap effectTable(const std::vector<HeroEffect>& effects) {
    AttrMap table;
    for (const auto& [type, value] : effects) table[type] = value;
    return table;
}

UsesByItem usesOf(const std::vector<ItemUseLimit>& limits) {
    UsesByItem uses;
    for (const auto& [model, remaining] : limits) uses[model] = usesMade(model, remaining);
    return uses;
}

AttrMap heartMethodAttr(int methodId, int level) {
    const HeartMethodConfig* method = g_xinfa->find(methodId);
    return method ? heartMethodGains(*method, level) : AttrMap{};
}

// Takes a list of items with any wearers and picks by hero, so sources.heroId must be set before
// the call.
void addWornItems(HeroSources& sources, const auto& items) {
    for (const auto& item : items) {
        if (item.hero_id == sources.heroId) sources.wear(item.model_id, item.attach_attr, item.lvl);
    }
}

// The pet's attributes go to whichever hero is asked about, but its speed to the lead hero alone.
void addOwnPet(HeroSources& sources) {
    if (!usedPet()) return;
    PetBattleAttributes pet = getPetPro();
    sources.pet = std::move(pet.attributes);
    if (sources.heroId == g_leadHero.hero_id) sources.petSpeed = pet.speed;
}

// A group counts by ownership: its heroes need to be in the roster, not in the formation.
AttrMap getCurrentHerogroupAttr() {
    return completeGroupsGains([](int heroId) { return findOwnedHero(heroId) != nullptr; });
}

AttrMap getGodWeaponProperty() {
    return godWeaponInfo ? ownedGodWeaponGains(godWeaponInfo->godWeapons) : AttrMap{};
}

AttrMap getFashionAttr() {
    const FashionState* worn = wornFashion();
    AttrMap attrs;
    if (const CostumeConfig* costume = worn ? g_fashion.find(worn->fashion_id) : nullptr)
        addAttrs(attrs, costume->attries);
    return attrs;
}

// Sources that belong to the player as a whole, such as fate groups, god weapons, costume and
// gang, are the same for each hero. Suit stones, training, meridians, heart method and worn items
// depend on the hero, and the inner force is the lead's alone.
HeroSources gatherOwn(int heroId) {
    HeroSources sources{.heroId = heroId,
                        .level = getHeroLevel(heroId),
                        .suitStones = sumSuitStonesAttribute(heroId),
                        .fateGroups = getCurrentHerogroupAttr(),
                        .training = slotTrainingGains(g_HeroCultrue, heroId),
                        .godWeapons = getGodWeaponProperty(),
                        .costume = getFashionAttr()};
    if (heroId == g_leadHero.hero_id) sources.innerForce = getInnerForcePropertySumValue();
    if (const OwnedHero* hero = findOwnedHero(heroId)) sources.meridians = effectTable(hero->effects);
    if (const GangRecord* gang = ownGang()) sources.gang = gangSkillGains(gang->kSkillsLevel);
    if (const OwnedHeartMethod* method = findWornHeartMethod(heroId))
        sources.heartMethod = heartMethodAttr(method->id, method->lvl);
    addWornItems(sources, allEquipments);
    addOwnPet(sources);
    return sources;
}

// Fills first what does not depend on the hero's entry in the record, then what does. The pet's
// speed is not taken over here, unlike for the player's own lead hero.
HeroSources gatherOther(const OtherPlayerHeroes& player, int heroId) {
    HeroSources sources{.heroId = heroId, .suitStones = sumTargetSuitStonesAttribute(heroId)};
    addWornItems(sources, g_otherHeroItemsInfo);

    // The inner force belongs to the player's own character, here found by the lowest hero id,
    // since the record is not g_leadHero.
    if (const HeroConfig* row = g_heroes.find(heroId); row && heroId == ownCharacterOf(player))
        sources.innerForce =
            innerForceAttributes(*row, player.innerForceRound, player.innerforce_lvl, usesOf(player.Xisui));

    sources.pet = getOtherHeroPetPro(player).attributes;
    if (!player.gang_name.empty()) {
        std::map<int, int> skills;
        // The record's levels go in one higher, so a skill sent as 4 counts as 5. The player's own
        // gang levels are used as they stand.
        for (const auto& [skill, level] : player.gang_skills) skills[skill] = saturatingAdd(level, 1);
        sources.gang = gangSkillGains(skills);
    }

    const auto hero = std::ranges::find(player.heroes, heroId, &OtherPlayerHero::hero_id);
    // A hero that the record does not list keeps the items, pet and gang gathered so far.
    if (hero == player.heroes.end()) return sources;
    sources.level = hero->lvl;
    sources.heartMethod = heartMethodAttr(hero->xinfa_id, hero->xinfa_lvl);
    // Heart method gains of types beyond ATTR_AVOID_DAMAGE are left out for a viewed hero, though
    // they count for the player's own.
    std::erase_if(sources.heartMethod, [](const auto& attr) { return attr.first > ATTR_AVOID_DAMAGE; });
    sources.meridians = effectTable(hero->effects);
    sources.fateGroups = effectTable(hero->hg_effects);
    sources.training = effectTable(hero->hc_effects);
    sources.godWeapons = effectTable(hero->gw_effects);
    return sources;
}

}  // namespace

HeroProperty getHeroPropertyByID(int heroId) {
    // Without a beauty record the companion's attributes are empty, and her potential is worked
    // out from that empty map.
    if (isHeroBeauty(heroId)) {
        const int level = getHeroLevel(heroId);
        const AttrMap attrs = g_leadHero.beauty ? getBeautySumAttr(*g_leadHero.beauty, level) : AttrMap{};
        return {attrs, getPotentialByAttr(attrs, level)};
    }
    const HeroSources sources = gatherOwn(heroId);
    return {sumHeroAttributes(sources), sumHeroPotential(sources)};
}

AttrMap getTargetHeroProperptyByID(int heroId) {
    if (!g_otherHeroInfo) return {};
    // Gathered for the companion too, because her level is read from the sources.
    const HeroSources sources = gatherOther(*g_otherHeroInfo, heroId);
    if (!isHeroBeauty(heroId)) return sumHeroAttributes(sources);
    return g_otherHeroInfo->beauty ? getBeautySumAttr(*g_otherHeroInfo->beauty, sources.level) : AttrMap{};
}

}  // namespace ink
