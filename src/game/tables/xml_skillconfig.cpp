/*
 * Reads the skills into a table by id, each with its display, sound, timing and effect fields.
 */
#include "game/tables/xml_skillconfig.h"

#include "game/tables/Cell.h"

namespace ink {

// The numbers of a skill's effect, kept in a row apart from SkillConfig. Some come in pairs, such
// as fixedDamage with fixedDamageUpdate.
TABLE_ROW(SkillEffect, hurtCoefficient, hurtCoefficientUpdate, vampireCoefficient, vampireCoefficientUpdate,
          fixedDamage, fixedDamageUpdate, healValue, healUpdateValue, healPercent, punctureDamage, punctureDamageUpdate,
          needAngerInputUpdate, buffPercent, buffTarget, buffID, buffRound)
TABLE_ROW(SkillConfig, name, type, showType, description, icon, initialversus, versuscoefficient, ignoreSelf,
          dischargeeffect, trajectoryeffect, targeteffect, dischargesound, trajectorysound, targetsound, studylevel,
          initialtime, timecoefficient, needanger, chargeround, trickID, textID, ignoretexteffect, skilleffect)

const IdTable<SkillConfig> g_skillconfig{"xml_skillconfig", "g_skillconfig"};

}  // namespace ink
