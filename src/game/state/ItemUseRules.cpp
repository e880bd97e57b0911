/*
 * Decides whether an item can be used now and how many pieces are worth using. `refusalOf` checks
 * the level first, then the rule of the item's type, and gives the text of the first refusal it
 * meets; some rules ask `useLimitOf` whether there is room left. The answers come from the shared
 * stores of heroes, pets, estate and tower, so they hold only until those change.
 * `updateItemCount` alone changes state, by lowering a stack.
 */
#include "game/state/ItemUseRules.h"

#include <algorithm>
#include <cmath>

#include "game/formulas/HeroKinds.h"
#include "game/formulas/PartyTypes.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/heroExperience.h"
#include "game/state/EstateStore.h"
#include "game/state/HeroStore.h"
#include "game/state/HeroSummary.h"
#include "game/state/ItemStore.h"
#include "game/state/PetStore.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/state/TowerStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_functionOpen.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_innerforce.h"
#include "game/tables/xml_pet_suit.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

constexpr int MAX_DRIFT_INCOMES = 10;
constexpr int MAX_TOWER_ATTACKS = 30;
constexpr int MAX_CRYSTAL_PACKS = 999;
constexpr int FIRST_SERVANT_CARD_LEVEL = 12;
constexpr int TOP_SERVANT_LEVEL = 18;
constexpr double COSTUME_TIMEOUT = 15;

using Refusal = std::optional<std::string>;

bool givesStamina(const ItemConfig& model) {
    return model.afterusingobtainedstamina.value_or(0) > 0;
}

Refusal when(bool refused, std::string_view textKey) {
    return refused ? Refusal(commonText(textKey)) : std::nullopt;
}

Refusal whileLocked(GameFunction function, std::string_view textKey) {
    return when(!functionIsOpen(function), textKey);
}

// No limit counts as room, so a missing one does not refuse. A limit can come out negative, hence
// the test for 0 or less.
bool hasNoRoom(const ItemUse& use) {
    return useLimitOf(use).value_or(1) <= 0;
}

// A model absent from the list has no limit, which differs from a listed limit of 0.
std::optional<int> usesLeft(const std::vector<ItemUseLimit>& limits, int modelId) {
    const auto found = std::ranges::find(limits, modelId, &ItemUseLimit::item_id);
    return found == limits.end() ? std::nullopt : std::optional(found->count_limit);
}

Refusal whenUsedUp(const ItemUse& use) {
    return hasNoRoom(use) ? Refusal(commonText("WASH_ERROR_3", use.model().itemName)) : std::nullopt;
}

// Experience is refused for a beauty, for the lead hero and for a hero who has reached the lead
// hero's level. An item that passes these tests still meets the stamina test, as a model may give
// both.
Refusal refuseConsumable(const ItemUse& use) {
    if (givesExperience(use.model())) {
        if (isHeroBeauty(use.heroId)) return commonText("B_37");
        if (use.heroId == g_leadHero.hero_id) return commonText("general.tip.exp");
        if (getHeroLevel(use.heroId) >= g_leadHero.level) return commonText("general.exp.max");
    }
    return when(givesStamina(use.model()) && g_leadHero.stamina_cur >= g_leadHero.stamina_max, "B_25");
}

// A book with no restriction fits any hero, even one missing from the table. A restricted book
// needs a known hero whose party it admits, and a hero marked `ALL_PARTY_TYPES` is turned away.
bool bookFits(const ItemConfig& book, int heroId) {
    if (book.partyrestrict.value_or(EVERY_PARTY) == EVERY_PARTY) return true;
    const HeroConfig* hero = g_heroes.find(heroId);
    return hero && hero->party != ALL_PARTY_TYPES && book.admitsParty(hero->party);
}

Refusal refusePetCostume(const ItemConfig& model) {
    if (!functionIsOpen(GameFunction::Pet)) return commonText("R_54");
    if (petCount() == 0) return commonText("cant.use.petsuititem");

    const int suitId = model.petSuitId.value_or(0);
    const PetSuitConfig* suit = g_rewardSuit.find(suitId);
    // A suit not owned yet is at no level: its first use gives it, whatever its top level is.
    const OwnedPetSuit* owned = ownedPetSuit(suitId);
    // With a top level of 5, a suit owned at 5 is refused and one at 4 passes. A suit with no
    // upgrade data is not refused here.
    return when(owned && suit && suit->upgrades && suit->upgrades->maxlevel <= owned->suit_lvl, "R_55");
}

Refusal refusePill(const ItemUse& use) {
    if (!functionIsOpen(GameFunction::InnerForce))
        return joinWords({commonText("common.text.innerforce"), commonText("common.label.functionNotOpen")});
    const MarrowWash* pill = g_innerforce->wash.find(use.modelId);
    // A pill with no entry in the wash table has no stage to reach, so only its remaining uses can
    // refuse it.
    if (pill && !pill->isMetBy(g_leadHero.inner_force_round, g_leadHero.inner_force_lvl)) {
        const InnerForceStage stage = getInnerMeg(pill->needinnerforcelvl);
        return commonText("INNERFORCE_ERROR_10", pill->needinnerforceround, stage.grade, stage.step);
    }
    return whenUsedUp(use);
}

Refusal refuseFruit(const ItemUse& use) {
    if (!functionIsOpen(GameFunction::Pet)) return commonText("pet.system.unopen");
    if (g_leadHero.pet_lvl == 0) return commonText("FRUIT_ERROR_4", 1);
    return whenUsedUp(use);
}

// Counts the pieces that bring a hero up to the lead hero's level and experience, rounded up so
// that the last gap closes. If the levels lie 1000 apart, the lead hero has 200 and this hero 50,
// the gap is 1150, and pieces of 500 give 3. `experienceEach` must be above 0. A hero who is not
// owned gets 0, which means no use, not no limit.
int itemsToCatchUp(const ItemUse& use, int experienceEach) {
    const OwnedHero* hero = findOwnedHero(use.heroId);
    if (!hero) return 0;
    const double behind = static_cast<double>(getNeedExperienceToNewLevel(hero->level, g_leadHero.level)) +
                          g_leadHero.exp_cur - hero->exp;
    return floorToInt(std::ceil(behind / experienceEach));
}

}  // namespace

std::optional<double> busySeconds(ItemType kind) {
    if (kind == ItemType::Costume) return COSTUME_TIMEOUT;
    const bool blocks = kind == ItemType::PetCostume || kind == ItemType::TowerStone || kind == ItemType::MarrowPill ||
                        kind == ItemType::PetFruit;
    return blocks ? std::optional(REPLY_TIMEOUT) : std::nullopt;
}

bool givesExperience(const ItemConfig& model) {
    return model.afterusingobtainedexp.value_or(0) > 0;
}

std::optional<std::string> refusalOf(const ItemUse& use) {
    const ItemConfig& model = use.model();
    // The lower of the two levels counts: with the lead hero at 30 and the selected one at 12, an
    // item for level 20 is refused.
    if (std::min(g_leadHero.level, getHeroLevel(use.heroId)) < model.useLevel)
        return commonText("general.tip.unenoughlev");

    switch (model.itemType) {
        case ItemType::Equipment: return when(isHeroBeauty(use.heroId), "B_37");
        case ItemType::Material:
            return when(use.modelId == INNER_FORCE_ITEM && !functionIsOpen(GameFunction::InnerForce), "R_46");
        case ItemType::SkillBook: return when(!bookFits(model, use.heroId), "general.tip.bookstudy");
        case ItemType::Consumable: return refuseConsumable(use);
        case ItemType::HeroInvitation:
            return when(findOwnedHero(model.inviteHeroID.value_or(0)) != nullptr, "tip.heroitem.wrong");
        case ItemType::HeartMethod: return whileLocked(GameFunction::HeartMethod, "tip.xinfa_item.wrong");
        case ItemType::DriftTicket:
            if (!functionIsOpen(GameFunction::Torrent)) return commonText("tip.ticket_item.wrong");
            return when(hasNoRoom(use), "ticket.max.count");
        case ItemType::PetEgg: return whileLocked(GameFunction::Pet, "pet.system.unopen");
        case ItemType::PetCostume: return refusePetCostume(model);
        case ItemType::TowerStone:
            if (!functionIsOpen(GameFunction::Tower)) return commonText("text.Tower.unOpen");
            return when(hasNoRoom(use), "tower.atk.max");
        case ItemType::SuitStonePack:
        case ItemType::CrystalPack: return whileLocked(GameFunction::SuitStone, "tip.suit.funtionUnopen");
        case ItemType::ServantCard:
            // Cards pass at levels 12 to 17: 11 gets this text and 18 the next one.
            if (EstateInfo.servantLvl < FIRST_SERVANT_CARD_LEVEL) return commonText("MOUNTAIN_VILLA_155");
            return when(EstateInfo.servantLvl >= TOP_SERVANT_LEVEL, "MOUNTAIN_VILLA_153");
        case ItemType::MarrowPill: return refusePill(use);
        case ItemType::PetFruit: return refuseFruit(use);
        default: return std::nullopt;
    }
}

std::optional<int> useLimitOf(const ItemUse& use) {
    const ItemConfig& model = use.model();
    // Asked before stamina, so a model that gives both is limited by experience alone.
    if (givesExperience(model)) return itemsToCatchUp(use, model.afterusingobtainedexp.value_or(0));
    if (givesStamina(model)) {
        const int staminaEach = model.afterusingobtainedstamina.value_or(0);
        // Rounded down, so that no piece is partly wasted: 55 of 100 with 20 each gives 2. The 1.0
        // moves the sum to floating point before the subtraction, which keeps the fraction and
        // avoids an int overflow.
        return floorToInt((1.0 * g_leadHero.stamina_max - g_leadHero.stamina_cur) / staminaEach);
    }

    switch (model.itemType) {
        case ItemType::DriftTicket: return MAX_DRIFT_INCOMES - g_leadHero.drift_rest_income;
        case ItemType::TowerStone:
            // Before the progress has come, the server alone knows the attacks held.
            if (!g_towerInfo) return std::nullopt;
            return MAX_TOWER_ATTACKS - g_towerInfo->rest_count;
        case ItemType::CrystalPack: return MAX_CRYSTAL_PACKS;
        case ItemType::MarrowPill: return usesLeft(g_leadHero.xisui, use.modelId);
        case ItemType::PetFruit: return usesLeft(g_leadHero.Zhuguo, use.modelId);
        default: return std::nullopt;
    }
}

void updateItemCount(std::int64_t id, int used) {
    // A negative `used` would grow the stack, and 0 would emit `itemsChanged` with nothing
    // changed.
    if (used > 0) setCurrentItemCount(id, -used);
}

}  // namespace ink
