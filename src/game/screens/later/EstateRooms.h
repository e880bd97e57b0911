#pragma once

#include <optional>

#include "game/protocol/protocol_s2c_estate_visits.h"
#include "game/screens/estate/DrawMoneyPanel.h"
#include "game/screens/estate/EstateEventLayer.h"
#include "game/screens/estate/EstateHallLayer.h"
#include "game/screens/estate/EstateLevelUpLayer.h"
#include "game/screens/estate/EstateSlaveryLayer.h"
#include "platform/base/NotBuilt.h"

namespace ink {

class Node;

/// Opens the wing on the running scene once its state has arrived.
struct EstateWingLayer {
    static void load() { notBuilt("estate wing"); }
};

/// The bag over the own workshop, shown while goods are ready to collect.
struct WorkshopBag {
    static void addTo(Node&) { notBuilt("workshop"); }
};

}  // namespace ink
