#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Scene.h"

namespace ink {

inline constexpr double SCENE_FADE_SECONDS = 0.6;

/// Shows a new scene: through a fade, unless it is the app's first. When the current callback returns, the running
/// scene exits and `build` fills the new one, which is the running scene from then on.
void runAppScene(std::function<void(Scene&)> build, double fadeSeconds = SCENE_FADE_SECONDS);

/// Shows a new scene that holds one screen, made of these arguments once the scene left has exited.
template <typename Screen, typename... Args>
void openAsScene(Args&&... args) {
    runAppScene([... made = std::forward<Args>(args)](Scene& scene) { scene.add<Screen>(made...); });
}

/// Opens a screen on the running scene, in place of an open one of its kind.
template <typename Screen, typename... Args>
Placed<Screen>& openScreen(Args&&... args) {
    if (auto* open = findOpen<Screen>()) open->removeFromParent();
    return runningScene().add<Screen>(std::forward<Args>(args)...);
}

template <typename Screen>
void closeScreen() {
    if (auto* open = findOpen<Screen>()) open->removeFromParent();
}

template <typename Screen>
bool isLayerExit() {
    return findOpen<Screen>() != nullptr;
}

/// For a delay that no node owns; it ends with the role. A screen uses its own `after`.
void runFunctionAfeterDelay(std::function<void()> callback, double delay);

}  // namespace ink
