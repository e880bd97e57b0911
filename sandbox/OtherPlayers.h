#pragma once

#include "game/protocol/protocol_s2c_friends.h"
#include "game/tables/Edition.h"

namespace ink::sandbox {

/// The townsfolk, and enough travellers to fill a second page of nearby players, named as the servers of the
/// edition name them.
std::vector<FriendInfo> otherPlayers(Edition edition);

}  // namespace ink::sandbox
