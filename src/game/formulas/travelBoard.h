#pragma once

#include "game/protocol/protocol_s2c_travel.h"
#include "game/tables/xml_travel.h"

namespace ink {

/// The gold for action points, and for attacking a boss, after the purchases already made.
double travelActionPointPrice(int purchasesMade);
double travelBossAttackPrice(int attacksBought);

/// The antecedents that each interval of meditating on a grid gives.
int meditationReward(const TravelGrid& grid);

/// The rule table's cell `gridId`; null for an id it lacks.
const TravelGrid* travelGrid(int gridId);
/// The boss or NPC `npcIndex` (from 1, in the table's order) of cell `gridId`; null when either is missing.
const TravelNpc* travelGridNpc(int gridId, int npcIndex);
/// The last cell, which ends a lap.
int travelLastGridId();

/// The money of an encounter's reward and of its penalty, and the share of life that a fight takes. Real numbers,
/// with no rounding.
double calcTravelDlgRewardMoney(double role_lvl, double map_lvl);
double calcTravelDlgPunishMoney(double role_lvl, double map_lvl);
double calcTravelFightDecLife(double rest_life, double max_life, double dec_percent);

}  // namespace ink
