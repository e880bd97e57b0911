#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Owner.h"
#include "platform/engine/Action.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Touch.h"

namespace ink {

class Renderer;

template <class T>
class Placed;

/// An element of the scene tree. It owns its children, timers and actions, and they end when it is removed.
/// Children are positioned from its bottom left corner.
class Node : public Owner {
public:
    Node();
    explicit Node(Size size);
    ~Node() override;

    // The tree

    /// Makes a child: `add<Sprite>("UI/1.png").at(10, 20).anchored(Anchor::Left)`. T must not be final.
    template <class T = Node, class... Args>
    Placed<T>& add(Args&&... args) {
        return addChild(std::make_unique<Placed<T>>(std::forward<Args>(args)...));
    }
    template <class T>
    T& addChild(std::unique_ptr<T> child) {
        T& added = *child;
        attach(std::move(child));
        return added;
    }
    /// Takes effect at once, but the object lives until the frame ends: a button may close its own window.
    void removeFromParent();
    void removeAllChildren();
    /// Hangs the node elsewhere with its actions and timers still going.
    void reparent(Node& newParent);

    /// Null in the node's own constructor.
    Node* parent() const { return parent_; }
    /// A copy in drawing order, so the tree may be changed while walking it.
    std::vector<Node*> children() const;
    Node* childByTag(int tag) const;
    /// The topmost child that is a T, or null.
    template <class T>
    T* findChild() const {
        for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
            if (auto* found = dynamic_cast<T*>(child->get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T* findAncestor() const {
        for (Node* above = parent_; above; above = above->parent_) {
            if (auto* found = dynamic_cast<T*>(above)) return found;
        }
        return nullptr;
    }
    /// Between `onEnter` and `onExit`.
    bool isRunning() const { return stage_ == Stage::Running; }
    bool isRemoved() const { return stage_ == Stage::Removed; }

    // Placement

    Point position() const { return position_; }
    void setPosition(Point position) { change(position_, position); }
    void setX(double x) { change(position_.x, x); }
    void setY(double y) { change(position_.y, y); }
    /// Bottom left for plain nodes and layers, the centre for sprites.
    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor) { change(anchor_, anchor); }
    /// Before scaling.
    Size size() const { return size_; }
    double width() const { return size_.width; }
    double height() const { return size_.height; }
    virtual void setSize(Size size);
    double scaleX() const { return scale_.x; }
    double scaleY() const { return scale_.y; }
    void setScale(double scale) { change(scale_, Point{scale, scale}); }
    void setScale(double x, double y) { change(scale_, Point{x, y}); }
    /// Degrees, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { change(rotation_, degrees); }
    /// Higher is drawn later, equals in the order added; below 0 is behind the parent.
    int zOrder() const { return zOrder_; }
    void setZOrder(int z);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    Node& at(Point position);
    Node& at(double x, double y) { return at({x, y}); }
    Node& anchored(Point anchor);
    Node& sized(Size size);
    Node& sized(double width, double height) { return sized({width, height}); }
    Node& scaled(double scale);
    Node& z(int order);
    Node& tagged(int tag);
    Node& tinted(Color color);
    Node& visible(bool shown);

    Transform toParentTransform() const;
    Transform toScreenTransform() const;
    Point toScreen(Point local) const;
    Point toLocal(Point onScreen) const;
    /// In the parent's coordinates.
    Rect bounds() const;
    Rect screenBounds() const;
    /// Whether the point is on the node and not clipped away by an ancestor.
    bool hitTest(Point onScreen) const;

    // Looks

    bool isVisible() const { return visible_; }
    void setVisible(bool shown) { change(visible_, shown); }
    /// Running, and visible with all its ancestors.
    bool isShown() const;
    /// Whether its children wait to be drawn with it: a panel whose picture is not there yet keeps what is written on
    /// it back, so that no text shows without its frame. Touches still reach them.
    virtual bool keepsChildrenBack() const;
    /// For a node whose frame is one of its children, drawn under the rest: its children wait while that one would.
    void setFramedBy(Node& frame) { framedBy_ = frame; }
    /// Whether what it draws itself is a picture still being decoded.
    virtual bool decodesPicture() const { return false; }
    /// 0 to 255; fades the children too.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    /// Multiplies what this node draws, not its children; its alpha makes a panel alone translucent.
    Color color() const { return color_; }
    virtual void setColor(Color color) { change(color_, color); }
    /// Mirrors what this node draws, not its children.
    void setFlipX(bool flipped) { change(flipX_, flipped); }
    void setFlipY(bool flipped) { change(flipY_, flipped); }
    bool isFlippedX() const { return flipX_; }
    /// Children are neither drawn nor touched outside the node's rectangle.
    bool clipsChildren() const { return clips_; }
    void setClipsChildren(bool clips) { change(clips_, clips); }
    /// That rectangle, in the node's own coordinates.
    virtual Rect clipArea() const { return {{}, size_}; }

    /// The text or the picture that this node itself shows, by which a player would name it.
    virtual std::string shownText() const { return {}; }
    virtual std::string picturePath() const { return {}; }

    // Time

    void run(Action action, int tag = NO_TAG);
    void stopAction(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    bool hasActions() const;

    Timer after(double seconds, std::function<void()> callback);
    Timer every(double seconds, std::function<void()> callback);
    Timer everyFrame(std::function<void(double seconds)> callback);

    // Touch. The lowest priority is asked first; among equals the newest branch, and children before their parent.

    /// Its own, or else that of the nearest ancestor that has one.
    int touchPriority() const;
    void setTouchPriority(int priority) { touchPriority_ = priority; }
    /// Off: neither this node nor its descendants are offered touches.
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    /// A modal node swallows every touch and wheel turn that reaches it, anywhere on the screen.
    bool isModal() const { return modal_; }
    void setModal(bool modal) { modal_ = modal; }
    /// For containers that must see a drag that starts on a button of theirs.
    void setTouchedBeforeChildren(bool first) { touchedFirst_ = first; }
    /// Cancels the current touch for everyone else who claimed it.
    void captureTouch();

protected:
    /// The node has become part of a started scene; its children enter after it.
    virtual void onEnter() {}
    virtual void onExit() {}
    /// Lets a widget follow a part whose picture arrives later.
    virtual void onChildResized(Node&) {}
    /// Tells the frame loop that what this node shows may have changed: a setter of a kind of node that draws state
    /// of its own calls it, as the setters here do. A frame in whose trees nothing changed is not worked out at all.
    void markChanged();
    /// Sets a field that the node is drawn from; only a new value is a change.
    template <class Value>
    void change(Value& field, const Value& value) {
        if (field == value) return;
        field = value;
        markChanged();
    }
    /// Draws the node itself, in its own coordinates. Must not change the tree; headless runs seldom call it.
    virtual void draw(Renderer&) {}

    /// Offered wherever the touch is: use `hitTest`.
    virtual Claim onTouchBegan(const Touch&) { return Claim::Pass; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    /// `notches.y` is positive for a turn away from the player. True when the node used it.
    virtual bool onWheel(Point /*location*/, Point /*notches*/) { return false; }

private:
    friend class Renderer;
    friend class SceneStack;
    friend class TouchDispatcher;

    enum class Stage : std::uint8_t { Built, Running, Removed };
    /// On the root of a tree: whether anything in it changed since the last call.
    bool takeChanges() { return std::exchange(treeChanged_, false); }

    void attach(std::unique_ptr<Node> child);
    void insertByZOrder(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detach();
    void enterTree();
    void leaveTree();
    static void retire(std::unique_ptr<Node> node);
    static void destroyRetired();

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::shared_ptr<struct RunningAction>> actions_;
    std::uint64_t arrival_ = 0;
    Point position_;
    Point anchor_;
    Point scale_{1, 1};
    Size size_;
    double rotation_ = 0;
    int zOrder_ = 0;
    int tag_ = NO_TAG;
    int opacity_ = 255;
    Color color_;
    std::optional<int> touchPriority_;
    Handle<Node> framedBy_;
    Stage stage_ = Stage::Built;
    bool visible_ = true;
    bool flipX_ = false;
    bool flipY_ = false;
    bool clips_ = false;
    bool touchEnabled_ = true;
    bool modal_ = false;
    bool touchedFirst_ = false;
    /// Kept by the root alone, for the whole tree.
    bool treeChanged_ = true;
};

/// What `Node::add` makes: a T whose placing calls give a T back, so a chain of them keeps the type.
template <class T>
class Placed final : public T {
public:
    template <class... Args>
    explicit Placed(Args&&... args) : T(std::forward<Args>(args)...) {}

    Placed& at(Point position) { return same(Node::at(position)); }
    Placed& at(double x, double y) { return same(Node::at(x, y)); }
    Placed& anchored(Point anchor) { return same(Node::anchored(anchor)); }
    Placed& sized(Size size) { return same(Node::sized(size)); }
    Placed& sized(double width, double height) { return same(Node::sized(width, height)); }
    Placed& scaled(double scale) { return same(Node::scaled(scale)); }
    Placed& z(int order) { return same(Node::z(order)); }
    Placed& tagged(int tag) { return same(Node::tagged(tag)); }
    Placed& tinted(Color color) { return same(Node::tinted(color)); }
    Placed& visible(bool shown) { return same(Node::visible(shown)); }

private:
    Placed& same(Node&) { return *this; }
};

}  // namespace ink
