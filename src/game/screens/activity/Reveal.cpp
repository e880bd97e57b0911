/*
 * Plays reveal animations, or requests a missing one for later use and goes straight on.
 */
#include "game/screens/activity/Reveal.h"

#include "game/toolkit/DynamicAction.h"

namespace ink {

void prepareReveal(const std::string& animation) {
    DynamicAction::create(animation);
}

void playReveal(Node& stage, const std::string& animation, double frameSeconds, std::function<void()> done) {
    if (!findAnimation(animation)) {
        prepareReveal(animation);
        // Here `done` runs before this function returns, not after a delay.
        return done();
    }
    playEffectOnce(stage, animation, frameSeconds, std::move(done)).at(stage.size().center());
}

}  // namespace ink
