#pragma once

#include "platform/engine/Button.h"

namespace ink {

struct CopyNpc;

/// An opponent of a story instance. It waits above the screen until its turn has come.
class StoryOpponent : public Button {
public:
    StoryOpponent(const CopyNpc& npc, Callback onTap);
    static constexpr double NAME_SIZE = 9;

    /// `animation` names the figure's animation; `onMap` is its place in map units.
    StoryOpponent(const std::string& name, const std::string& animation, Point onMap, Callback onTap,
                  double nameSize = NAME_SIZE);

    /// Falls into its place, and then takes taps.
    void dropIn(std::function<void()> landed);
    void vanish(std::function<void()> gone);

    /// Where the lead hero heads to fight it, on the ground.
    Point meetingPoint() const { return position() + Point{12, -42}; }
};

}  // namespace ink
