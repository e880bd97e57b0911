/*
 * Reads the role types by column, so one hero's values are spread over maps that share its id.
 */
#include "game/tables/xml_heroRun.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(PlayerTypesInfo, cHeadPic, cRunActionName, model, cName, cBodyPic, cAtkSound, cDieSound, cEscapeName, iSkill,
          iParty, iInitLife, iGrowLife, iInitatk, iGrowatk, iInitdef, iGrowdef, iCritRate, iCrit, iBack, iDodge,
          iTypeId)

const Table<PlayerTypesInfo> g_playerTypesInfo{"xml_heroRun", "g_playerTypesInfo"};

std::string roleHeadPicture(int heroId) {
    // Only this column is asked: a hero listed in the others but not here gets the general
    // picture.
    const std::string* head = g_playerTypesInfo->cHeadPic.find(heroId);
    return head ? *head : "1030084";
}

}  // namespace ink
