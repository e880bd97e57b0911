#include "game/state/TaskBoards.h"

#include "platform/base/NotBuilt.h"

namespace ink {

bool isSubTaskItemShow() {
    notBuilt("task boards");
    return false;
}

bool isAnyBoardTaskClaimable() {
    notBuilt("task boards");
    return false;
}

void checkAllSubTask() {
    notBuilt("task boards");
}

}  // namespace ink
