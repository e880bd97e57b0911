#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "platform/base/Clock.h"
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

/// Where the player asks from: the topmost modal screen of the running scene, or the scene itself when none is open. A
/// request keeps it as its asker.
Node& screenOnTop();

/// Whether the screen or scene that asked is still open in the running scene, and not under a scene pushed over it.
bool isStillOpen(const Asker& asker);

/// Whether an answer is told for the screen or scene that asked: while the player waits for it, only over that asker
/// (one closed meanwhile hears nothing); once the wait gave up, only where the asker has closed, since the player went
/// on over the one he stayed on. The answer is booked either way.
bool isToldFor(bool waited, const Asker& asker);

/// Where a request that opens a screen on its answer was asked from, kept until the answer: the answer opens only while
/// that screen or scene is still open and the wait for it has not run out, not over what the player went on to after
/// giving up the wait, even a screen reopened in the same scene. An answer to a request that was sent another way finds
/// nobody recorded, and opens.
class AskedFrom {
public:
    /// At the request: where the player is now, and how long he waits.
    void ask(double timeout = REPLY_TIMEOUT) { asked = Asked{Asker(screenOnTop()), Clock::now() + timeout}; }
    /// Where an answer finds the player: still waiting where he asked; still where he asked, but his wait has given
    /// up; or elsewhere, the screen or scene that asked having closed.
    enum class Finds { Waiting, Stayed, Gone };
    /// At the answer, once.
    Finds findsAtAnswer() {
        const std::optional<Asked> request = std::exchange(asked, std::nullopt);
        if (!request) return Finds::Waiting;
        if (!isStillOpen(request->asker)) return Finds::Gone;
        return Clock::now() < request->deadline ? Finds::Waiting : Finds::Stayed;
    }
    /// At the answer, once: whether it may open.
    bool isOpenAtAnswer() { return findsAtAnswer() == Finds::Waiting; }

private:
    struct Asked {
        Asker asker;
        double deadline;
    };
    std::optional<Asked> asked;
};

/// For a delay that no node owns; it ends with the role. A screen uses its own `after`.
void runFunctionAfeterDelay(std::function<void()> callback, double delay);
/// Ends every delay above: the role's play is over, by a logout or a way back to a start screen, and what the delays
/// would show belongs to it. The next role record would end them too, but only once that role is loaded.
void endTheRolesDelays();

}  // namespace ink
