#pragma once

namespace ink {

/// The heart methods, on a scene of their own.
struct XinfaLayer {
    static void scene();
};

}  // namespace ink
