/*
 * Builds the actions that move, scale, turn, fade, tint and animate a node. The property changes
 * go through tweenFrom, whose step function gets the node, a start value and the progress. Each
 * step sets the property outright from that start value, so rounding does not build up from frame
 * to frame, but two actions on one property overwrite each other. Actions that keep state or need
 * their own start or end derive from Timeline and reach the node through Playback.
 */
#include "platform/engine/Action.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Numbers.h"
#include "platform/engine/Callback.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Tween.h"

namespace ink {
namespace {

Point scaleOf(const Node& node) {
    return {node.scaleX(), node.scaleY()};
}

void applyScale(Node& node, Point scale) {
    node.setScale(scale.x, scale.y);
}

int blendChannel(int from, int to, double progress) {
    // Adding 0.5 before the floor rounds to the nearest step, 127.6 to 128. The clamp keeps the
    // channel valid whatever progress comes in.
    return std::clamp(floorToInt(blend<double>(from, to, progress) + 0.5), 0, 255);
}

Point jumpLift(double progress, double height, int jumps) {
    // Each jump is a parabola over a phase from 0 to 1 that peaks at `height` in the middle: with
    // 2 jumps, progress 0.25 is phase 0.5. At progress 1 the phase wraps to 0, so the lift is gone
    // at the end.
    const double phase = std::fmod(progress * jumps, 1.0);
    return {0, 4 * height * phase * (1 - phase)};
}

/// Keeps a position so that the stretch from `low` to `high` covers the screen, or is centred if it is too short.
double keepCovering(double position, double low, double high, double screen) {
    // `position` is a shift of the stretch. From -100 to 1100 on a screen of 800, shifts from -300
    // to 100 leave no gap, so 250 becomes 100. A stretch from 50 to 450 is centred by 150. This
    // case must come first, since the clamp needs its lower bound below its upper one.
    if (high - low <= screen) return (screen - low - high) / 2;
    return std::clamp(position, screen - high, -low);
}

class FadeIn final : public Timeline {
public:
    using Timeline::Timeline;

    void start(Playback& playback) override { playback.node.setOpacity(0); }
    void seek(Playback& playback, double time) override {
        playback.node.setOpacity(blendChannel(0, 255, time / duration()));
    }
    void finish(Playback& playback) override { playback.node.setOpacity(255); }
};

// Shifts its node each step so that the target nears the screen centre while `world` still covers
// the screen. The infinite duration gives it no end of its own.
class Follow final : public Timeline {
public:
    Follow(Node& followed, Rect area)
        : Timeline(std::numeric_limits<double>::infinity()), target(followed), world(area) {}

    void start(Playback& playback) override { seek(playback, 0); }
    void seek(Playback& playback, double) override {
        // The target is held weakly and may go before this action does, or be off the tree; the
        // node then stays where it is.
        if (!target || !target->parent()) return;
        Node& node = playback.node;
        const Point offCentre = SCREEN_CENTER - target->parent()->toScreen(target->position());
        // The world's edges and the target's offset are both taken at the node's present position,
        // so the result is a correction to add to that position, not a new one.
        const Rect shown = node.toScreenTransform()(world);
        node.setPosition(node.position() + Point{keepCovering(offCentre.x, shown.x, shown.right(), SCREEN.width),
                                                 keepCovering(offCentre.y, shown.y, shown.top(), SCREEN.height)});
    }

private:
    Handle<Node> target;
    Rect world;
};

// Shows pictures in turn on a sprite. `start` must run before the other steps, as it finds the
// sprite and, when asked to restore, keeps the frame shown until then.
class Animate final : public Timeline {
public:
    Animate(std::vector<SpriteFrame> pictures, double secondsPerFrame, bool restoreAtEnd)
        : Timeline(secondsPerFrame * static_cast<double>(pictures.size())),
          frames(std::move(pictures)),
          frameSeconds(secondsPerFrame),
          restore(restoreAtEnd) {}

    void start(Playback& playback) override {
        // Throws std::bad_cast when the node is no sprite.
        sprite = &dynamic_cast<Sprite&>(playback.node);
        if (restore) earlier = sprite->frame();
        // Forgets the last run, so that a repeat sets its first picture even if the index is the
        // same.
        shown = -1;
        show(0);
    }
    // At 0.1 s a frame, 0.3 / 0.1 comes out just below 3 in doubles and would floor to frame 2
    // without the tolerance.
    void seek(Playback&, double time) override { show(floorToInt((time + TIME_TOLERANCE) / frameSeconds)); }
    void finish(Playback&) override {
        if (restore) return sprite->setFrame(earlier);
        // The clamp in `show` turns this into the last picture, even if the steps never reached
        // it.
        show(std::numeric_limits<int>::max());
    }

private:
    void show(int index) {
        if (frames.empty()) return;
        index = std::clamp(index, 0, static_cast<int>(frames.size()) - 1);
        if (index != shown) sprite->setFrame(frames[index]);
        shown = index;
    }

    std::vector<SpriteFrame> frames;
    double frameSeconds;
    bool restore;
    Sprite* sprite = nullptr;
    SpriteFrame earlier;
    int shown = -1;
};

class Call final : public Timeline {
public:
    explicit Call(std::function<void()> function) : Timeline(0), callback(std::move(function)) {}

    // The work is done at the finish, so a call of no duration needs no step; an empty function is
    // skipped.
    void finish(Playback&) override {
        if (callback) runCallback("action callback", callback);
    }

private:
    std::function<void()> callback;
};

}  // namespace

Action moveTo(double seconds, Point position) {
    return tweenFrom(seconds, &Node::position, [position](Node& node, Point from, double progress) {
        node.setPosition(blend(from, position, progress));
    });
}

Action moveBy(double seconds, Point step) {
    return tweenFrom(seconds, &Node::position,
                     [step](Node& node, Point from, double progress) { node.setPosition(from + step * progress); });
}

Action scaleTo(double seconds, double scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(double seconds, double scaleX, double scaleY) {
    return tweenFrom(seconds, scaleOf, [to = Point{scaleX, scaleY}](Node& node, Point from, double progress) {
        applyScale(node, blend(from, to, progress));
    });
}

Action scaleBy(double seconds, double factor) {
    return tweenFrom(seconds, scaleOf, [factor](Node& node, Point from, double progress) {
        // The factor applies to the scale at the start: 2 takes 1.5 to 3, where scaleTo would end
        // at 2.
        applyScale(node, blend(from, from * factor, progress));
    });
}

Action rotateTo(double seconds, double degrees) {
    return tweenFrom(seconds, &Node::rotation, [degrees](Node& node, double from, double progress) {
        // The remainder lies between -180 and 180, so the node turns the short way. From 350 to 10
        // it is 20: the angle runs from -10, which looks the same as 350, up to exactly 10.
        node.setRotation(degrees - std::remainder(degrees - from, 360) * (1 - progress));
    });
}

Action rotateBy(double seconds, double degrees) {
    return tweenFrom(seconds, &Node::rotation, [degrees](Node& node, double from, double progress) {
        node.setRotation(from + degrees * progress);
    });
}

Action fadeTo(double seconds, int opacity) {
    return tweenFrom(seconds, &Node::opacity, [opacity](Node& node, int from, double progress) {
        node.setOpacity(blendChannel(from, opacity, progress));
    });
}

Action fadeIn(double seconds) {
    // Begins at 0 whatever the opacity was, unlike fadeOut, which begins at the present one.
    return std::make_unique<FadeIn>(seconds);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(double seconds, Color color) {
    return tweenFrom(seconds, &Node::color, [color](Node& node, Color from, double progress) {
        node.setColor({blendChannel(from.r, color.r, progress), blendChannel(from.g, color.g, progress),
                       blendChannel(from.b, color.b, progress), blendChannel(from.a, color.a, progress)});
    });
}

Action blink(double seconds, int times) {
    return tweenFrom(seconds, &Node::isVisible, [times](Node& node, bool wasVisible, double progress) {
        // Each blink hides the node for its first half and shows it for the second. At the end the
        // phase would wrap to 0 and leave the node hidden, so the visibility from the start is put
        // back.
        node.setVisible(progress >= 1 ? wasVisible : std::fmod(progress * times, 1.0) >= 0.5);
    });
}

Action jumpTo(double seconds, Point position, double height, int jumps) {
    return tweenFrom(seconds, &Node::position, [=](Node& node, Point from, double progress) {
        node.setPosition(blend(from, position, progress) + jumpLift(progress, height, jumps));
    });
}

Action jumpBy(double seconds, Point step, double height, int jumps) {
    return tweenFrom(seconds, &Node::position, [=](Node& node, Point from, double progress) {
        node.setPosition(from + step * progress + jumpLift(progress, height, jumps));
    });
}

Action follow(Node& target, Rect world) {
    return std::make_unique<Follow>(target, world);
}

Action animate(std::vector<SpriteFrame> frames, double secondsPerFrame, bool restore) {
    return std::make_unique<Animate>(std::move(frames), secondsPerFrame, restore);
}

Action tween(double seconds, std::function<void(Node&, double)> apply) {
    // There is no start value to remember, so a null stands in for it. `apply` must hold a
    // function, as it is called unchecked.
    return tweenFrom(
        seconds, [](Node&) { return nullptr; },
        [apply = std::move(apply)](Node& node, std::nullptr_t, double progress) { apply(node, progress); });
}

Action delay(double seconds) {
    return std::make_unique<Timeline>(seconds);
}

Action call(std::function<void()> callback) {
    return std::make_unique<Call>(std::move(callback));
}

Action removeSelf() {
    // The callback of `call` gets no node, so this uses a tween of no duration, whose function
    // does.
    return tween(0, [](Node& node, double) { node.removeFromParent(); });
}

}  // namespace ink
