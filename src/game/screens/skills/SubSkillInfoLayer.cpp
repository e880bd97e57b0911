#include "game/screens/skills/SubSkillInfoLayer.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void SubSkillInfoLayer::show(Point, Point, int, int, int) {
    notBuilt("sub skills");
}

}  // namespace ink
