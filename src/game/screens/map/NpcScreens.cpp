/*
 * Keeps one opener per NPC function: constructing an NpcScreen registers it, a later one for the
 * same function replacing it, and openNpcScreen looks it up.
 */
#include "game/screens/map/NpcScreens.h"

#include <map>

namespace ink {
namespace {

std::map<NpcFunction, void (*)(const NpcTalk&)>& npcScreens() {
    // Built on first call, so registrations during static initialisation find it ready.
    static std::map<NpcFunction, void (*)(const NpcTalk&)> screens;
    return screens;
}

}  // namespace

NpcScreen::NpcScreen(NpcFunction function, void (*open)(const NpcTalk& greeting)) {
    npcScreens()[function] = open;
}

bool openNpcScreen(NpcFunction function, const NpcTalk& greeting) {
    const auto screen = npcScreens().find(function);
    if (screen == npcScreens().end()) return false;
    screen->second(greeting);
    return true;
}

}  // namespace ink
