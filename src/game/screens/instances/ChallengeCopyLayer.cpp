#include "game/screens/instances/ChallengeCopyLayer.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void ChallengeCopyLayer::joinTeam(int, ReportID, std::function<void()>) {
    notBuilt("team instances");
}

}  // namespace ink
