#pragma once

#include <vector>

#include "game/protocol/CultivationRecords.h"
#include "game/protocol/MapRoleInfo.h"
#include "game/state/Store.h"

namespace ink {

inline auto& g_titleInfo = roleStore<std::vector<RoleTitle>>();

inline std::vector<OwnedTitle> wornTitles() {
    std::vector<OwnedTitle> worn;
    for (const RoleTitle& title : g_titleInfo) {
        if (title.state == TitleWear::Worn) worn.push_back({title.title_id, title.type_id});
    }
    return worn;
}

}  // namespace ink
