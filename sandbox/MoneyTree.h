#pragma once

#include "sandbox/Role.h"

namespace ink::sandbox {

/// The role's daily recharge and money tree. The veteran has recharged today, and his tree of level 2 is 20 minutes
/// from ripe with three waterings left; a new role has neither recharged nor watered.
struct MoneyTree {
    explicit MoneyTree(Role& role);

    /// Once today has run out, a new day begins: its reward is due for a recharge made in it.
    void renewDay();

    /// In seconds of the clock.
    double rewardRenews, ripe;
    bool recharged, rewardTaken = false;
    int level, waterings;
    /// How many waterings have drawn a reward, which picks the next.
    int drawn = 0;
};

}  // namespace ink::sandbox
