/*
 * Finds an animation's two files, fetches them when they are absent, and turns a span of their
 * frames into an action. On a sprite, play starts at once when findAnimation succeeds, or else
 * hands the same start to a download. The tag ANIMATION_ACTION and the owner `wait` hold a sprite
 * to one animation: stop clears both, and play calls it first.
 */
#include "game/toolkit/DynamicAction.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "game/toolkit/Download.h"

namespace ink {
namespace {

/// Apart from the tags that screens give their own actions.
constexpr int ANIMATION_ACTION = -2;

std::vector<std::string> missingFiles(const std::string& base) {
    const auto files = animationFiles(base);
    return Download::missingAmong({files.begin(), files.end()});
}

// `onBuilt` gets its frame before the list is moved into the action. `forever` wins over
// `onceDone`, which a repeating animation drops.
Action build(std::vector<SpriteFrame> played, AnimationOptions options) {
    if (options.onBuilt && !played.empty()) options.onBuilt(played.back());
    Action frames = animate(std::move(played), options.delay, options.restore);
    if (options.forever) return repeatForever(std::move(frames));
    if (!options.onceDone) return frames;
    return sequence(std::move(frames), call(std::move(options.onceDone)));
}

std::vector<SpriteFrame> framesPlayed(const Sheet& sheet, const AnimationOptions& options) {
    return framesFromIndexToIndex(sheet.frames, options.firstFrame, options.lastFrame);
}

}  // namespace

// The cast to int makes the end of an empty list -1. Of 8 frames, 2 to -1 gives the six from 2 to
// 7, 12 to 20 gives frame 7 alone, and 5 to 3 gives none.
std::vector<SpriteFrame> framesFromIndexToIndex(const std::vector<SpriteFrame>& frames, int first, int last) {
    const int end = static_cast<int>(frames.size()) - 1;
    if (last == -1 || last > end) last = end;
    first = std::max(std::min(first, end), 0);
    if (frames.empty() || first > last) return {};
    return {frames.begin() + first, frames.begin() + last + 1};
}

AnimationOptions playedOnce(Node& owner, double frameSeconds, std::function<void()> done) {
    constexpr double LONGEST_WAIT = 2;
    // The timer and the animation share one `pending`; whichever ends first empties it before
    // calling, so the other finds nothing. Twelve frames of 0.2 seconds last 2.4, so there `done`
    // runs at 2, before the frames end.
    const auto finish = [pending = std::make_shared<std::function<void()>>(std::move(done))] {
        if (const auto call = std::exchange(*pending, {})) call();
    };
    owner.after(LONGEST_WAIT, finish);
    return {.delay = frameSeconds, .forever = false, .onceDone = finish};
}

std::array<std::string, 2> animationFiles(const std::string& base) {
    return {base + ".plist", base + ".pvr.ccz"};
}

SheetPtr findAnimation(const std::string& base) {
    // Each file is read where it lies, so a pair split between the cache and the app package plays at once: asking the
    // host again for the half that the package lacks would fill nothing and ask again at every call.
    if (SheetPtr sheet = assets().findSheet(base)) return sheet;
    // Past this line both files are here yet give no sheet, so cached copies are dropped and
    // forgotten before the second search.
    if (!missingFiles(base).empty()) return nullptr;
    for (const std::string& file : animationFiles(base)) {
        Download::discard(file);
        assets().forget(file);
    }
    return assets().findSheet(base);
}

Action DynamicAction::create(const std::string& base, AnimationOptions options) {
    if (const SheetPtr sheet = findAnimation(base)) {
        std::vector<SpriteFrame> played = framesPlayed(*sheet, options);
        return build(std::move(played), std::move(options));
    }
    for (const std::string& file : missingFiles(base)) Download::downloadFile(file);
    return delay(0);
}

DynamicActionSprite::DynamicActionSprite(const std::string& base, double delay) {
    play(base, {.delay = delay});
}

DynamicActionSprite::DynamicActionSprite(const std::string& base, AnimationOptions options) {
    play(base, std::move(options));
}

void DynamicActionSprite::play(const std::string& base, AnimationOptions options) {
    stop();
    animation = base;
    frameDelay = options.delay;
    const auto start = [this, options = std::move(options)](const SheetPtr& sheet) {
        if (!sheet || isRemoved()) return;
        std::vector<SpriteFrame> played = framesPlayed(*sheet, options);
        // Without this the sprite would have no size until the next frame.
        if (!options.restore && !played.empty()) setFrame(played.front());
        run(build(std::move(played), options), ANIMATION_ACTION);
    };
    if (const SheetPtr sheet = findAnimation(base)) return start(sheet);
    // Each request has a fresh owner, which stop ends, so that a late answer cannot start an
    // animation that has been replaced.
    Download::downloadFilesList(missingFiles(base), wait.emplace(), [start, base] { start(assets().sheet(base)); });
}

void DynamicActionSprite::stop() {
    wait.reset();
    stopAction(ANIMATION_ACTION);
}

bool DynamicActionSprite::isPlaying() const {
    return hasAction(ANIMATION_ACTION);
}

DynamicModel::DynamicModel(int modelID, double frameSeconds) {
    // Set before play, which puts the first frame over it if the files are here; set afterwards,
    // it would cover that frame.
    setPicture("NPCBody/npc.png");
    play(fmt::format("NPCBody/{}", modelID), {.delay = frameSeconds});
}

Placed<DynamicActionSprite>& playEffectOnce(Node& parent, const std::string& base, double delay,
                                            std::function<void()> done, WhenAbsent absent) {
    auto& effect = parent.add<DynamicActionSprite>();
    const auto finish = [&effect, done = std::move(done)] {
        effect.removeFromParent();
        if (done) done();
    };
    if (absent == WhenAbsent::Skipped) {
        // An action of no time in place of the frames that are not here, so that `done` still waits for the next step.
        effect.run(sequence(DynamicAction::create(base, {.delay = delay, .forever = false}), call(finish)));
    } else {
        // The frames may start much later, so `finish` travels with them as `onceDone`; a step
        // queued now would remove the effect before they came.
        effect.play(base, {.delay = delay, .forever = false, .onceDone = finish});
    }
    return effect;
}

}  // namespace ink
