#include "platform/engine/TouchDispatcher.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/engine/Callback.h"
#include "platform/engine/TouchOrderCheck.h"

namespace ink {

// Going by branch, not by each node's own age, keeps a covered window's rebuilt buttons behind the newer window.
void TouchDispatcher::collect(Node& node, Point location, std::vector<Candidate>& found) {
    if (!node.isVisible() || !node.isTouchEnabled()) return;

    const Candidate self{&node, node.touchPriority()};
    if (node.touchedFirst_) found.push_back(self);
    if (!node.clipsChildren() || node.clipArea().contains(node.toLocal(location))) {
        std::vector<Node*> children = node.children();
        std::ranges::sort(children, std::greater{}, &Node::arrival_);
        for (Node* child : children) collect(*child, location, found);
    }
    if (!node.touchedFirst_) found.push_back(self);
}

std::vector<TouchDispatcher::Candidate> TouchDispatcher::candidatesAt(const Roots& roots, Point location) {
    std::vector<Candidate> found;
    if (!Rect{{}, SCREEN}.contains(location)) return found;
    for (Node* root : roots) collect(*root, location, found);
    std::ranges::stable_sort(found, {}, &Candidate::priority);
    return found;
}

void TouchDispatcher::begin(const Roots& roots, Point location) {
    cancel();
    touch = Touch{location, location, location};
    const std::vector<Candidate> candidates = candidatesAt(roots, location);
#ifndef NDEBUG
    const TouchOrderCheck check(roots, location);
#endif
    for (auto candidate = candidates.begin(); candidate != candidates.end(); ++candidate) {
        if (!candidate->node->isShown() || !offer(*candidate->node)) continue;
#ifndef NDEBUG
        // A scene change may have freed the nodes of the scene left.
        if (touch) checkTaker(check, *candidate->node, {std::next(candidate), candidates.end()});
#endif
        return;
    }
}

void TouchDispatcher::checkTaker(const TouchOrderCheck& check, const Node& taker, std::span<const Candidate> rest) {
    std::vector<Node*> passedOver;
    for (const Candidate& candidate : rest) passedOver.push_back(candidate.node);
    const std::string fault = check.fault(taker, passedOver);
    if (!fault.empty()) trap("touch order", [&] { throw std::logic_error(fault); });
}

bool TouchDispatcher::offer(Node& node) {
    Claim claim = Claim::Pass;
    runCallback("touch", [&, began = *touch] {
        claim = node.onTouchBegan(began);
        if (claim != Claim::Pass && touch) claimants.emplace_back(node);
    });
    // A scene change cancels the touch, and may have freed the node with the scene left.
    if (!touch) return true;
    return claim == Claim::Swallow || node.isModal();
}

void TouchDispatcher::move(Point location) {
    if (!touch) return;
    touch->previous = std::exchange(touch->location, location);
    for (const Handle<Node>& claimant : std::vector(claimants)) {
        // An earlier claimant may have captured the touch.
        Node* node = claimant.get();
        if (!node || std::ranges::count(claimants, node, &Handle<Node>::get) == 0) continue;
        runCallback("touch", [&, moved = *touch] { node->onTouchMoved(moved); });
    }
}

void TouchDispatcher::end(Point location) {
    if (!touch) return;
    touch->previous = std::exchange(touch->location, location);
    for (const Handle<Node>& claimant : std::vector(claimants)) {
        Node* node = claimant.get();
        if (!node || !release(node)) continue;
        runCallback("touch", [&, ended = *touch] {
            if (!node->isShown()) return node->onTouchCancelled(ended);
            node->onTouchEnded(ended);
        });
    }
    cancel();
}

void TouchDispatcher::cancel() {
    keepOnly(nullptr);
    claimants.clear();
    touch.reset();
}

void TouchDispatcher::keepOnly(const Node* keeper) {
    for (const Handle<Node>& claimant : std::vector(claimants)) {
        Node* node = claimant.get();
        if (!node || node == keeper || !release(node)) continue;
        trap("touch", [&, cancelled = *touch] { node->onTouchCancelled(cancelled); });
    }
}

bool TouchDispatcher::release(const Node* node) {
    return std::erase_if(claimants, [node](const Handle<Node>& claimant) { return claimant.get() == node; }) > 0;
}

void TouchDispatcher::turnWheel(const Roots& roots, Point location, Point notches) {
    // A scene change frees the scene left before the next is built; a candidate that went with it is held no more.
    std::vector<Handle<Node>> candidates;
    for (const Candidate& candidate : candidatesAt(roots, location)) candidates.emplace_back(*candidate.node);
    for (const Handle<Node>& candidate : candidates) {
        Node* node = candidate.get();
        if (!node || !node->isShown()) continue;
        bool used = false;
        runCallback("wheel", [&] { used = node->onWheel(location, notches); });
        // The turn goes no further once its node has gone, with a scene or on its own.
        if (used || !candidate || node->isModal()) return;
    }
}

}  // namespace ink
