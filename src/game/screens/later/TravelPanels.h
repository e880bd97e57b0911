#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

// The board's side panels that are still to come: the boss of a boss cell, the meditation seat, the inn and the event
// log. The board calls each as it will be called.

struct TravelBossLayer {
    static void show() { notBuilt("travel boss"); }
};

struct TravelMeditationLayer {
    static void show(int /*gridId*/) { notBuilt("travel meditation"); }
};

struct TravelPostLayer {
    static void show() { notBuilt("travel inn"); }
};

struct TravelEventLayer {
    static void show() { notBuilt("travel event log"); }
};

}  // namespace ink
