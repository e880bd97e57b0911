/*
 * Holds the two registries that `ListedScreen` and `UnlistedScreen` objects fill as they are
 * constructed.
 */
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

// Built at the first call, so a static object in another source file can register whatever the
// initialization order.
std::vector<ScreenEntry>& screens() {
    static std::vector<ScreenEntry> listed;
    return listed;
}

std::vector<UnlistedEntry>& unlisted() {
    static std::vector<UnlistedEntry> entries;
    return entries;
}

}  // namespace

void listScreen(ScreenEntry entry) {
    screens().push_back(std::move(entry));
}

const std::vector<ScreenEntry>& listedScreens() {
    return screens();
}

void unlistScreen(UnlistedEntry entry) {
    unlisted().push_back(std::move(entry));
}

const std::vector<UnlistedEntry>& unlistedScreens() {
    return unlisted();
}

}  // namespace ink
