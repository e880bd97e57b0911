/*
 * Finds nodes in the live scene by text, picture, tag, class or address. A Target holds no list of
 * nodes, only a closure that walks the tree anew on each `all()` or `find()`, so its answer
 * follows the scene. Refinements copy the Target and wrap its closure in another step. The walk
 * yields parents before their children and the overlay last, and `find()` relies on that order
 * when it takes the last node.
 */
#include "tests/support/Target.h"

#include <algorithm>
#include <cmath>

#include <cxxabi.h>
#include <fmt/format.h>

#include "game/tables/Texts.h"
#include "platform/engine/Director.h"

namespace ink::test {
namespace {

/// A node with no extent, such as a bare container, has nothing that could be clipped away.
bool isOnScreen(const Node& node) {
    return node.screenBounds().empty() || !visibleArea(node).empty();
}

void collect(Node& node, const Target::Test& matches, std::vector<Node*>& found) {
    // Ends the whole branch, whereas a node that merely fails `isOnScreen` still has its children
    // walked, as they may reach beyond its box.
    if (!node.isVisible() || node.opacity() == 0) return;
    if (matches(node) && isOnScreen(node)) found.push_back(&node);
    for (Node* child : node.children()) collect(*child, matches, found);
}

std::vector<Node*> visibleNodes(const Target::Test& matches) {
    std::vector<Node*> found;
    collect(runningScene(), matches, found);
    collect(director().overlay(), matches, found);
    return found;
}

// Wordings must follow each other directly unless a placeholder stands between them, which takes
// whatever lies there, even nothing. The wording "Lv. " and a placeholder fit "Lv. 12": the
// wording is cut off the front and the placeholder takes "12".
bool fitsPattern(std::string_view shown, std::string_view pattern) {
    if (shown.empty()) return false;
    std::vector<TextPiece> pieces = cutAtPlaceholders(pattern);
    std::erase_if(pieces,
                  [](const TextPiece& piece) { return piece.valueIndex == TextPiece::WORDING && piece.text.empty(); });

    bool afterPlaceholder = false;
    for (const TextPiece& piece : pieces) {
        if (piece.valueIndex != TextPiece::WORDING) {
            afterPlaceholder = true;
            continue;
        }
        const bool isLast = &piece == &pieces.back();
        // The last wording must reach the end, so it is sought from the back: for a placeholder
        // and then "s", "boss" matches at 3 and leaves nothing, where `find` would stop at 2 and
        // leave an "s".
        const std::size_t start = isLast && afterPlaceholder ? shown.rfind(piece.text) : shown.find(piece.text);
        if (start == std::string_view::npos || (start > 0 && !afterPlaceholder)) return false;
        shown.remove_prefix(start + piece.text.size());
        afterPlaceholder = false;
    }
    return afterPlaceholder || shown.empty();
}

Target::Test showing(const std::string& keyOrText) {
    return [keyOrText](const Node& node) { return reads(node.shownText(), keyOrText); };
}

Point centerOf(const Node* node) {
    return node->screenBounds().center();
}

// Starts at the parent, so a container is not inside itself.
bool isInside(const Node* node, const std::vector<Node*>& containers) {
    for (const Node* above = node->parent(); above; above = above->parent()) {
        if (std::ranges::count(containers, above) > 0) return true;
    }
    return false;
}

}  // namespace

Target::Target(const std::string& keyOrText, Where caller)
    : Target('"' + keyOrText + '"', showing(keyOrText), caller) {}

// The test compares addresses and never follows the captured pointer; the class name is taken now,
// while the node is known to exist.
Target::Target(const Node& node, Where caller)
    : Target(
          "the given " + typeName(typeid(node)), [wanted = &node](const Node& each) { return &each == wanted; },
          caller) {}

Target::Target(std::string name, Test matches, Where caller)
    : description(std::move(name)),
      where(caller),
      search([matches = std::move(matches)] { return visibleNodes(matches); }) {}

// Steps run in the order they were chained: after `near`, which leaves one node at most, `nth(1)`
// finds nothing. `where` stays that of the first Target.
Target Target::refined(const std::string& detail, std::function<std::vector<Node*>(std::vector<Node*>)> narrow) const {
    Target narrower = *this;
    narrower.description += detail;
    narrower.search = [wider = search, narrow = std::move(narrow)] { return narrow(wider()); };
    return narrower;
}

Target Target::in(const Target& container) const {
    return refined(" in " + container.description, [container](std::vector<Node*> nodes) {
        const std::vector<Node*> containers = container.all();
        std::erase_if(nodes, [&](const Node* node) { return !isInside(node, containers); });
        return nodes;
    });
}

Target Target::near(const Target& landmark) const {
    return refined(" near " + landmark.description, [landmark](std::vector<Node*> nodes) -> std::vector<Node*> {
        const Node* mark = landmark.find();
        // `std::ranges::min` needs at least one node. Among equally near ones it takes the first
        // drawn.
        if (!mark || nodes.empty()) return {};
        return {std::ranges::min(nodes, {}, [mark](Node* node) { return (centerOf(node) - centerOf(mark)).length(); })};
    });
}

Target Target::nth(int index) const {
    return refined(fmt::format(" number {}", index), [index](std::vector<Node*> nodes) -> std::vector<Node*> {
        if (index < 0 || index >= std::ssize(nodes)) return {};
        // y grows upwards, hence the minus. Rounding keeps a row together: centres at 200.2 and
        // 199.8 both count as 200 and are then ordered by x.
        std::ranges::stable_sort(nodes, {},
                                 [](Node* node) { return std::pair(-std::round(centerOf(node).y), centerOf(node).x); });
        return {nodes[index]};
    });
}

std::vector<Node*> Target::all() const {
    return search();
}

Node* Target::find() const {
    const std::vector<Node*> nodes = all();
    return nodes.empty() ? nullptr : nodes.back();
}

bool reads(std::string_view shown, const std::string& keyOrText) {
    const std::string* wording = findText(keyOrText);
    return wording ? fitsPattern(shown, *wording) : shown == keyOrText;
}

Target text(const std::string& keyOrText, Target::Where where) {
    return {keyOrText, where};
}

Target containing(const std::string& part, Target::Where where) {
    const auto matches = [part](const Node& node) {
        const std::string* wording = findText(part);
        return node.shownText().find(wording ? *wording : part) != std::string::npos;
    };
    return {fmt::format("a text with \"{}\"", part), matches, where};
}

Target picture(const std::string& path, Target::Where where) {
    // The added slashes make whole path parts match: "ui_1.png" fits "UI/ui_1.png" but not
    // "UI/big_ui_1.png".
    const auto matches = [path](const Node& node) { return ('/' + node.picturePath()).ends_with('/' + path); };
    return {"the picture " + path, matches, where};
}

Target tagged(int tag, Target::Where where) {
    return {fmt::format("the tag {}", tag), [tag](const Node& node) { return node.tag() == tag; }, where};
}

std::string typeName(const std::type_info& type) {
    // The demangler allocates the name with malloc, so `std::free` must release it. It returns
    // null on failure, and the raw name serves instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

Rect visibleArea(const Node& node) {
    Rect area = node.screenBounds().intersection({Point{}, SCREEN});
    // Only ancestors clip here; the node's own `clipsChildren` concerns what is below it.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->clipsChildren()) area = area.intersection(above->screenBounds());
    }
    return area;
}

std::vector<std::string> shownTexts() {
    std::vector<std::string> texts;
    for (const Node* node : visibleNodes([](const Node& each) { return !each.shownText().empty(); })) {
        texts.push_back(node->shownText());
    }
    return texts;
}

}  // namespace ink::test
