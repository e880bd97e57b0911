#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Scene.h"

namespace ink {

/// The running scene, those it covers and the overlay. Every scene change is applied here.
class SceneStack {
public:
    enum class Change { Replace, Push, Pop };

    SceneStack();

    Scene& running() { return *scenes.back(); }
    Node& overlay() { return *above; }
    int depth() const { return static_cast<int>(scenes.size()); }
    bool isFading() const { return fade.has_value(); }
    std::vector<Node*> touchRoots();

    void request(Change change, std::unique_ptr<Scene> scene = nullptr, double fadeSeconds = 0);
    bool hasRequests() const { return !requests.empty(); }
    void applyRequests();

    /// Moves the fade on and destroys the nodes removed during the frame.
    void endFrame(double now);
    void draw(Renderer& renderer);
    /// Whether what `draw` shows may have changed since the last call: a fade, another scene, or a change in the
    /// trees it draws. Changes in a covered scene wait until it is uncovered.
    bool takeChanges();
    /// Makes everything exit. The scenes stay in place for exit handlers to look at.
    void shutDown();

private:
    struct Request {
        Change change;
        std::unique_ptr<Scene> scene;
        double fadeSeconds;
    };

    struct Fade {
        Scene* from;  ///< shown during the first half
        double start;
        double seconds;
        double progress = 0;
    };

    void apply(Request request);
    void dropReplaced();

    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> replaced;
    std::unique_ptr<Node> above;
    std::deque<Request> requests;
    std::optional<Fade> fade;
    bool applying = false;
    bool sceneChanged = true;
};

}  // namespace ink
