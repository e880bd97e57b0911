#pragma once

#include "game/protocol/protocol_s2c_friends.h"

namespace ink::sandbox {

/// The townsfolk, and enough travellers to fill a second page of nearby players.
std::vector<FriendInfo> otherPlayers();

}  // namespace ink::sandbox
