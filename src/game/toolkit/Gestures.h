#pragma once

#include <functional>
#include <utility>

#include "platform/engine/Button.h"
#include "platform/engine/Node.h"

namespace ink {

/// Tells taps, double taps and holds apart for the items of a screen, whose own touch handler feeds it. Two
/// touches within the double-tap time make a double tap, whichever items they land on; a touch that stays down and
/// still for the hold time picks its item up; a finger that strays calls both off.
///
///     gestures = add<GestureReader>();
///     gestures->began(touch, {.onSingle = [this] { showDetails(); }, .onDouble = [this] { use(); },
///                             .onHold = [this](Point start) { beginDrag(start); }});
class GestureReader : public Node {
public:
    struct Rules {
        double doubleTapSeconds = 0.3;
        /// 0 for none.
        double holdSeconds = 0.2;
        /// A finger that strays more than this along either axis has moved.
        double slack = 5;
        /// Whether a move downward alone counts; where it does not, only one sideways or upward does.
        bool countsDownward = true;
    };

    /// What the touch that comes down may lead to; any may be empty.
    struct Actions {
        /// When no second touch has come down within the double-tap time, nor the finger moved or held.
        std::function<void()> onSingle;
        /// At once, when this touch is the second of two.
        std::function<void()> onDouble;
        /// With where the finger came down.
        std::function<void(Point start)> onHold;
    };

    GestureReader() = default;
    explicit GestureReader(Rules rules) : rules(rules) {}

    /// A finger has come down on an item. Gives true when it made a double tap.
    bool began(const Touch& touch, const Actions& actions);
    /// Gives true once the finger has strayed, which calls off the waiting tap and hold.
    bool moved(const Touch& touch);
    /// The finger has lifted: no hold any more, but a single tap still comes when its time is up.
    void ended() { holdTimer.cancel(); }
    /// Forgets the waiting tap and hold.
    void cancel();

    bool isWaiting() const { return tapTimer.active(); }

private:
    Rules rules;
    Timer tapTimer, holdTimer;
};

/// What touches on an item of a `GestureReader` do; any may be empty.
struct GestureTaps {
    /// At once, when a finger comes down.
    Button::Callback onTouch;
    /// When no second touch has followed in time, and the finger has not strayed.
    Button::Callback onSingle;
    /// When this touch is the second of two.
    Button::Callback onDouble;
};

/// A button of kind `Base` whose touches a screen's reader tells apart, as single and double taps; no holds.
///
///     class StoneCell : public GestureButton<Button> { ... };
///     StoneCell(GestureReader& reader, GestureTaps taps) : GestureButton(reader, std::move(taps), nullptr) {}
template <typename Base>
class GestureButton : public Base {
public:
    template <typename... BaseArgs>
    GestureButton(GestureReader& gestures, GestureTaps itemTaps, BaseArgs&&... baseArgs)
        : Base(std::forward<BaseArgs>(baseArgs)...), reader(gestures), taps(std::move(itemTaps)) {
        this->setTouchEnabled(true);
    }

protected:
    Claim onTouchBegan(const Touch& touch) override {
        const Claim claim = Base::onTouchBegan(touch);
        if (claim == Claim::Pass) return claim;
        if (taps.onTouch) taps.onTouch();
        reader->began(touch, {.onSingle = taps.onSingle, .onDouble = taps.onDouble});
        return claim;
    }
    void onTouchMoved(const Touch& touch) override {
        reader->moved(touch);
        Base::onTouchMoved(touch);
    }
    void onTouchCancelled(const Touch& touch) override {
        if (reader) reader->cancel();
        Base::onTouchCancelled(touch);
    }

private:
    Handle<GestureReader> reader;
    GestureTaps taps;
};

/// What a finger carries, above the running scene: larger than what is added to it (1.5 times unless said) and
/// translucent, standing on its bottom middle at the finger. It goes when `owner` goes.
///
///     drag = DragIcon::lift(*this, touch.start);
///     drag->add<CommonItemIcon>(quality, item).anchored(Anchor::Bottom);
class DragIcon : public Node {
public:
    explicit DragIcon(Node& owner);
    static constexpr double USUAL_SCALE = 1.5;

    static DragIcon& lift(Node& owner, Point onScreen, double scale = USUAL_SCALE);

    void follow(Point onScreen) { setPosition(onScreen); }

private:
    Handle<Node> owner;
};

}  // namespace ink
