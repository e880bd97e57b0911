/*
 * Links the screen names in the guide's table to the nodes that are open, and works out which step
 * comes next. Screens join with a name and a test; the searches run that test over the running
 * scene, and firstPlayableStep() passes over steps whose screens have not joined.
 */
#include "game/screens/guide/GuideScreens.h"

#include <map>
#include <set>
#include <utility>

#include "game/screens/guide/NewGuideLayer.h"
#include "game/tables/xml_NewGuidScript.h"
#include "platform/engine/Scene.h"

namespace ink {
namespace {

// Built on first use, so a screen may join during static initialization, whatever the order of the
// source files.
std::map<std::string, GuidedScreenTest>& joinedScreens() {
    static std::map<std::string, GuidedScreenTest> screens;
    return screens;
}

// Searches depth first and returns the first match; the parent itself is not tested.
Node* findBelow(const Node& parent, const std::string& moduleName) {
    for (Node* child : parent.children()) {
        if (isGuidedScreen(*child, moduleName)) return child;
        if (Node* found = findBelow(*child, moduleName)) return found;
    }
    return nullptr;
}

// A step without a row lacks nothing, so an end marker does not count as a missing screen.
bool lacksItsScreen(int step) {
    const GuideStep* row = g_newGuid.find(step);
    return row && !joinedScreens().contains(row->ModuleName);
}

}  // namespace

GuidedScreenTest registerGuidedScreen(std::string moduleName, GuidedScreenTest isInstance) {
    // A new name gets a null entry first, so null comes back when nothing was replaced.
    // restoreGuidedScreen() takes that null as the order to erase the name.
    return std::exchange(joinedScreens()[std::move(moduleName)], isInstance);
}

void restoreGuidedScreen(const std::string& moduleName, GuidedScreenTest previous) {
    if (previous)
        joinedScreens()[moduleName] = previous;
    else
        joinedScreens().erase(moduleName);
}

bool isGuidedScreen(const Node& node, const std::string& moduleName) {
    const auto screen = joinedScreens().find(moduleName);
    return screen != joinedScreens().end() && screen->second(node);
}

Node* findGuidedScreen(const std::string& moduleName) {
    return findBelow(runningScene(), moduleName);
}

// The step must have a row, as at() throws otherwise.
int guideStepAfter(int step) {
    const int next = g_newGuid.at(step).NextID;
    if (next != GUIDE_BETWEEN_SERIES) return next;

    // These two series hand over to one that waits for a new item.
    if (step == 403) return 350;
    if (step == 805) return 850;
    return next;
}

int firstPlayableStep(int step) {
    std::set<int> passed;
    while (const GuideStep* row = g_newGuid.find(step)) {
        // A step is also passed over when the screen of the step after it is missing. If B's
        // screen is missing in A, B, C, D, then starting at A gives C.
        if (!lacksItsScreen(step) && !lacksItsScreen(row->NextID)) break;
        // A step met twice means that the rows form a loop with no playable step.
        if (!passed.insert(step).second) return GUIDE_BETWEEN_SERIES;
        step = guideStepAfter(step);
    }
    return step;
}

}  // namespace ink
