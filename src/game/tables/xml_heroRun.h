#pragma once

#include "game/tables/Table.h"

namespace ink {

/// The role types, held by column: each column maps a hero id to one value.
struct PlayerTypesInfo {
    TableMap<std::string> cHeadPic;
    /// The walking animation on walkable maps.
    TableMap<std::string> cRunActionName;
    /// The hero table's own model, copied when the table is made: nothing needs to fill it in at run time.
    TableMap<int> model;
    TableMap<std::string> cName, cBodyPic, cAtkSound, cDieSound, cEscapeName, iSkill;
    TableMap<int> iParty, iInitLife, iGrowLife, iInitatk, iGrowatk, iInitdef, iGrowdef;
    TableMap<int> iCritRate, iCrit, iBack, iDodge;
    /// No source fills the type column, so the module leaves it out and it reads as empty.
    TableMap<int> iTypeId;
};

extern const Table<PlayerTypesInfo> g_playerTypesInfo;

/// The head picture of a role type, or a general one for an unknown type.
std::string roleHeadPicture(int heroId);

}  // namespace ink
