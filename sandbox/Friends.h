#pragma once

#include <cstdint>

namespace ink::sandbox {

class Session;

/// Whether the role holds that player among its friends now, as its friend list would show him.
bool isFriendOfRole(Session& session, std::int64_t playerId);

}  // namespace ink::sandbox
