/*
 * Holds the arithmetic of a fight, from figure and animation ids through blows and chances to the
 * grade and its rewards. A blow is an attack power times the share that the defence lets through,
 * with flat damage added afterwards; buff damage follows the same path with its own pair of
 * functions. Life left and rounds used add up to a grade, which then scales experience and money.
 * Nothing is stored between calls.
 */
#include "game/formulas/battle.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/tables/xml_godWeapon.h"

namespace ink {
namespace {

constexpr int BEST_GRADE = 20;
constexpr int GRADES_PER_RANK = 4;
constexpr double LEAST_POWER = 10;

/// A value for the grades up to 3, for 4 to 7, and so on; the last is for the best grade alone.
template <typename T>
using ByRank = std::array<T, BEST_GRADE / GRADES_PER_RANK + 1>;

/// A grade beyond the best one is its own factor.
double gradeFactor(const ByRank<double>& factors, int grade) {
    // Clamping at 0 keeps a negative grade from indexing before the array; 20 / 4 reaches the last
    // entry, 5.
    return grade > BEST_GRADE ? grade : factors[std::max(grade, 0) / GRADES_PER_RANK];
}

// Equals 1 / (1 + 0.005 * defence): a defence of 200 lets half through, and more defence nears 0
// without reaching it.
double throughDefence(double defence) {
    return 1 - 0.005 * defence / (1 + 0.005 * defence);
}

/// A blow that lands at all takes at least one point.
double atLeastAScratch(double damage) {
    // Zero and negative damage pass unchanged, so a blow that does nothing is not raised to 1.
    return damage > 0 && damage < 1 ? 1 : damage;
}

}  // namespace

std::string battleModelId(std::string modelId) {
    constexpr std::string_view PREFIX = "102";
    // An empty id stays empty; without the test it would turn into the bare prefix.
    return modelId.empty() ? modelId : modelId.replace(0, PREFIX.size(), PREFIX);
}

std::string beautyBattleModelId(std::string walkingModelId) {
    constexpr std::string_view WALKING = "1010", FIGHTING = "1020";
    // Both patterns have the same length, so the search resumes right behind the replaced digits.
    for (auto at = walkingModelId.find(WALKING); at != std::string::npos;
         at = walkingModelId.find(WALKING, at + FIGHTING.size())) {
        walkingModelId.replace(at, WALKING.size(), FIGHTING);
    }
    return walkingModelId;
}

int petSkillKey(int skillLevel) {
    constexpr int LEVELS_PER_SKILL = 20, LAST_KEY = 100;
    // Rounds down to a multiple of 20, then caps: level 57 gives 40, level 135 gives 100.
    return std::min(skillLevel - skillLevel % LEVELS_PER_SKILL, LAST_KEY);
}

int godWeaponLevelByExp(const GodWeaponConfig& weapon, int exp) {
    int level = 1;
    // Wider than int, so taking off the steps' costs one after another has room to go far below
    // zero.
    std::int64_t left = exp;
    for (const GodWeaponLevel& step : weapon.level) {
        left -= step.exp;
        // The level is one past the last step paid in full. With steps 1 and 2 costing 100 and
        // 200, an exp of 250 leaves 150 and then -50, so the level is 2. This relies on steps in
        // rising order.
        if (left >= 0) level = step.id + 1;
    }
    return std::clamp(level, 1, GOD_WEAPON_TOP_LEVEL);
}

std::string estimateFight(int value) {
    constexpr ByRank<const char*> ANIMATIONS{"Effect/1320018", "Effect/1320017", "Effect/1320016",
                                             "Effect/1320015", "Effect/1320014", "Effect/1320013"};
    // Adds the low four bits to the next four: 168 is 8 + 10 = 18, which picks entry 4,
    // "Effect/1320014". The sum can reach 30, hence the separate case above 20.
    const int grade = (value & 15) + ((value >> 4) & 15);
    return grade > BEST_GRADE ? "Effect/1320017_1" : ANIMATIONS[grade / GRADES_PER_RANK];
}

double calcTeamInvitedRewardMoney(double role_lvl) {
    // A started ten of levels counts whole: level 40 gives 9000, level 41 gives 10000.
    return 5000 + std::ceil(role_lvl / 10) * 1000;
}

double calcPetPotential(double speed) {
    return speed * 10 / 10;
}

double calcMaxLife(double player_life, double item_life) {
    return player_life + item_life;
}

double calcDamangePower(double hero_att, double item_att, double buff_att, double skill_coef, double item_attper,
                        double buff_attper, double add_atk) {
    // The minimum applies to the flat sum, before the skill and percentage factors, so a strong
    // negative buff still leaves 10 to multiply.
    const double attack = std::max(hero_att + item_att + buff_att + add_atk, LEAST_POWER);
    return attack * skill_coef * (1 + item_attper) * (1 + buff_attper);
}

double calcHurtPercent(double hero_def, double item_def, double buff_def, double item_defper, double buff_defper,
                       double add_defper) {
    // add_defper is added to the flat sum here, not used as a percentage factor as the other two
    // "defper" values are.
    const double defence = std::max(hero_def + item_def + buff_def + add_defper, LEAST_POWER);
    return throughDefence(defence * (1 + item_defper) * (1 + buff_defper));
}

double calcBackDamange(double attack_power, double def_power, double skill_damege, double undulate) {
    // The skill's flat damage is added after the defence factor, so defence does not reduce it.
    return atLeastAScratch(attack_power * def_power * undulate + skill_damege);
}

double calcCritical_probability(double item, double buff, double attacker, double target_level) {
    const double rating = item + buff + attacker;
    // With a rating of at least 0 and a level above 0 the chance stays below 1: a rating of 1000
    // against level 50 gives one half.
    return rating / (rating + 20 * target_level);
}

double calcCritical_power(double item, double buff, double body) {
    const double rating = item + buff + body;
    // Starts at 1.5 for no rating and flattens as it grows: a rating of 1000 gives 1.5 + 5 / 2.3,
    // about 3.67.
    return 1.5 + rating * 0.005 / (1 + rating * 0.0013);
}

double calcDamange(double attack_power, double def_power, double skill_damege, double undulate, bool is_critical,
                   double critical_power, double item_damege) {
    const double damage = attack_power * def_power * undulate + skill_damege + item_damege;
    // A critical blow multiplies the flat skill and item damage too: 100 * 0.5 * 1 + 20 + 10 = 80
    // becomes 160 at a power of 2.
    return atLeastAScratch(is_critical ? damage * critical_power : damage);
}

double calcTreat(double treat_coef, double treat_add, double treat_Percent, double target_maxhp, double skill_level) {
    // Skill level 1 gets the bare coefficient; each further level adds treat_add once.
    return target_maxhp * treat_Percent + (treat_coef + treat_add * (skill_level - 1));
}

double calcAbsorbHP(double absorb_coef, double absorb_add, double skill_level, double damege_all) {
    return damege_all * (absorb_coef + absorb_add * (skill_level - 1));
}

double calcBuffHurtPower(double hero_att, double item_att, double buff_att, double buff_coef, double item_attper,
                         double buff_attper) {
    // Unlike calcDamangePower, this sets no minimum on the flat sum, so a sum of zero gives zero
    // damage.
    return (hero_att + item_att + buff_att) * buff_coef * (1 + item_attper) * (1 + buff_attper);
}

double calcBuffHurtPercent(double hero_def, double item_def, double buff_def, double item_defper, double buff_defper) {
    return throughDefence((hero_def + item_def + buff_def) * (1 + item_defper) * (1 + buff_defper));
}

double calcBuffHurt(double buff_hurt_power, double buff_hurt_percent) {
    return buff_hurt_power * buff_hurt_percent;
}

double calcMiss_probability(ChanceRating target, ChanceRating attacker, double target_level) {
    // An attacker whose rating is equal or higher leaves a lead of 0, and so no chance at all.
    const double lead =
        std::max(target.item + target.buff + target.body - attacker.item - attacker.buff - attacker.body, 0.0);
    return lead / (lead + target_level * 20);
}

double calcHitback_probability(ChanceRating target, ChanceRating attacker, double target_level) {
    return calcMiss_probability(target, attacker, target_level);
}

int calcBattleLifeScore(double life_ratio) {
    if (life_ratio <= 20) return 2;
    if (life_ratio <= 40) return 4;
    if (life_ratio <= 60) return 6;
    return life_ratio <= 80 ? 8 : 10;
}

int calcBattleRoundScore(double round_count) {
    // Bounds are exclusive here but inclusive in calcBattleLifeScore: round 4 already scores 8,
    // while a life of exactly 20 per cent still scores 2.
    if (round_count < 4) return 10;
    if (round_count < 9) return 8;
    if (round_count < 16) return 6;
    return round_count < 23 ? 4 : 2;
}

int calcPassGateGrade(double round_count, double life_ratio) {
    // Each part is 2 to 10, so the grade runs from 4 to 20 and stays within the factor tables.
    return calcBattleLifeScore(life_ratio) + calcBattleRoundScore(round_count);
}

/// A grade of 11 ranks with 8 to 10 here as for a cleared stage: it is worth no more than a grade of 20.
double calcWinNpcExp(double base, double role_lvl, double npc_lvl, int grade) {
    // Ten levels above the opponent take off 20 per cent; the loss stops at half, from 25 levels
    // above, and the gain at double, from 50 below.
    const double overLevel = std::clamp((role_lvl - npc_lvl) * 0.02, -1.0, 0.5);
    return base * (1 - overLevel) * gradeFactor({0, 1.03, 1.06, 1.09, 1.12, 1.15}, grade);
}

double calcPassGateExp(double base, double role_lvl, double instance_lvl, int grade) {
    return calcWinNpcExp(base, role_lvl, instance_lvl, grade);
}

double calcPassGateMoney(double base, int grade) {
    return base * gradeFactor({0, 0.201, 0.207, 0.213, 0.219, 0.225}, grade);
}

}  // namespace ink
