#pragma once

#include <string>

#include "platform/engine/Node.h"

namespace ink {

/// The guide's table names its screens; these find them.

inline const std::string GUIDE_CITY = "SceneLayer";

bool isGuidedScreen(const Node& node, const std::string& moduleName);
/// Anywhere on the running scene; null while it is closed.
Node* findGuidedScreen(const std::string& moduleName);

/// The step after one that has a row.
int guideStepAfter(int step);
/// The first step from this one on that a player can carry out with the screens that have joined.
int firstPlayableStep(int step);

}  // namespace ink
