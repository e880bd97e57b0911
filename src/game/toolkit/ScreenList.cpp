#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

std::vector<ScreenEntry>& screens() {
    static std::vector<ScreenEntry> listed;
    return listed;
}

}  // namespace

void listScreen(const std::type_info& type, std::function<void()> open) {
    screens().push_back({&type, std::move(open)});
}

const std::vector<ScreenEntry>& listedScreens() {
    return screens();
}

}  // namespace ink
