#pragma once

namespace ink {

/// The tavern.
struct HeroPubLayer {
    static void show();
};

}  // namespace ink
