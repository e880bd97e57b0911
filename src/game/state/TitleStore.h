#pragma once

#include <vector>

#include "game/protocol/MapRoleInfo.h"
#include "game/state/Store.h"

namespace ink {

enum class TitleWear : std::int8_t { Owned = 1, Worn = 2 };

struct RoleTitle {
    std::int16_t title_id{}, type_id{};
    TitleWear state = TitleWear::Owned;
};

inline auto& g_titleInfo = roleStore<std::vector<RoleTitle>>();

inline std::vector<OwnedTitle> wornTitles() {
    std::vector<OwnedTitle> worn;
    for (const RoleTitle& title : g_titleInfo) {
        if (title.state == TitleWear::Worn) worn.push_back({title.title_id, title.type_id});
    }
    return worn;
}

}  // namespace ink
