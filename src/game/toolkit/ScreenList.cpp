#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

std::vector<ScreenEntry>& screens() {
    static std::vector<ScreenEntry> listed;
    return listed;
}

}  // namespace

void listScreen(ScreenEntry entry) {
    screens().push_back(std::move(entry));
}

const std::vector<ScreenEntry>& listedScreens() {
    return screens();
}

}  // namespace ink
