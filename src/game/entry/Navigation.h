#pragma once

#include <stdexcept>
#include <string>

#include "game/formulas/MapIds.h"
#include "game/state/Destination.h"
#include "game/state/MenuSlots.h"

namespace ink {

/// The one way to each feature, for every shortcut in the game. The feature applies its own conditions.
void goTo(Destination destination);

/// Whether the feature refuses to be entered from where the player is. It tells the player so.
bool refusesEntry(Destination destination);

/// Whether a feature has said how it is entered.
bool hasEntrance(Destination destination);

/// A feature says in its own source file how it is entered, so that others reach it without including it:
///     const Entrance toArena{Destination::Arena, [] { ArenaLayer::enter(); }};
/// A feature that cannot be entered from everywhere also gives a test that refuses, and tells the player why.
struct Entrance {
    Entrance(Destination destination, void (*enter)(), bool (*refuses)() = nullptr);
};

/// A way in that takes what it needs: `Request` is a struct in state/Destination.h. The feature answers it in its own
/// source file, and others take it without including that feature:
///     const Answer<StoryInstanceEntry> enters{[](const StoryInstanceEntry& entry) { ... }};
///     take(StoryInstanceEntry{.instanceId = id});
template <typename Request>
auto& answerTo() {
    static void (*answer)(const Request&) = nullptr;
    return answer;
}

template <typename Request>
struct Answer {
    explicit Answer(void (*answer)(const Request&)) { answerTo<Request>() = answer; }
};

template <typename Request>
void take(const Request& request) {
    auto* answer = answerTo<Request>();
    if (!answer) throw std::out_of_range(std::string("no feature answers ") + Request::NAME);
    answer(request);
}

/// Whether the screen of a kind of map is the one the player is on. It says so in its own source file, so that others
/// ask without including it:
///     const ShownMap cityShown{MapKind::City, isLayerExit<SceneLayer>};
bool isMapShown(MapKind kind);

struct ShownMap {
    ShownMap(MapKind kind, bool (*isShown)());
};

/// Opens the screen behind a button of the function menu, as the button does once it has told the scene.
void openMenuScreen(MenuSlot slot);

/// The feature behind a button of the function menu says in its own source file which screen it opens:
///     const MenuScreen opensPet{MenuSlot::Pet, PetLayer::show};
struct MenuScreen {
    MenuScreen(MenuSlot slot, void (*open)());
};

}  // namespace ink
