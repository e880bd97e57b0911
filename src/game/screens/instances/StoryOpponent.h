#pragma once

#include <optional>

#include "platform/engine/Button.h"

namespace ink {

struct CopyNpc;

/// How an opponent stands on its point: the story instances keep the defaults, a floor of another kind may not.
struct OpponentLook {
    double nameSize = 9;
    /// The point of the touch box that stands on the opponent's point.
    Point anchor = Anchor::Center;
    /// The box takes the size of the visible part of the figure's frame, whose bottom centre stands on the box's.
    bool fitsVisiblePart = false;
    /// The figure's stand-in until its animation has come.
    Point standInAnchor = Anchor::Bottom;
    /// How high the name stands on the first box, before the figure's frame is known.
    double firstNameHeight = 80;
    /// Where the defeat plays, from the box's lower left corner; in its middle without one.
    std::optional<Point> vanishAt;
};

/// An opponent of a story instance. It waits above the screen until its turn has come.
class StoryOpponent : public Button {
public:
    StoryOpponent(const CopyNpc& npc, Callback onTap);
    /// `animation` names the figure's animation; `onMap` is its place in map units.
    StoryOpponent(const std::string& name, const std::string& animation, Point onMap, Callback onTap,
                  const OpponentLook& look = {});

    /// Falls into its place, and then takes taps.
    void dropIn(std::function<void()> landed);
    void vanish(std::function<void()> gone);

    /// Where the lead hero heads to fight it, on the ground.
    Point meetingPoint() const { return position() + Point{12, -42}; }

private:
    const std::optional<Point> vanishAt;
};

}  // namespace ink
