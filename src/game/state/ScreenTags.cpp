/*
 * Finds a screen tag by the exact spelling of its constant, in a map built from the shared list on
 * first use.
 */
#include "game/state/ScreenTags.h"

#include <map>

namespace ink {

std::optional<ScreenTag> findScreenTag(std::string_view name) {
#define INK_NAME_TAG(name, value) {#name, name},
    static const std::map<std::string_view, ScreenTag> tags{INK_SCREEN_TAGS(INK_NAME_TAG)};
#undef INK_NAME_TAG
    const auto found = tags.find(name);
    return found == tags.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace ink
