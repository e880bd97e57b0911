/*
 * Answers gate questions by joining the lead hero's level with the main quest's position, both
 * read afresh on each call, so a result holds only until either changes.
 */
#include "game/state/Progress.h"

#include "game/formulas/instances.h"
#include "game/formulas/unlocking.h"
#include "game/state/RoleStore.h"

namespace ink {

RoleProgress roleProgress() {
    return {g_leadHero.level, currentTask.position()};
}

bool functionIsOpen(GameFunction function) {
    return isFunctionOpen(function, roleProgress());
}

bool checkLevelAndTaskCondition(int level, const QuestPosition& gate) {
    return g_leadHero.level >= level && currentTask.position().isAtOrAfter(gate);
}

std::optional<int> findMainTaskCityID() {
    return cityOfMainQuest(currentTask.position());
}

}  // namespace ink
