#pragma once

namespace ink {

/// The list of instances.
struct InstanceListLayer {
    static void show();
};

}  // namespace ink
