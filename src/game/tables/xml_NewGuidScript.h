#pragma once

#include "game/tables/Table.h"

namespace ink {

/// The states of a role's guide that are no rows.
inline constexpr int GUIDE_OFF = -1;
inline constexpr int GUIDE_NOT_STARTED = 0;
inline constexpr int GUIDE_BETWEEN_SERIES = 1;

/// The hint to accept the next task: a row, but never a role's step.
inline constexpr int GUIDE_ACCEPT_TASK = 999;

/// Where the bubble stands, seen from the spot that it points at.
enum class GuideDirection { Below = 1, Above = 2, Right = 3, Left = 4 };

struct GuideStep {
    /// `GUIDE_BETWEEN_SERIES` ends the chain.
    int NextID{};
    GuideDirection direction{};
    /// The screen that shows the step: "SCENE_LAYER_TAG" and "SceneLayer". Screens are found by their type, never by a
    /// tag, so only the name is looked up; the tables hold each tag to one name, and each name to one tag.
    std::string ModuleTag;
    std::string ModuleName;
    /// The spot, in design units.
    int vx{};
    int vy{};
    std::string Caption;
};

extern const IdTable<GuideStep> g_newGuid;

}  // namespace ink
