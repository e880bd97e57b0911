/*
 * Shows at most one of two countdown clocks, together with its title, and hides the other pair.
 */
#include "game/toolkit/LifeClocks.h"

#include "game/toolkit/PublicWidget.h"

namespace ink {

bool showLifeClocks(CountdownLabel& restore, Node& restoreTitle, CountdownLabel& revive, Node& reviveTitle) {
    // When both count, the restore clock wins.
    const bool restoring = restore.isCounting(), reviving = !restoring && revive.isCounting();
    restoreTitle.setVisible(restoring);
    restore.setVisible(restoring);
    reviveTitle.setVisible(reviving);
    revive.setVisible(reviving);
    return reviving;
}

}  // namespace ink
