/*
 * Works out what a combat pet gives its owner: stage, skill, speed and attributes from levels,
 * owned suits and fruits eaten. The functions keep no state; they read the loaded tables and take
 * the player's progress as arguments. petBattleGains joins the parts: it sums the suits, then adds
 * the halo's gains, already raised by the fruits. Its speed argument must hold the fruits' speed
 * beforehand, as petSpeed returns it, because only the suits' speed is added there.
 */
#include "game/formulas/pets.h"

#include <algorithm>
#include <cmath>

#include "game/tables/xml_fish.h"
#include "game/tables/xml_goldconfig.h"

namespace ink {

namespace {

constexpr int SKILL_LEVELS_PER_STEP = 20;
constexpr int LAST_SKILL_STEP = 100;
/// Add the position of the bait, 2 or 3.
constexpr int GOLD_BAIT_PRICES = 319;

// A suit without upgrades, or a level that its upgrades do not list, gets the default factors
// instead of an error.
PetSuitFactors factorsAt(const PetSuitConfig& suit, int suitLevel) {
    const PetSuitFactors* factors = suit.upgrades ? suit.upgrades->upgradeLevel.find(suitLevel) : nullptr;
    return factors ? *factors : PetSuitFactors{};
}

}  // namespace

const CombatPetConfig& combatPetConfig() {
    return g_combatPet->petList.at(COMBAT_PET_ID);
}

int petStage(int petLevel) {
    // A pet of level 0 has reached no stage yet: its lists have no entry for it.
    if (petLevel <= 0) return 0;
    // Taking 1 off first keeps the tenth level in its stage: level 10 gives 9 / 10 + 1 = 1 and
    // level 11 gives 10 / 10 + 1 = 2. The cap at the number of models keeps a higher level on the
    // last stage.
    return std::min((petLevel - 1) / PET_LEVELS_PER_STAGE + 1, combatPetConfig().models.size());
}

int petSkillId(int skillLevel) {
    // The level is rounded down to a multiple of 20 and held within 0 to 100: 47 reads entry 40,
    // 19 reads entry 0 and 135 reads entry 100. The list needs an entry for each of these steps.
    return combatPetConfig().skillList.at(
        std::clamp(skillLevel - skillLevel % SKILL_LEVELS_PER_STEP, 0, LAST_SKILL_STEP));
}

PetBonus petSuitBonus(const PetSuitConfig& suit, int suitLevel) {
    const PetSuitFactors factors = factorsAt(suit, suitLevel);
    // The suit's level scales speed and attributes, but the skill levels are granted as they
    // stand.
    PetBonus bonus{
        .speed = suit.plus_speed * factors.speedpercent, .skillLevels = suit.plus_skill_lvl, .attributes = {}};
    addAttrs(bonus.attributes, suit.attr, factors.attrpercent);
    return bonus;
}

PetBonus petSuitsBonus(const std::map<int, int>& suitLevels) {
    PetBonus sum;
    for (const auto& [suitId, level] : suitLevels) {
        const PetSuitConfig* suit = findPetSuit(suitId);
        // An owned suit that the table does not know is passed over, so the others still count.
        if (!suit) continue;
        const PetBonus bonus = petSuitBonus(*suit, level);
        sum.speed += bonus.speed;
        sum.skillLevels += bonus.skillLevels;
        addAttrs(sum.attributes, bonus.attributes);
    }
    return sum;
}

AttrMap petSuitLevelUpGains(const PetSuitConfig& suit, int newLevel) {
    // Level 1 brings the suit's attributes once in full. A later level brings only the difference
    // between its factor and the one before; for a suit without upgrades both are the default, so
    // the gain is 0.
    const double step =
        newLevel <= 1 ? 1 : factorsAt(suit, newLevel).attrpercent - factorsAt(suit, newLevel - 1).attrpercent;
    AttrMap gains;
    addAttrs(gains, suit.attr, step);
    // The factors are decimals that a double holds only nearly: 1.5 less 1.3 of 100 comes out a hair below 20, and
    // the whole gain shown would lose one. The gain is kept to the millionth, as far as the table's factors go.
    for (auto& [type, gain] : gains) gain = std::round(gain * 1e6) / 1e6;
    return gains;
}

bool canRaisePetSuit(const PetSuitConfig& suit, int suitLevel) {
    return suit.upgrades && suitLevel < suit.upgrades->maxlevel;
}

UseGain petFruitGain(const std::map<int, int>& fruits, int attribute) {
    UseGain sum;
    for (const auto& [itemModel, uses] : fruits) {
        const PetFruit* fruit = g_combatPet->fruit.find(itemModel);
        // A fruit missing from the table, or one that does not touch this attribute, adds nothing.
        if (const UseGain* gain = fruit ? fruit->attries.find(attribute) : nullptr) sum.add(*gain, uses);
    }
    return sum;
}

double fruitSpeed(const std::map<int, int>& fruits) {
    double speed = 0;
    for (const auto& [itemModel, uses] : fruits) {
        const PetFruit* fruit = g_combatPet->fruit.find(itemModel);
        // Unlike its attributes, a fruit's speed counts once, however many of it were eaten.
        if (fruit && uses != 0) speed += fruit->speed;
    }
    return speed;
}

double petSpeed(int petLevel, const std::map<int, int>& fruits) {
    const int* own = combatPetConfig().fightSpeeds.find(petLevel);
    // A level without a speed entry counts as 0, and the fruits' speed is still added.
    return (own ? *own : 0) + fruitSpeed(fruits);
}

AttrMap petHaloGains(int haloLevel, const std::map<int, int>& fruits) {
    AttrMap gains;
    for (const auto& [attribute, values] : combatPetConfig().attrList) {
        // An attribute with no value at this halo level is left out of the result, so fruits alone
        // never create one.
        if (const double* value = values.find(haloLevel))
            gains[attribute] = petFruitGain(fruits, attribute).appliedTo(*value);
    }
    return gains;
}

LevelAndExp replayExperience(LevelAndExp now, int gain, const List<int>& needs) {
    const int top = needs.size();
    // An empty list has no top entry to read below, so the state goes back unchanged.
    if (top == 0) return now;
    const std::int64_t need_at_top = needs.at(top);
    // The sum is taken in 64 bits, as experience and gain together may exceed an int.
    std::int64_t total = std::int64_t{now.exp} + gain;
    int level = now.level;
    // A level outside the list stops the walk where it is.
    for (const int* need = needs.find(level); need && *need < total; need = needs.find(level)) {
        // With needs of 100, 200 and 300, level 1 holding 50 and a gain of 150 make 200: 100 is
        // paid for level 2, and the 100 left does not exceed 200, so the walk ends there.
        total -= *need;
        level += 1;
    }
    // With the same needs, a gain of 700 pays for all three levels and reaches 4, beyond the top.
    // The result is level 3 with the 50 held before; what was left of the gain is dropped.
    if (level > top) return {.level = top, .exp = static_cast<int>(std::min<std::int64_t>(now.exp, need_at_top))};
    // The cap also covers a walk that never began, such as from a level below the list, and keeps
    // the value within an int.
    return {.level = level, .exp = static_cast<int>(std::min(total, need_at_top))};
}

int petLevelInStage(int petLevel) {
    if (petLevel <= 0) return 0;
    const int within = petLevel % PET_LEVELS_PER_STAGE;
    // A multiple of ten is the last level of its stage, not the start of the next: 20 gives 10 and
    // 21 gives 1.
    return within == 0 ? PET_LEVELS_PER_STAGE : within;
}

double baitPrice(int position, double discount) {
    const BaitConfig& bait = g_bait.at(position);
    // Bait 1 has its own price and ignores the discount. Positions 2 and 3 read the price rows 321
    // and 322. The bait's row is looked up in either case, so it must exist for the gold baits
    // too.
    return position == 1 ? bait.price : g_goldconfig.at(GOLD_BAIT_PRICES + position) * discount;
}

PetBattleAttributes petBattleGains(const std::map<int, int>& suitLevels, int haloLevel, double speed,
                                   const std::map<int, int>& fruits) {
    const PetBonus suits = petSuitsBonus(suitLevels);
    PetBattleAttributes sums{.speed = speed + suits.speed, .lvl = suits.skillLevels, .attributes = suits.attributes};
    addAttrs(sums.attributes, petHaloGains(haloLevel, fruits));
    return sums;
}

}  // namespace ink
