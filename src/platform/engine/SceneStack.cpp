/*
 * Queues scene changes and applies them in order, so that a change asked for in the middle of
 * another waits its turn. Applying one swaps the top of the stack, sets up a fade and enters the
 * new scene, at once or with the next call. After that, `endFrame` moves the fade on and frees
 * what was retired, while `draw` shows the old picture, then the new scene, under a varying black.
 */
#include "platform/engine/SceneStack.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/base/Clock.h"
#include "platform/base/Memory.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Callback.h"
#include "platform/engine/Renderer.h"

namespace ink {

SceneStack::SceneStack(Photographer photograph) : photograph(std::move(photograph)), above(std::make_unique<Layer>()) {
    scenes.push_back(std::make_unique<Scene>());
    running().enterTree();
    above->enterTree();
}

std::vector<Node*> SceneStack::touchRoots() {
    // During a fade only the overlay takes touches.
    if (fade) return {above.get()};
    return {above.get(), &running()};
}

void SceneStack::request(Change change, std::unique_ptr<Scene> scene, double fadeSeconds) {
    if (change != Change::Pop && !scene) throw std::invalid_argument("there is no scene to show");
    requests.push_back({change, std::move(scene), fadeSeconds, {}});
}

void SceneStack::request(Builder build, double fadeSeconds) {
    if (!build) throw std::invalid_argument("there is nothing to build the scene");
    requests.push_back({Change::Replace, nullptr, fadeSeconds, std::move(build)});
}

void SceneStack::applyRequests() {
    applyAll(true);
}

void SceneStack::buildRequests() {
    applyAll(false);
}

void SceneStack::applyAll(bool enter) {
    // A call from within a change returns here; the loop already running picks up what was
    // requested.
    if (applying) return;
    applying = true;
    if (waitingToEnter) enterRunning();
    // Entering and exiting nodes may ask for further changes.
    while (!requests.empty()) {
        Request next = std::move(requests.front());
        requests.pop_front();
        apply(std::move(next), enter);
    }
    applying = false;
}

void SceneStack::apply(Request request, bool enter) {
    // The bottom scene stays, as `running` needs one on the stack.
    if (request.change == Change::Pop && scenes.size() == 1) return;
    // An earlier fade may point to a covered scene that this change removes.
    fade.reset();

    Scene& outgoing = running();
    const bool fades = request.fadeSeconds > 0 && !outgoing.children_.empty();
    std::unique_ptr<Scene> left;
    if (request.change != Change::Push) {
        left = std::move(scenes.back());
        scenes.pop_back();
    }
    if (request.build) request.scene = std::make_unique<Scene>();
    if (request.scene) scenes.push_back(std::move(request.scene));

    if (fades) {
        // Only a push leaves the outgoing scene alive to be drawn on. Otherwise a still is taken,
        // before the scene is retired below.
        fade = Fade{.covered = left ? nullptr : &outgoing,
                    .still = left && photograph ? photograph(*left) : nullptr,
                    .start = Clock::now(),
                    .seconds = request.fadeSeconds};
    }
    if (left) {
        Node::retire(std::move(left));
        // Frees the old scene before the builder runs; without a builder it lasts until
        // `endFrame`.
        if (request.build) Node::destroyRetired();
        giveBackFreedPagesSoon();
    }
    if (request.build) trap("build scene", [&] { request.build(running()); });
    sceneChanged = true;
    if (enter) {
        running().enterTree();
    } else {
        waitingToEnter = true;
    }
}

void SceneStack::enterRunning() {
    waitingToEnter = false;
    // The time spent waiting to enter does not count towards the fade.
    if (fade) fade->start = Clock::now();
    running().enterTree();
}

void SceneStack::endFrame(double now) {
    if (fade) {
        fade->progress = std::max(now - fade->start + TIME_TOLERANCE, 0.0) / fade->seconds;
        if (fade->progress >= 0.5) fade->still.reset();
        // The frame after the fade shows the scene without its black.
        if (fade->progress >= 1) {
            fade.reset();
            sceneChanged = true;
        }
    }
    Node::destroyRetired();
}

void SceneStack::draw(Renderer& renderer) {
    if (!fade || fade->progress >= 0.5) {
        renderer.drawTree(running());
    } else if (fade->covered) {
        renderer.drawTree(*fade->covered);
    } else if (fade->still) {
        renderer.draw(*fade->still, {{}, SCREEN});
    }
    if (fade) {
        // Darkness rises to full at the halfway point, where the scenes swap, and falls again:
        // progress 0.25 gives 0.5 and an alpha of 127.
        const double darkness = 1 - std::abs(2 * fade->progress - 1);
        renderer.fill({{}, SCREEN}, Color::BLACK.withAlpha(floorToInt(255 * darkness)));
    }
    renderer.drawTree(*above);
}

bool SceneStack::takeChanges() {
    // Every mark is taken, so that none is left over for the next frame.
    const bool inScene = running().takeChanges();
    const bool inOverlay = above->takeChanges();
    const bool otherScene = std::exchange(sceneChanged, false);
    return inScene || inOverlay || otherScene || fade.has_value();
}

void SceneStack::shutDown() {
    // Stays set, so that changes requested by exit handlers are never applied, only cleared below.
    applying = true;
    fade.reset();
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) (*scene)->leaveTree();
    above->leaveTree();
    requests.clear();
    for (const auto& scene : scenes) scene->removeAllChildren();
    above->removeAllChildren();
    Node::destroyRetired();
}

}  // namespace ink
