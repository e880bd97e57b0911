#pragma once

#include <functional>
#include <typeinfo>
#include <utility>
#include <vector>

namespace ink {

class Node;

/// A screen that a player can open from a main scene with nothing chosen first.
struct ScreenEntry {
    const std::type_info* type;
    /// Its own way in, requests and all.
    std::function<void()> open;
    /// Whether a node of the scene is this screen.
    bool (*isOne)(const Node& node);
};

void listScreen(ScreenEntry entry);

/// Every listed screen, in no set order. Whatever must open all screens reads this, as the memory bench does.
const std::vector<ScreenEntry>& listedScreens();

/// A screen joins the list with one of these in its own source file, and is opened by its `show()`, or by the way in
/// that is given:
///     const ListedScreen<MailLayer> listed;
///     const ListedScreen<ActivenessLayer> listed{[] { ActivenessLayer::open(ActivenessLayer::Tab::Reward); }};
template <typename T>
struct ListedScreen {
    ListedScreen() : ListedScreen([] { T::show(); }) {}
    explicit ListedScreen(std::function<void()> open) {
        listScreen(
            {&typeid(T), std::move(open), [](const Node& node) { return dynamic_cast<const T*>(&node) != nullptr; }});
    }
};

}  // namespace ink
