#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/engine/Texture.h"

namespace ink {

/// The running scene, those it covers and the overlay. Every scene change is applied here.
///
/// A scene that is left goes at once, faded or not, and its pictures with it: through the first half of a fade the
/// screen shows a still of it. A scene that is built in place of another is built once the other has exited and been
/// freed, so that the machine never holds the scene left and the scene entered at once.
class SceneStack {
public:
    enum class Change { Replace, Push, Pop };
    /// A still of a scene as the screen would show it alone; null where no frame will be painted to show it.
    using Photographer = std::function<TexturePtr(Node& scene)>;
    /// Fills a new scene, which is the running one meanwhile.
    using Builder = std::function<void(Scene& scene)>;

    explicit SceneStack(Photographer photograph = {});

    Scene& running() { return *scenes.back(); }
    Node& overlay() { return *above; }
    int depth() const { return static_cast<int>(scenes.size()); }
    bool isFading() const { return fade.has_value(); }
    std::vector<Node*> touchRoots();

    void request(Change change, std::unique_ptr<Scene> scene = nullptr, double fadeSeconds = 0);
    /// Replaces the running scene with one that `build` fills when the change is applied.
    void request(Builder build, double fadeSeconds = 0);
    bool hasRequests() const { return !requests.empty(); }
    /// Also enters a scene that `buildRequests` left waiting.
    void applyRequests();
    /// Applies the changes as `applyRequests` does, but the scene that they end on enters, and its fade starts, only
    /// with the next `applyRequests`: for a caller between frames, whose scene must send what it asks for before the
    /// frame and yet start its life with the frame, as one asked for in a callback of the frame does.
    void buildRequests();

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
        Builder build;
    };

    /// Shown through the first half: the scene covered, which goes on, or a still of the one left.
    struct Fade {
        Scene* covered;
        TexturePtr still;
        double start;
        double seconds;
        double progress = 0;
    };

    void applyAll(bool enter);
    void apply(Request request, bool enter);
    void enterRunning();

    Photographer photograph;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Node> above;
    std::deque<Request> requests;
    std::optional<Fade> fade;
    bool applying = false;
    bool waitingToEnter = false;
    bool sceneChanged = true;
};

}  // namespace ink
