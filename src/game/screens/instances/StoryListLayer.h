#pragma once

namespace ink {

/// The story instances that the city leads to.
struct StoryListLayer {
    static void show();
};

}  // namespace ink
