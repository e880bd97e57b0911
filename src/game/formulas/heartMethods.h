#pragma once

#include "game/formulas/Attributes.h"
#include "game/tables/xml_xinfa.h"

namespace ink {

inline constexpr int HEART_METHOD_LEVELS_PER_STEP = 5;

/// What a method at a level adds to its wearer: attack to outer defence, each the total at that level.
AttrMap heartMethodGains(const HeartMethodConfig& method, int level);

/// The id of the method that a bag item teaches.
std::optional<int> heartMethodTaughtBy(int itemModel);

/// The cultivation points that rising from one level to another costs.
int heartMethodCost(const HeartMethodConfig& method, int fromLevel, int toLevel);

/// The levels that "ten practices" asks for: fewer near the top.
int tenPracticeLevels(int level);

/// Null at the top level.
const HeartMethodStep* nextHeartMethodStep(const HeartMethodConfig& method, int level);

/// The step that lies on exactly this level, or null.
const HeartMethodStep* heartMethodStepReachedAt(const HeartMethodConfig& method, int level);

enum class HeartMethodLook { Worn, Listed, Mark, AdvancedMark };

/// The animation's path, such as "Effect/xf001_1". The worn and the listed look change above level 50.
std::string heartMethodAnimation(const HeartMethodConfig& method, HeartMethodLook look, int level = 1);

}  // namespace ink
