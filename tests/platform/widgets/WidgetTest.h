#pragma once

#include <gmock/gmock.h>

#include "platform/base/Clock.h"
#include "platform/base/ErrorTrap.h"
#include "platform/engine/Director.h"

namespace ink::test {

/// A headless director on the driven clock, and a finger. A trapped error fails the test.
class WidgetTest : public ::testing::Test {
protected:
    WidgetTest() {
        Clock::drive(1000);
        observeTrappedErrors([](std::string_view message) { ADD_FAILURE() << message; });
    }
    ~WidgetTest() override {
        observeTrappedErrors({});
        Clock::release();
    }

    void wait(double seconds) {
        for (double waited = 0; waited < seconds; waited += Director::FRAME_SECONDS) {
            Clock::advance(Director::FRAME_SECONDS);
            stage.step();
        }
    }

    /// Moves over ten frames, and lifts after resting for `rest` seconds.
    void drag(Point from, Point step, double rest = 0.2) {
        constexpr int FRAMES = 10;
        stage.touchDown(from);
        for (int frame = 1; frame <= FRAMES; ++frame) {
            wait(Director::FRAME_SECONDS);
            stage.touchMove(from + step * frame / FRAMES);
        }
        wait(rest);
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

    Director stage{{.headless = true}};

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
