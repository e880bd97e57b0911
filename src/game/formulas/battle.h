#pragma once

#include <string>

namespace ink {

struct GodWeaponConfig;

// What the playback works out for itself

/// The battle figure of any model: its id with "102" for the first three digits.
std::string battleModelId(std::string modelId);
/// The same for the companion, whose table names her walking figure.
std::string beautyBattleModelId(std::string walkingModelId);
/// The key of a pet's skill list that a skill level has reached.
int petSkillKey(int skillLevel);
int godWeaponLevelByExp(const GodWeaponConfig& weapon, int exp);
/// The animation of a grade byte, which holds two scores of four bits.
std::string estimateFight(int value);

// The rules by which the server fights. The combat power, `calcBattleAttrPotential`, is `getPotentialByAttr`. Each
// gives its result, and its part scores and level factor, only as its return value: nothing reads them back later.

double calcTeamInvitedRewardMoney(double role_lvl);
double calcPetPotential(double speed);
double calcMaxLife(double player_life, double item_life);

double calcDamangePower(double hero_att, double item_att, double buff_att, double skill_coef, double item_attper,
                        double buff_attper, double add_atk);
/// The part of a blow that gets through the defence.
double calcHurtPercent(double hero_def, double item_def, double buff_def, double item_defper, double buff_defper,
                       double add_defper);
double calcBackDamange(double attack_power, double def_power, double skill_damege, double undulate);
double calcCritical_probability(double item, double buff, double attacker, double target_level);
double calcCritical_power(double item, double buff, double body);
double calcDamange(double attack_power, double def_power, double skill_damege, double undulate, bool is_critical,
                   double critical_power, double item_damege);
double calcTreat(double treat_coef, double treat_add, double treat_Percent, double target_maxhp, double skill_level);
double calcAbsorbHP(double absorb_coef, double absorb_add, double skill_level, double damege_all);

double calcBuffHurtPower(double hero_att, double item_att, double buff_att, double buff_coef, double item_attper,
                         double buff_attper);
double calcBuffHurtPercent(double hero_def, double item_def, double buff_def, double item_defper, double buff_defper);
double calcBuffHurt(double buff_hurt_power, double buff_hurt_percent);

/// A fighter's rating in dodging or in countering, by where it comes from.
struct ChanceRating {
    double item{}, buff{}, body{};
};
double calcMiss_probability(ChanceRating target, ChanceRating attacker, double target_level);
double calcHitback_probability(ChanceRating target, ChanceRating attacker, double target_level);

/// `life_ratio` is in per cent.
int calcBattleLifeScore(double life_ratio);
int calcBattleRoundScore(double round_count);
int calcPassGateGrade(double round_count, double life_ratio);
double calcWinNpcExp(double base, double role_lvl, double npc_lvl, int grade);
double calcPassGateExp(double base, double role_lvl, double instance_lvl, int grade);
double calcPassGateMoney(double base, int grade);

}  // namespace ink
