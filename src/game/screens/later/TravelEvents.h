#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

/// The travel board's event log, which opens on the log's last page.
struct TravelEventLayer {
    static void show() { notBuilt("travel event log"); }
};

}  // namespace ink
