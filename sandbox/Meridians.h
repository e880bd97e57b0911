#pragma once

#include <map>
#include <vector>

#include "game/protocol/OwnedHero.h"
#include "game/protocol/protocol_s2c_meridian.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

/// The meridians of each hero, as the server keeps them. The veteran's lead hero has his first meridian half open.
struct Meridians {
    explicit Meridians(Role& role);

    std::map<int, MeridianState> byHero;
};

/// The bonuses that the veteran's lead hero has from his meridians, which the roster carries from the start.
std::vector<HeroEffect> veteranMeridianEffects();

}  // namespace ink::sandbox
