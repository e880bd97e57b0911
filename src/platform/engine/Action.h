#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Geometry.h"

namespace ink {

class Node;
struct SpriteFrame;

/// One run of an action on a node.
struct Playback {
    Node& node;
    bool stopped = false;
};

/// Something that happens to a node over time. Build these with the functions below.
class Timeline {
public:
    explicit Timeline(double seconds) : length(seconds > 0 ? seconds : 0) {}
    virtual ~Timeline() = default;

    double duration() const { return length; }

    /// Called again for each repetition. Never calls back into the game.
    virtual void start(Playback&) {}
    /// Shows the state `time` seconds in; an elastic easing may pass either end.
    virtual void seek(Playback&, double /*time*/) {}
    virtual void finish(Playback&) {}

private:
    double length;
};

/// Hand it to `Node::run`. Times are in seconds.
using Action = std::unique_ptr<Timeline>;

inline constexpr int NO_TAG = -1;

Action moveTo(double seconds, Point position);
Action moveBy(double seconds, Point step);
Action scaleTo(double seconds, double scale);
Action scaleTo(double seconds, double scaleX, double scaleY);
Action scaleBy(double seconds, double factor);
/// Degrees, clockwise; takes the shorter way round.
Action rotateTo(double seconds, double degrees);
Action rotateBy(double seconds, double degrees);
Action fadeTo(double seconds, int opacity);
/// From invisible to opaque, whatever the opacity was.
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action tintTo(double seconds, Color color);
/// Leaves the node as visible as it found it.
Action blink(double seconds, int times);
Action jumpTo(double seconds, Point position, double height, int jumps = 1);
Action jumpBy(double seconds, Point step, double height, int jumps = 1);
/// Keeps `target`, a descendant, in the middle of the screen without showing anything outside `world`. Never ends.
Action follow(Node& target, Rect world);
/// For sprites. With `restore` the sprite gets its earlier picture back at the end.
Action animate(std::vector<SpriteFrame> frames, double secondsPerFrame, bool restore = false);
/// Any other change: `apply` gets the progress from 0 to 1.
Action tween(double seconds, std::function<void(Node&, double)> apply);

Action delay(double seconds);
Action call(std::function<void()> callback);
Action removeSelf();

Action sequence(std::vector<Action> steps);
/// Side by side; lasts as long as the longest.
Action spawn(std::vector<Action> parts);
Action repeat(Action action, int times);
/// An action that takes no time is repeated once a frame.
Action repeatForever(Action action);

enum class Ease {
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
};

/// An elastic curve swings once in `period` of the action's time; the others have no period.
Action ease(Ease curve, Action action, double period = 0.3);

template <class... Actions>
std::vector<Action> actionList(Actions... actions) {
    std::vector<Action> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... More>
Action sequence(Action first, More... more) {
    return sequence(actionList(std::move(first), std::move(more)...));
}

template <class... More>
Action spawn(Action first, More... more) {
    return spawn(actionList(std::move(first), std::move(more)...));
}

}  // namespace ink
