#pragma once

#include <set>

#include "game/protocol/RewardEntries.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

/// At first, the story instances of the tasks that lie behind the role.
struct ClearedInstances {
    explicit ClearedInstances(Role& role);

    std::set<int> ids;
};

/// One of each item that a story or team instance can drop.
std::vector<WonItem> dropsOf(int copyId);

/// What beating an opponent of this level is worth.
inline int moneyForLevel(int level) {
    return 20 + 10 * level;
}
inline int expForLevel(int level) {
    return 2 * level;
}

}  // namespace ink::sandbox
