#include "game/screens/skills/SubSkillLayer.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void SubSkillLayer::show(int, int) {
    notBuilt("sub skills");
}

}  // namespace ink
