#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Scene.h"

namespace ink {

inline constexpr double SCENE_FADE_SECONDS = 0.6;

/// Shows a new scene: through a fade, unless it is the app's first. Build its content before or right after the call;
/// it becomes the running scene when the current callback returns.
Scene& runAppScene(std::unique_ptr<Scene> scene, double fadeSeconds = SCENE_FADE_SECONDS);

/// Shows a new scene that holds one screen.
template <typename Screen, typename... Args>
Screen& openAsScene(Args&&... args) {
    auto scene = std::make_unique<Scene>();
    Screen& screen = scene->add<Screen>(std::forward<Args>(args)...);
    runAppScene(std::move(scene));
    return screen;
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
