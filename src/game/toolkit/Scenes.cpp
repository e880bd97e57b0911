/*
 * Swaps the running scene, names the screen the player is on, and judges whether an asker
 * remembered from there still stands when its answer comes. Delays that no node owns hang on a
 * single owner stored for the role, made at the first delay; dropping it ends them together.
 */
#include "game/toolkit/Scenes.h"

#include <algorithm>
#include <vector>

#include "game/state/Store.h"
#include "platform/engine/Director.h"

namespace ink {
namespace {

auto& delaysOfTheRole = roleStore<std::unique_ptr<Owner>>();

}  // namespace

void runAppScene(std::function<void(Scene&)> build, double fadeSeconds) {
    const bool isFirst = runningScene().children().empty();
    director().replaceScene(std::move(build), isFirst ? 0 : fadeSeconds);
}

Node& screenOnTop() {
    Scene& scene = runningScene();
    const std::vector<Node*> screens = scene.children();
    // The search runs from the last child back, so of two open modal screens the later one is
    // taken.
    const auto top = std::ranges::find_if(screens.rbegin(), screens.rend(), &Node::isModal);
    return top == screens.rend() ? scene : **top;
}

bool isStillOpen(const Asker& asker) {
    const Node* node = asker.open<Node>();
    if (!node) return false;
    // The asker may be the scene itself, as `screenOnTop` gives it when no modal screen is open.
    return node == &runningScene() || node->findAncestor<Scene>() == &runningScene();
}

bool isToldFor(bool waited, const Asker& asker) {
    return waited ? asker.open<Owner>() != nullptr : !isStillOpen(asker);
}

void runFunctionAfeterDelay(std::function<void()> callback, double delay) {
    if (!delaysOfTheRole) delaysOfTheRole = std::make_unique<Owner>();
    scheduler().after(*delaysOfTheRole, delay, std::move(callback));
}

void endTheRolesDelays() {
    delaysOfTheRole.reset();
}

}  // namespace ink
