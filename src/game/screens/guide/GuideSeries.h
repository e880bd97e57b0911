#pragma once

#include <optional>
#include <span>

#include "game/state/MenuSlots.h"
#include "game/tables/QuestPosition.h"
#include "platform/engine/Geometry.h"

namespace ink {

class Button;

/// What the series need of the main scene, which gives it in its own source file: `const GuideSceneOf city{{...}};`
struct GuideScene {
    /// The function menu's button, while the menu shows it.
    const Button* (*menuButton)(MenuSlot slot) = nullptr;
    void (*openMenu)() = nullptr;
    /// The tip over the scene that leads into the tower's series.
    void (*towerTip)() = nullptr;
};
struct GuideSceneOf {
    explicit GuideSceneOf(const GuideScene& scene);
};

/// A series of the guide that the story starts when it reaches a task.
struct GuideSeries {
    QuestPosition startsAt;
    /// The bubble on the city that leads to the series' screen. The step after it is the one stored.
    int firstBubble{};
    /// The menu's button that the bubble stands above. Without one it points at the window's top right.
    std::optional<MenuSlot> button;
};

/// In the order of the story.
std::span<const GuideSeries> guideSeries();

/// The item model of the bag that a step asks the player to use.
std::optional<int> guideItemOf(int step);

}  // namespace ink
