/*
 * Keeps one page builder for each registered gang tab; registering a tab again replaces its
 * builder.
 */
#include "game/screens/gang/GangPage.h"

#include <map>

namespace ink {
namespace {

// Created at first use, because global objects in other source files register pages during
// start-up, in no fixed order.
std::map<GangTab, GangPageBuilder>& builders() {
    static std::map<GangTab, GangPageBuilder> byTab;
    return byTab;
}

}  // namespace

void registerGangPage(GangTab tab, GangPageBuilder build) {
    builders()[tab] = build;
}

GangPageBuilder findGangPageBuilder(GangTab tab) {
    const auto found = builders().find(tab);
    return found == builders().end() ? nullptr : found->second;
}

}  // namespace ink
