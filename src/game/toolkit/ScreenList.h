#pragma once

#include <functional>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace ink {

class Node;

/// A screen that a player can open from a main scene with nothing chosen first.
struct ScreenEntry {
    const std::type_info* type = nullptr;
    /// Its own way in, requests and all.
    std::function<void()> open;
    /// Whether a node of the scene is this screen.
    bool (*isOne)(const Node& node) = nullptr;
};

void listScreen(ScreenEntry entry);

/// Every listed screen, in no set order. Whatever must open all screens reads this, as the memory bench does.
const std::vector<ScreenEntry>& listedScreens();

/// A screen that does not open from a main scene on its own, and why. Every screen class is either listed or one
/// of these; the lint step fails on one that is neither. Only the classes that others derive from are spared.
struct UnlistedEntry {
    const std::type_info* type = nullptr;
    std::string_view why;
    /// Where it is cheap, a way to open it over the city on made-up data, which the layout check takes; or none.
    std::function<void()> fixture;
    bool (*isOne)(const Node& node) = nullptr;
};

void unlistScreen(UnlistedEntry entry);

const std::vector<UnlistedEntry>& unlistedScreens();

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

/// A screen that stays out of the list says so in its own source file:
///     const UnlistedScreen<InheritLayer> unlisted{"needs a hero to inherit from", [] { InheritLayer::show(...); }};
template <typename T>
struct UnlistedScreen {
    explicit UnlistedScreen(std::string_view why, std::function<void()> fixture = {}) {
        unlistScreen({&typeid(T), why, std::move(fixture),
                      [](const Node& node) { return dynamic_cast<const T*>(&node) != nullptr; }});
    }
};

}  // namespace ink
