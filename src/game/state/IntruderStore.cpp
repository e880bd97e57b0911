#include "game/state/IntruderStore.h"

#include <algorithm>

namespace ink {

PlayerInfo* IntruderInfo::findPlayer(std::int64_t roleId) {
    const auto found = std::ranges::find(player, roleId, &PlayerInfo::role_id);
    return found == player.end() ? nullptr : &*found;
}

}  // namespace ink
