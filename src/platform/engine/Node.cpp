/*
 * Implements the scene tree: ownership of children, entering and leaving, placement and the
 * actions that run on a node. A node goes from built to running to removed and never back.
 * `attach` brings it in, and removal detaches it, runs its exit code and parks it in a shared
 * list. `destroyRetired` frees that list later, so a callback can remove its own node and still
 * return into it. Geometry is computed on demand from position, anchor, scale and rotation, up
 * through the parents.
 */
#include "platform/engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/base/ErrorTrap.h"
#include "platform/engine/ActionRunner.h"
#include "platform/engine/Director.h"
#include "platform/engine/TouchDispatcher.h"

namespace ink {
namespace {

// Shared by the whole program and counted up by `attach`, it orders siblings of equal z by age.
std::uint64_t arrivals = 0;

/// Removed nodes, whose callbacks may still be on the stack.
std::vector<std::unique_ptr<Node>>& retiredNodes() {
    static std::vector<std::unique_ptr<Node>> nodes;
    return nodes;
}

}  // namespace

Node::Node() = default;

Node::Node(Size size) : size_(size) {}

Node::~Node() {
    // `leaveTree` does the same, but a node that was never attached may be destroyed without
    // passing through it.
    expire();
    stopAllActions();
}

void Node::attach(std::unique_ptr<Node> child) {
    Node& added = *child;
    // A removed node cannot be revived, nor can a removed parent take new children, so the child
    // is retired instead of left without an owner.
    if (isRemoved() || added.isRemoved()) return retire(std::move(child));
    added.arrival_ = ++arrivals;
    insertByZOrder(std::move(child));
    // Comes after the insertion, so `onEnter` already finds the node in its place below the
    // parent.
    if (isRunning()) added.enterTree();
}

void Node::insertByZOrder(std::unique_ptr<Node> child) {
    // Has to be set before priorities are compared below, because a node without its own priority
    // takes its parent's.
    child->parent_ = this;
    // Touches go by priority and age, so a modal node is asked before the older ones beside it that do not outrank
    // it: drawn lower, it would take the touches meant for the window on top of it.
    if (child->modal_) {
        for (const auto& older : children_) {
            if (older->modal_ && older->arrival_ < child->arrival_ &&
                older->touchPriority() >= child->touchPriority()) {
                // With an older modal node at z 10, a new one at z 0 is raised to 10, and its
                // later arrival then puts it after the older one.
                child->zOrder_ = std::max(child->zOrder_, older->zOrder_);
            }
        }
    }
    const auto order = [](const std::unique_ptr<Node>& node) { return std::pair(node->zOrder_, node->arrival_); };
    // The list stays sorted by z, then arrival, which this binary search depends on.
    const auto place = std::ranges::upper_bound(children_, order(child), {}, order);
    children_.insert(place, std::move(child));
    markChanged();
}

// Needs a parent. The caller receives the ownership, and dropping the result destroys the node at
// once.
std::unique_ptr<Node> Node::detach() {
    parent_->markChanged();
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

void Node::removeFromParent() {
    if (parent_) return retire(detach());
    // A screen may give up in its constructor; `attach` then turns it away.
    if (stage_ == Stage::Built) leaveTree();
}

void Node::removeAllChildren() {
    // Goes through a copy of the list, since each removal changes `children_`. Nodes removed
    // meanwhile stay allocated in the retired list, so the copied pointers hold.
    for (Node* child : children()) child->removeFromParent();
}

void Node::reparent(Node& newParent) {
    for (const Node* above = &newParent; above; above = above->parent_) {
        if (above == this) throw std::logic_error("a node cannot hang below itself");
    }
    // A running node keeps its stage on the way, so `onEnter` and `onExit` do not run for the
    // move. A node without a parent stays where it is.
    if (parent_) newParent.attach(detach());
}

void Node::enterTree() {
    if (stage_ != Stage::Built) return;
    // Set before `onEnter`, so children added there enter at once; the loop below then passes over
    // them by the check above.
    stage_ = Stage::Running;
    trap("enter", [this] { onEnter(); });
    for (Node* child : children()) child->enterTree();
}

void Node::leaveTree() {
    if (isRemoved()) return;
    const bool wasRunning = isRunning();
    // Set before the callbacks, so that a removal from within `onExit` does not run all this a
    // second time.
    stage_ = Stage::Removed;
    // The parent first, while its handles to its children still hold.
    if (wasRunning) trap("exit", [this] { onExit(); });
    for (Node* child : children()) child->leaveTree();
    stopAllActions();
    expire();
}

void Node::retire(std::unique_ptr<Node> node) {
    node->leaveTree();
    retiredNodes().push_back(std::move(node));
}

void Node::destroyRetired() {
    // One by one, because a destructor may remove further nodes.
    auto& nodes = retiredNodes();
    while (!nodes.empty()) {
        // Taken out of the list before it dies, because its destructor may append to the same
        // list.
        const std::unique_ptr<Node> node = std::move(nodes.back());
        nodes.pop_back();
    }
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> list(children_.size());
    std::ranges::transform(children_, list.begin(), &std::unique_ptr<Node>::get);
    return list;
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

void Node::setSize(Size size) {
    if (size == size_) return;
    size_ = size;
    markChanged();
    // Lets a container such as a gauge lay itself out again. That may resize the container and
    // carry the news further up, until a size stays the same.
    if (parent_ && !isRemoved()) parent_->onChildResized(*this);
}

void Node::setZOrder(int z) {
    if (z == zOrder_) return;
    zOrder_ = z;
    // The parent is kept in `owner` because `detach` clears `parent_`. The arrival number is
    // unchanged, so the node keeps its age among its new equals.
    if (Node* owner = parent_) owner->insertByZOrder(detach());
}

Node& Node::at(Point position) {
    setPosition(position);
    return *this;
}

Node& Node::anchored(Point anchor) {
    setAnchor(anchor);
    return *this;
}

Node& Node::sized(Size size) {
    setSize(size);
    return *this;
}

Node& Node::scaled(double scale) {
    setScale(scale);
    return *this;
}

Node& Node::z(int order) {
    setZOrder(order);
    return *this;
}

Node& Node::tagged(int tag) {
    setTag(tag);
    return *this;
}

Node& Node::tinted(Color color) {
    setColor(color);
    return *this;
}

Node& Node::visible(bool shown) {
    setVisible(shown);
    return *this;
}

Transform Node::toParentTransform() const {
    Transform map{.a = scale_.x, .d = scale_.y};
    if (rotation_ != 0) {
        // Scale acts first, then rotation. With y upwards, positive degrees turn clockwise: at 90
        // the point (1, 0) goes to (0, -1).
        const double angle = rotation_ * std::numbers::pi / 180;
        map = Transform{std::cos(angle), -std::sin(angle), std::sin(angle), std::cos(angle)} * map;
    }
    // Chosen so that the anchor lands on the position: 100 by 40, centred, scaled by 2 and placed
    // at (200, 100) gives (200 - 100, 100 - 40) = (100, 60).
    const Point origin = position_ - map(Point{anchor_.x * size_.width, anchor_.y * size_.height});
    map.tx = origin.x;
    map.ty = origin.y;
    return map;
}

Transform Node::toScreenTransform() const {
    return parent_ ? parent_->toScreenTransform() * toParentTransform() : toParentTransform();
}

Point Node::toScreen(Point local) const {
    return toScreenTransform()(local);
}

Point Node::toLocal(Point onScreen) const {
    return toScreenTransform().inverse()(onScreen);
}

Rect Node::bounds() const {
    return toParentTransform()(Rect{{}, size_});
}

Rect Node::screenBounds() const {
    return toScreenTransform()(Rect{{}, size_});
}

bool Node::hitTest(Point onScreen) const {
    // The point is taken into local coordinates rather than the node to the screen, so rotated
    // nodes are tested by their true outline and not by their bounding box.
    if (!Rect{{}, size_}.contains(toLocal(onScreen))) return false;
    for (const Node* above = parent_; above; above = above->parent_) {
        if (above->clips_ && !above->clipArea().contains(above->toLocal(onScreen))) return false;
    }
    return true;
}

bool Node::keepsChildrenBack() const {
    const Node* frame = framedBy_.get();
    // The frame counts only while it is still a direct child; moved elsewhere, it no longer holds
    // the others back.
    return frame && frame->parent_ == this && frame->keepsChildrenBack();
}

bool Node::isShown() const {
    return isRunning() && visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    change(opacity_, std::clamp(opacity, 0, 255));
}

void Node::markChanged() {
    // The flag is kept at the root, so one look there covers the tree. A detached branch marks its
    // own top instead.
    Node* root = this;
    while (root->parent_) root = root->parent_;
    root->treeChanged_ = true;
}

void Node::run(Action action, int tag) {
    if (isRemoved()) return;
    // Stopping only sets a flag, which is safe during a walk over the list; stopped entries are
    // swept out here, when the next action starts.
    std::erase_if(actions_, [](const auto& run) { return run->playback.stopped; });
    actions_.push_back(actionRunner().start(*this, std::move(action), tag));
}

void Node::stopAction(int tag) {
    for (const auto& run : actions_) {
        if (run->tag == tag) run->playback.stopped = true;
    }
}

void Node::stopAllActions() {
    for (const auto& run : actions_) run->playback.stopped = true;
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(actions_, [tag](const auto& run) { return run->tag == tag && !run->playback.stopped; });
}

bool Node::hasActions() const {
    return std::ranges::any_of(actions_, [](const auto& run) { return !run->playback.stopped; });
}

Timer Node::after(double seconds, std::function<void()> callback) {
    return scheduler().after(*this, seconds, std::move(callback));
}

Timer Node::every(double seconds, std::function<void()> callback) {
    return scheduler().every(*this, seconds, std::move(callback));
}

Timer Node::everyFrame(std::function<void(double)> callback) {
    return scheduler().everyFrame(*this, std::move(callback));
}

int Node::touchPriority() const {
    // The nearest ancestor with its own priority decides, so setting it on a window covers the
    // descendants that set none.
    if (touchPriority_) return *touchPriority_;
    return parent_ ? parent_->touchPriority() : DEFAULT_TOUCH_PRIORITY;
}

void Node::captureTouch() {
    director().touches->keepOnly(this);
}

}  // namespace ink
