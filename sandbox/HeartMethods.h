#pragma once

#include <vector>

#include "game/protocol/protocol_s2c_xinfa.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

/// The heart methods that a role owns: the veteran wears two and has two free; a new role has none.
struct HeartMethodBook {
    explicit HeartMethodBook(Role& role);

    OwnedHeartMethod* find(int methodId);
    /// False when the method is owned already.
    bool learn(int methodId);

    std::vector<OwnedHeartMethod> methods;
};

}  // namespace ink::sandbox
