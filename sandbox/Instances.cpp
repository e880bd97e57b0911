/*
 * Seeds a role's cleared story instances from those whose opening lies before its story position,
 * and turns an instance's drop table into reward entries, one entry for each row, each with a
 * count of 1.
 */
#include "sandbox/Instances.h"

#include "game/tables/xml_copy.h"
#include "game/tables/xml_copyinfo.h"
#include "sandbox/Story.h"

namespace ink::sandbox {

ClearedInstances::ClearedInstances(Role& role) {
    for (const auto& [id, copy] : g_copyConfig->story) {
        if (role.state<StoryPlace>().position().isAfter(copy.opensAt)) ids.insert(id);
    }
}

std::vector<WonItem> dropsOf(int copyId) {
    std::vector<WonItem> items;
    for (const CopyDrop& drop : g_copyinfoConfig.at(copyId)) {
        items.push_back({.id = drop.id, .quality = static_cast<std::uint8_t>(drop.quality), .count = 1});
    }
    return items;
}

}  // namespace ink::sandbox
