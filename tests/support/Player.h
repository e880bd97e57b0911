#pragma once

#include <functional>
#include <string>

#include "tests/support/Journey.h"

namespace ink::test {

/// Plays a journey's client as a new user does: it follows what the game points at and nothing else. It answers the
/// top window first: an alert's first button, the talk, the new level, a newly opened function, the guide's bubble, a
/// fight's result and reward, and a window with nothing left to do is closed (a popup without a close button by a tap
/// beside it, when the guide points past it); on the main scene it follows the story instance's opponent and the
/// task tracker. So a step that leads nowhere, or a screen that keeps its player, stops the journey where it
/// happened. See docs/testing.md.
///
///     Player player{*this};
///     player.playSeries();                  // a series of the guide, to its end
///     player.playUntil([] { return currentTask.position() >= QuestPosition{2, 1}; });
class Player {
public:
    using Where = Journey::Where;

    /// Moves without any progress of the story or the guide after which the player is stuck.
    static constexpr int PATIENCE = 80;

    explicit Player(Journey& journey) : journey(journey) {}

    /// Takes the next step that the game offers. Returns what it did, for the message of a journey that stalls.
    std::string move();

    /// Moves until the condition holds. Fails when neither the story nor the guide has moved on for `PATIENCE`
    /// moves, and lists the moves since they last did.
    void playUntil(const std::function<bool()>& done, Where where = Where::current());
    /// Plays the guide's running series to its end: until the guide stands on none of its steps. Between series this
    /// does nothing.
    void playSeries(Where where = Where::current());

private:
    std::string followBubble(const Node& bubble);

    Journey& journey;
    int lastGuideStep = 0;
    Point lastSpot;
    int tapsOnThisStep = 0;
};

}  // namespace ink::test
