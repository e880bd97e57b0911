#include "game/formulas/composition.h"

#include <algorithm>

#include "game/formulas/MapIds.h"
#include "game/tables/xml_copy.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_openedcopy.h"
#include "platform/base/Strings.h"

namespace ink {

namespace {

/// An open map above the first bound, a team instance above the second; nothing below.
std::string instanceName(int id) {
    if (id > OPENINSTANCE_ID_START) {
        const OpenMapConfig* map = g_openedCopyConfig->copyList.find(id);
        return map ? map->name : "";
    }
    if (id <= STORYINSTANCE_ID_START) return "";
    const auto team = std::ranges::find(g_copyConfig->team, id, &TeamCopyConfig::id);
    // A team instance that the list lacks names nothing, like an id below the bounds: the words around the mark stay.
    return team != g_copyConfig->team.end() ? team->Name : "";
}

std::string wayOfObtaining(int type, int instanceId) {
    const std::string content = replaceAll(g_equipComposite->types.at(type).content, "\\n", "\n");
    return instanceId == 0 ? content : replaceAll(content, "#", instanceName(instanceId));
}

}  // namespace

std::vector<const CompositeTarget*> targetsByLevel(const CompositeCategory& category) {
    std::vector<const CompositeTarget*> targets;
    for (const CompositeTarget& target : category.item) targets.push_back(&target);
    std::ranges::stable_sort(targets, {},
                             [](const CompositeTarget* target) { return g_items.at(target->id).useLevel; });
    return targets;
}

std::string materialHint(const CompositeMaterial& material) {
    std::string hint = g_items.at(material.id).itemName;
    for (int position = 1; position <= material.types.size(); ++position) {
        const int type = material.types.at(position);
        if (type == COMPOSED_SOURCE_TYPE) return hint + '\n' + material.composedHint.value_or("");

        const int* instanceId = material.values.find(position);
        hint += '\n' + wayOfObtaining(type, instanceId ? *instanceId : 0);
    }
    return hint;
}

}  // namespace ink
