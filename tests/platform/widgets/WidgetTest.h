#pragma once

#include "tests/platform/engine/EngineTest.h"

namespace ink::test {

/// Adds a finger that drags, and that finds things by their text.
class WidgetTest : public EngineTest {
protected:
    /// Moves over ten frames, and lifts after resting for `rest` seconds.
    void drag(Point from, Point step, double rest = 0.2) {
        constexpr int FRAMES = 10;
        stage.touchDown(from);
        for (int frame = 1; frame <= FRAMES; ++frame) {
            play(Director::FRAME_SECONDS);
            stage.touchMove(from + step * frame / FRAMES);
        }
        play(rest);
        stage.touchUp(from + step);
    }

    Node* showing(std::string_view text) {
        Node* onScene = showing(text, stage.runningScene());
        return onScene ? onScene : showing(text, stage.overlay());
    }

    void tapOn(std::string_view text) {
        const Node* node = showing(text);
        ASSERT_TRUE(node) << text << " is not shown";
        stage.tap(node->screenBounds().center());
    }

private:
    static Node* showing(std::string_view text, Node& root) {
        if (!root.isVisible()) return nullptr;
        if (root.shownText() == text) return &root;
        for (Node* child : root.children()) {
            if (Node* found = showing(text, *child)) return found;
        }
        return nullptr;
    }
};

}  // namespace ink::test
