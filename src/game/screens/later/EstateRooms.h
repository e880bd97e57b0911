#pragma once

#include <optional>

#include "game/protocol/protocol_s2c_estate_visits.h"
#include "game/screens/wing/EstateWingLayer.h"
#include "game/screens/workshop/WorkshopBag.h"
#include "platform/base/NotBuilt.h"

namespace ink {

class Node;

/// The estate's hall, where money is drawn and guests are kept.
struct EstateHallLayer {
    static void show() { notBuilt("estate hall"); }
};

/// The draw of money that the own estate's ground offers beside the hall's.
struct DrawMoneyPanel {
    static void addTo(Node&) { notBuilt("estate hall"); }
};

/// The servant of the own estate, or of the visited one whose record is given.
struct EstateSlaveryLayer {
    static void show(const std::optional<Packet_S2C_VisitResult>& = std::nullopt) { notBuilt("estate servant"); }
};

struct EstateEventLayer {
    static void show() { notBuilt("estate log"); }
};

struct EstateLevelUpLayer {
    static void show() { notBuilt("estate level-up"); }
};

}  // namespace ink
