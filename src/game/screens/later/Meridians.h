#pragma once

#include "game/protocol/protocol_s2c_meridian.h"
#include "platform/base/NotBuilt.h"

namespace ink {

/// The meridian tab of the hero window.
struct MeridianLayer {
    static void resetHeroMeridianResult(const Packet_s2c_HeroMeridianReset&) { notBuilt("meridians"); }
    static void activateHeroMeridianResult(const Packet_s2c_HeroMeridianActive&) { notBuilt("meridians"); }
};

/// The popup of one point.
struct MeridianInfoLayer {
    static void updateHeroMeridianResult(MeridianResult) { notBuilt("meridians"); }
};

}  // namespace ink
