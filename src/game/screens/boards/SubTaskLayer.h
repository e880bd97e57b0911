#pragma once

namespace ink {

/// The panel of the side tasks.
struct SubTaskLayer {
    static void show();
};

}  // namespace ink
