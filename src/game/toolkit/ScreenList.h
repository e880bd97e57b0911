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
///
/// Left out, as they do not open from a main scene on their own: the open map's side panel and its auto fight, which
/// belong to that scene; the battle's screens and the story instance's strategies, which need their scenes; the
/// screens before the city (login, accounts, start); the bars, menus and tips that are parts of a main scene, and the
/// pages and panels inside listed screens; and those that need a thing chosen or given first: a hero to inherit from,
/// a team instance or an estate to invite to, another player's heroes, a reward, an NPC's line, an opened function,
/// an item to count.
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
