#pragma once

#include "game/toolkit/Window.h"
#include "platform/base/Signal.h"

namespace ink {

/// The window of the daily activities.
class ActivenessLayer : public BaseDialog {
public:
    enum class Tab { Reward = 1, Activity, Assistant, Announcement };

    /// Takes the place of an open one.
    static void open(Tab tab) { openScreen<ActivenessLayer>(tab); }

    explicit ActivenessLayer(Tab first);

    /// The window has left the screen, closed or replaced.
    static inline Signal<> closed;

protected:
    void onExit() override;

private:
    void showTab(Tab tab);

    Handle<Node> content;
};

}  // namespace ink
