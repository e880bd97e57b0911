/*
 * Keeps three tables through which features are opened or queried by destination, menu slot or map
 * kind, without the caller knowing the feature. The constructors of Entrance, MenuScreen and
 * ShownMap fill them, and a later registration under the same key replaces the earlier one.
 * Opening an unregistered destination or slot throws, while an unregistered map counts as not
 * shown.
 */
#include "game/entry/Navigation.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

namespace ink {
namespace {

struct Way {
    void (*enter)();
    // May be null: entry is then never refused.
    bool (*refuses)();
};

// The map is built on first use, so an Entrance constructed during static initialisation finds it
// ready, whichever source file is initialised first. The two tables below rely on the same.
std::map<Destination, Way>& entrances() {
    static std::map<Destination, Way> ways;
    return ways;
}

std::map<MenuSlot, void (*)()>& menuScreens() {
    static std::map<MenuSlot, void (*)()> screens;
    return screens;
}

std::map<MapKind, bool (*)()>& shownMaps() {
    static std::map<MapKind, bool (*)()> maps;
    return maps;
}

const Way* wayTo(Destination destination) {
    const auto way = entrances().find(destination);
    return way == entrances().end() ? nullptr : &way->second;
}

}  // namespace

void goTo(Destination destination) {
    const Way* way = wayTo(destination);
    if (!way)
        throw std::out_of_range(fmt::format("no feature is entered as destination {}", static_cast<int>(destination)));
    // A refusal ends the call silently, before anything is entered.
    if (way->refuses && way->refuses()) return;
    way->enter();
}

// False for an unregistered destination too, where goTo would throw; hasEntrance tells the two
// apart.
bool refusesEntry(Destination destination) {
    const Way* way = wayTo(destination);
    return way && way->refuses && way->refuses();
}

bool hasEntrance(Destination destination) {
    return wayTo(destination) != nullptr;
}

Entrance::Entrance(Destination destination, void (*enter)(), bool (*refuses)()) {
    entrances()[destination] = {enter, refuses};
}

bool isMapShown(MapKind kind) {
    const auto map = shownMaps().find(kind);
    return map != shownMaps().end() && map->second();
}

ShownMap::ShownMap(MapKind kind, bool (*isShown)()) {
    shownMaps()[kind] = isShown;
}

void openMenuScreen(MenuSlot slot) {
    const auto screen = menuScreens().find(slot);
    if (screen == menuScreens().end()) {
        throw std::out_of_range(fmt::format("no screen opens from menu button {}", static_cast<int>(slot)));
    }
    screen->second();
}

MenuScreen::MenuScreen(MenuSlot slot, void (*open)()) {
    menuScreens()[slot] = open;
}

}  // namespace ink
