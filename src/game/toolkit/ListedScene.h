#pragma once

#include <functional>
#include <typeinfo>
#include <utility>

#include "game/toolkit/ScreenList.h"
#include "platform/engine/Scene.h"

namespace ink {

/// Marks a listed screen as a scene of its own, such as an event's map: it is no window to close, and leaves by
/// `leave`, which does what its exit does without the question the exit asks.
void listSceneExit(const std::type_info& type, std::function<void()> leave);

/// Closes a listed screen that is open: leaves its scene when it is one, else closes the windows over the running
/// scene. Whatever opens and closes every listed screen closes them by this.
void closeListed(const ScreenEntry& screen);

/// Whether a listed screen is a scene of its own.
bool isListedScene(const ScreenEntry& screen);

/// A screen that is a scene of its own joins the list with its way in and its way out, in its own source file:
///     const ListedScene<MineBattleLayer> listed{[] { MineBattleLayer::show(); }, &MineBattleLayer::leave};
template <typename T>
struct ListedScene {
    ListedScene(std::function<void()> open, void (T::*leave)()) {
        listScreen(
            {&typeid(T), std::move(open), [](const Node& node) { return dynamic_cast<const T*>(&node) != nullptr; }});
        listSceneExit(typeid(T), [leave] {
            if (T* scene = findOpen<T>()) (scene->*leave)();
        });
    }
};

}  // namespace ink
