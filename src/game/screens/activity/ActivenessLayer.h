#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// The window of the daily activities.
class ActivenessLayer : public BaseDialog {
public:
    enum class Tab { Reward = 1, Activity, Assistant, Announcement };

    /// Takes the place of an open one.
    static void open(Tab tab) { openScreen<ActivenessLayer>(tab); }

    explicit ActivenessLayer(Tab first);

private:
    void showTab(Tab tab);

    Handle<Node> content;
};

}  // namespace ink
