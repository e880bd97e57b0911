#include "platform/engine/TouchOrderCheck.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>
#include <fmt/format.h>

#include "platform/engine/Button.h"

namespace ink {
namespace {

std::string className(const Node& node) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    std::string shown = name ? name.get() : typeid(node).name();
    // What `add` makes is named by what it places.
    if (shown.starts_with("ink::Placed<") && shown.ends_with('>')) shown = shown.substr(12, shown.size() - 13);
    return shown;
}

/// The child of its root that holds the node: its window.
const Node& windowOf(const Node& node) {
    const Node* window = &node;
    while (window->parent() && window->parent()->parent()) window = window->parent();
    return *window;
}

bool holds(const Node& ancestor, const Node& node) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above == &ancestor) return true;
    }
    return false;
}

std::string describe(const Node& node) {
    const Node* window = &windowOf(node);
    std::string text = fmt::format("{} (priority {}, z {})", className(node), node.touchPriority(), node.zOrder());
    if (window != &node && window->parent()) {
        text += fmt::format(" in {} (z {})", className(*window), window->zOrder());
    }
    return text;
}

}  // namespace

TouchOrderCheck::TouchOrderCheck(const std::vector<Node*>& roots, Point location) : location(location) {
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) note(**root);
}

void TouchOrderCheck::note(const Node& node) {
    // As the renderer walks the tree: the children below 0 first, then the node, then the others.
    if (!node.isVisible() || node.opacity() == 0) return;
    const std::size_t before = rank.size();
    const std::vector<Node*> children = node.children();
    std::size_t next = 0;
    for (; next < children.size() && children[next]->zOrder() < 0; ++next) note(*children[next]);
    rank.emplace(&node, rank.size());
    for (; next < children.size(); ++next) note(*children[next]);
    if (rank.size() > before + 1) showsSomething.insert(&node);
}

bool TouchOrderCheck::wantsTouch(const Node& node, const Node& taker) const {
    // What a node holds, such as a list's rows, is its own to hand the touch to.
    if (holds(taker, node)) return false;
    if (node.isModal()) return showsSomething.contains(&node);
    // Within one window its own figures and buttons may overlap, as a map's do in their depth order.
    const auto* button = dynamic_cast<const Button*>(&node);
    return button && button->isEnabled() && button->hitTest(location) && &windowOf(*button) != &windowOf(taker);
}

std::string TouchOrderCheck::fault(const Node& taker, const std::vector<Node*>& passedOver) const {
    const auto taken = rank.find(&taker);
    if (taken == rank.end()) return {};
    for (const Node* other : passedOver) {
        const auto drawn = rank.find(other);
        if (drawn == rank.end() || drawn->second < taken->second || !wantsTouch(*other, taker)) continue;
        return fmt::format("the touch at ({}, {}) went to {}, drawn under {}, which it was meant for", location.x,
                           location.y, describe(taker), describe(*other));
    }
    return {};
}

}  // namespace ink
