#pragma once

namespace ink {

/// The map of a story instance.
struct StoryInstanceLayer {
    static void loadStoryInstance(int instanceId);
};

}  // namespace ink
