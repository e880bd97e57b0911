#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/engine/Sprite.h"

/// Frame animations. One is named by its base path: the frame list is `base.plist`, the texture `base.pvr.ccz`.
namespace ink {

inline constexpr double USUAL_FRAME_SECONDS = 0.2;

struct AnimationOptions {
    double delay = USUAL_FRAME_SECONDS;
    bool forever = true;
    /// At its end the sprite shows again what it showed before.
    bool restore = false;
    /// After the last frame of an animation that does not repeat.
    std::function<void()> onceDone;
    /// Whenever the animation starts, with its last frame: a figure places its name by it.
    std::function<void(const SpriteFrame&)> onBuilt;
    /// The frames played, counted from 0 and both included; -1 stands for the last.
    int firstFrame = 0;
    int lastFrame = -1;
};

/// The frames from `first` to `last`. A last one past the end, or -1, is the end; a first one past it is the last
/// frame, and one below 0 is the first.
std::vector<SpriteFrame> framesFromIndexToIndex(const std::vector<SpriteFrame>& frames, int first, int last);

/// The options of an animation that plays once and that the game waits for. Unless `owner` ends first, `done` runs
/// exactly once, also when another animation takes the place of this one or its files never come.
AnimationOptions playedOnce(Node& owner, double frameSeconds, std::function<void()> done);

std::array<std::string, 2> animationFiles(const std::string& base);

/// The frames from the cache or the app package, or null. Cached files that are no animation are deleted.
SheetPtr findAnimation(const std::string& base);

struct DynamicAction {
    /// The animation if it is on this machine. Otherwise an action that does nothing, and the files are fetched for the
    /// next time.
    static Action create(const std::string& base, AnimationOptions options = {});
};

/// A sprite that plays an animation as soon as its files are there.
class DynamicActionSprite : public Sprite {
public:
    DynamicActionSprite() = default;
    /// Repeats for ever.
    explicit DynamicActionSprite(const std::string& base, double delay = USUAL_FRAME_SECONDS);
    DynamicActionSprite(const std::string& base, AnimationOptions options);

    /// Takes the place of the animation that runs or is awaited. Other actions go on.
    void play(const std::string& base, AnimationOptions options = {});
    void stop();
    /// An animation runs on it, not one that is still awaited.
    bool isPlaying() const;

    std::string picturePath() const override { return animation; }
    /// The seconds of each frame of the animation last asked to play.
    double frameSeconds() const { return frameDelay; }

private:
    std::string animation;
    double frameDelay = 0;
    std::optional<Owner> wait;
};

/// The sprite of a figure that walks and idles on a map: it plays each pose in turn. A pose whose files arrive late
/// starts on arrival unless another has been asked for since, and each figure keeps the options that it asked with,
/// though others wait for the same files. There is no choice to leave a figure still once its files are here: many
/// screens ask for a figure's pose once, as they open, and would show an empty figure until the player left them.
using MoveNPC = DynamicActionSprite;

/// An NPC body's idle animation; a grey stand-in shows until it has arrived. A few screens play it at a pace of
/// their own.
class DynamicModel : public DynamicActionSprite {
public:
    explicit DynamicModel(int modelID, double frameSeconds = USUAL_FRAME_SECONDS);
};

/// What an effect that plays once does while its files are not on this machine.
enum class WhenAbsent {
    /// It plays once they have come.
    Awaited,
    /// It takes no time, as if it had played, and they are fetched for the next time.
    Skipped,
};

/// Adds an effect that plays once and removes itself, then runs `done`.
Placed<DynamicActionSprite>& playEffectOnce(Node& parent, const std::string& base, double delay,
                                            std::function<void()> done = {}, WhenAbsent absent = WhenAbsent::Awaited);

}  // namespace ink
