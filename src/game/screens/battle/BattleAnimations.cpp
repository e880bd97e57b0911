/*
 * Plays a fight's effects from files that may not be there yet, and tracks the files that a
 * playback wants. Playing and wanting both start a download for whatever does not resolve, and
 * neither waits for it.
 */
#include "game/screens/battle/BattleAnimations.h"

#include <utility>

#include "game/toolkit/Download.h"
#include "game/toolkit/DynamicAction.h"
#include "platform/engine/Assets.h"

namespace ink {
namespace {

constexpr double MISSING_ANIMATION_SECONDS = 0.02;

void fetchIfMissing(const std::string& path) {
    if (!assets().resolve(path)) Download::downloadFile(path);
}

}  // namespace

double playIfAtHand(DynamicActionSprite& sprite, const std::string& base, double frameSeconds) {
    if (const SheetPtr sheet = findAnimation(base)) {
        sprite.play(base, {.delay = frameSeconds, .forever = false});
        // Ten frames of 0.1 seconds give 1 second.
        return frameSeconds * static_cast<double>(sheet->frames.size());
    }
    for (const std::string& file : animationFiles(base)) fetchIfMissing(file);
    return MISSING_ANIMATION_SECONDS;
}

Node& addPassingEffect(Node& parent, const std::string& base, double frameSeconds, std::function<void()> done) {
    auto& effect = parent.add<DynamicActionSprite>();
    // The sprite has left the parent before `done` runs, so use the returned node only until then.
    effect.after(playIfAtHand(effect, base, frameSeconds), [&effect, done = std::move(done)] {
        effect.removeFromParent();
        if (done) done();
    });
    return effect;
}

void BattleResources::wantAnimation(const std::string& base) {
    for (const std::string& file : animationFiles(base)) wantFile(file);
}

void BattleResources::wantFile(const std::string& path) {
    // Only the first request for a path checks for the file; later ones do nothing.
    if (resourceList.insert(path).second) fetchIfMissing(path);
}

void BattleResources::unLoadResource() {
    // The exchange empties the list, so a second call forgets nothing twice.
    for (const std::string& path : std::exchange(resourceList, {})) assets().forget(path);
}

}  // namespace ink
