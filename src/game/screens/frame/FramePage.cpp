/*
 * Keeps one builder per page in a map made on first use, so registrations run during static
 * initialisation find it ready.
 */
#include "game/screens/frame/FramePage.h"

#include <map>

namespace ink {
namespace {

std::map<Page, PageBuilder>& builders() {
    static std::map<Page, PageBuilder> byPage;
    return byPage;
}

}  // namespace

void registerPage(Page page, PageBuilder build) {
    builders()[page] = build;
}

PageBuilder findPageBuilder(Page page) {
    const auto found = builders().find(page);
    return found == builders().end() ? nullptr : found->second;
}

}  // namespace ink
