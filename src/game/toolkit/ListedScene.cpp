/*
 * Keeps a registry from a screen's type to the function that leaves it. Closing a screen runs that
 * function, or, for a type without one, closes the modal windows directly under the running scene.
 */
#include "game/toolkit/ListedScene.h"

#include <map>
#include <typeindex>

#include "game/toolkit/Window.h"

namespace ink {
namespace {

std::map<std::type_index, std::function<void()>>& sceneExits() {
    // Built on first use, so registrations made during static initialisation find it ready.
    static std::map<std::type_index, std::function<void()>> exits;
    return exits;
}

}  // namespace

void listSceneExit(const std::type_info& type, std::function<void()> leave) {
    sceneExits()[type] = std::move(leave);
}

bool isListedScene(const ScreenEntry& screen) {
    return sceneExits().contains(*screen.type);
}

void closeListed(const ScreenEntry& screen) {
    if (const auto exit = sceneExits().find(*screen.type); exit != sceneExits().end()) return exit->second();
    for (Node* child : runningScene().children()) {
        if (auto* window = dynamic_cast<ModalScreen*>(child)) window->close();
    }
}

}  // namespace ink
