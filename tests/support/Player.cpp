/*
 * Each move looks at what is on screen now and acts on the first case that fits, so the order of
 * the checks decides what gets answered first. The loop that plays on repeats such moves, lets the
 * journey settle after each, and compares the story's position and the guide's step with those
 * last seen to tell progress from a stall. Little is remembered between moves: where the guide's
 * bubble last stood, at which step, and how often it has been tapped there. The moves'
 * descriptions serve only the message of a stalled journey.
 */
#include "tests/support/Player.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/screens/bars/LevelUpCelebration.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/guide/GuideBubble.h"
#include "game/screens/instances/StoryOpponent.h"
#include "game/screens/map/NPCTalkDialog.h"
#include "game/screens/quests/FuncOpenTipLayer.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_NewGuidScript.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/PopupPanel.h"
#include "game/toolkit/Window.h"
#include "platform/engine/Button.h"
#include "platform/shell/InkAlertLayer.h"

namespace ink::test {
namespace {

Target tracker() {
    return picture("UI/tracker_name.png");
}

/// The button that the bubble's arrow points into, as a player sees it: the one at or nearest to a point just past
/// its tip.
const Node* buttonUnder(const Node& bubble, Point tip) {
    // With the arrow's centre at (100,100) and the tip at (100,80), the direction is 20 down, so
    // the probe lands at (100,72). A tip that coincides with the centre gives no direction and is
    // probed itself, which also avoids a division by zero.
    constexpr double PAST_THE_TIP = 8;
    constexpr double REACH = 14;
    const Point arrow = bubble.children().front()->screenBounds().center();
    const Point away{tip.x - arrow.x, tip.y - arrow.y};
    const double length = std::hypot(away.x, away.y);
    const Point probe =
        length > 0 ? Point{tip.x + away.x / length * PAST_THE_TIP, tip.y + away.y / length * PAST_THE_TIP} : tip;
    // Distance is measured to the button's visible rectangle and is 0 inside it. The first
    // candidate may lie at exactly `REACH`; later ones must be nearer, or equally near and
    // smaller. Buttons with no visible area never count.
    const auto nearestTo = [](Point point) {
        const Node* nearest = nullptr;
        double nearestDistance = REACH;
        for (const Node* button : a<Button>().all()) {
            const Rect area = visibleArea(*button);
            const double dx = std::max({area.x - point.x, 0.0, point.x - area.right()});
            const double dy = std::max({area.y - point.y, 0.0, point.y - area.top()});
            // Of two that reach as far, the smaller lies on top of the larger, as a cell on its page.
            const double distance = std::hypot(dx, dy);
            const bool nearer = distance < nearestDistance ||
                                (distance == nearestDistance && nearest &&
                                 area.width * area.height < visibleArea(*nearest).width * visibleArea(*nearest).height);
            if (!area.empty() && (nearer || (!nearest && distance <= REACH))) {
                nearest = button;
                nearestDistance = distance;
            }
        }
        return nearest;
    };
    const Node* nearest = nearestTo(probe);
    // The probe can overshoot a button that lies beside or behind the tip, so the tip gets a
    // second search. Null means that neither point has a button within reach.
    if (!nearest) nearest = nearestTo(tip);
    return nearest;
}

/// What counts as moving on: the story's step or the guide's.
struct Progress {
    QuestPosition quest;
    int guideStep{};

    static Progress now() { return {currentTask.position(), g_leadHero.guid_step}; }
    bool operator==(const Progress&) const = default;
};

}  // namespace

std::string Player::move() {
    Journey& play = journey;
    if (const Node* alert = a<InkAlertLayer>().find()) {
        // A question of the guide's own step is answered yes; the first button is that one.
        const std::vector<Node*> buttons = a<Button>().in(Target(*alert)).all();
        if (!buttons.empty()) {
            play.tapAt(visibleArea(*buttons.front()).center());
            return "the alert's first button";
        }
    }
    const std::vector<Node*> windows = a<ModalScreen>().all();
    const Node* top = windows.empty() ? nullptr : windows.back();
    // Narrows a search to the top window, so that a match in a window beneath it is not tapped.
    // With no window open the target is searched for unrestricted.
    const auto onTop = [top](const Target& target) { return top ? target.in(Target(*top)) : target; };

    if (dynamic_cast<const LevelUpCelebration*>(top)) {
        play.advance(1);
        return "the new level";
    }
    if (dynamic_cast<const NPCTalkDialog*>(top)) {
        play.tapAt(SCREEN_CENTER);
        return "talk";
    }
    if (dynamic_cast<const FuncOpenTipLayer*>(top)) {
        play.tap(onTop("common.label.ok"));
        play.waitUntilGone(a<FuncOpenTipLayer>());
        return "a new function";
    }
    // A bubble outside the top window is not followed here; the popup case further down deals with
    // one.
    if (const Node* bubble = onTop(a<GuideBubble>()).find()) return followBubble(*bubble);
    for (const char* onward : {"battle.label.leaveInstance", "common.label.conform"}) {
        if (play.shows(onTop(onward))) {
            play.tap(onTop(onward));
            return onward;
        }
    }
    if (play.shows(onTop(picture("UI/029.png")))) {
        play.tap(onTop(picture("UI/029.png")));
        return "claim the task";
    }
    // This stands before the cases that close windows, so while the fight shows, a window over it
    // is not closed for having nothing left to do.
    if (play.shows(a<SingleBattleLayer>())) {
        play.advance(1);
        return "watch the fight";
    }
    if (const auto* popup = dynamic_cast<const PopupPanel*>(top);
        popup && play.shows(a<GuideBubble>()) && !play.shows(onTop(a<CloseButton>()))) {
        // The guide points past a popup that has no close button: a player taps beside its panel to close it.
        const Rect panel = visibleArea(popup->panel());
        const std::string what = "beside " + typeName(typeid(*top));
        // Halfway between the screen's left edge and the panel, at the panel's mid height: a panel
        // that starts at x = 200 is tapped beside at x = 100. The name is taken before the tap,
        // since the tap is meant to close the window that `top` points to.
        play.tapAt({panel.x / 2, panel.center().y});
        return what;
    }
    if (top && play.shows(onTop(a<CloseButton>()))) {
        // Nothing more to do here: a player closes the window.
        const std::string what = typeName(typeid(*top));
        play.tap(onTop(a<CloseButton>()));
        return "close " + what;
    }
    if (top) {
        const std::string what = typeName(typeid(*top));
        play.advance(1);
        return "wait for " + what;
    }
    if (play.shows(a<StoryOpponent>())) {
        play.advance(3);
        // The opponent may be gone after the wait, so it is looked for again before the tap.
        if (play.shows(a<StoryOpponent>())) play.tap(a<StoryOpponent>());
        return "the opponent";
    }
    if (play.shows(tracker())) {
        play.tap(tracker());
        play.advance(2);
        return "the tracker";
    }
    play.advance(1);
    return "wait";
}

std::string Player::followBubble(const Node& bubble) {
    // A bubble that a tap did not move on asks for a double tap, as its caption says.
    const Point spot = bubble.parent()->toScreen(bubble.position());
    // The same bubble means the same guide step and a spot less than one unit from the recorded
    // one. A bubble still sliding fails this and is recorded anew, so it is tapped only once it
    // has come to rest.
    const bool again =
        g_leadHero.guid_step == lastGuideStep && std::hypot(spot.x - lastSpot.x, spot.y - lastSpot.y) < 1;
    if (!again) {
        // What the bubble points at may still be sliding in.
        lastGuideStep = g_leadHero.guid_step;
        lastSpot = spot;
        tapsOnThisStep = 0;
        journey.advance(1);
        return fmt::format("the guide's step {}", lastGuideStep);
    }
    const Node* button = buttonUnder(bubble, spot);
    const Point place = button ? visibleArea(*button).center() : spot;
    const std::string what = button ? typeName(typeid(*button)) : "the spot";
    journey.tapAt(place);
    // For one resting bubble the first move only waits, the second taps once, and each later one
    // taps twice. The count starts over when the step or the spot changes.
    if (++tapsOnThisStep > 1) journey.tapAt(place);
    journey.advance(1);
    return fmt::format("the guide's step {} at {:.0f},{:.0f} on {}", lastGuideStep, spot.x, spot.y, what);
}

// The condition is checked before the first move, so one that already holds costs no move.
// Progress empties the list, and the 81st move in a row without any abandons the journey. The loop
// has no exit of its own there: it relies on `abandon` throwing.
void Player::playUntil(const std::function<bool()>& done, Where where) {
    std::vector<std::string> sinceProgress;
    Progress last = Progress::now();
    while (!done()) {
        sinceProgress.push_back(move());
        journey.settle();
        if (Progress::now() != last) {
            last = Progress::now();
            sinceProgress.clear();
        }
        if (sinceProgress.size() > PATIENCE) {
            journey.abandon(fmt::format("the player is stuck at task {}.{}, step {}, guide step {}, with the tips "
                                        "[{}], after: {}",
                                        last.quest.chapter, last.quest.task, last.quest.step, last.guideStep,
                                        fmt::join(journey.tips, "; "), fmt::join(sinceProgress, "; ")),
                            where);
        }
    }
}

void Player::playSeries(Where where) {
    // The steps are gathered before play starts, by following `NextID` until a step is missing
    // from the table or comes round again. A chain 10, 11, 12 whose last step names an unlisted
    // one gives {10, 11, 12}, and so does one that leads back to 10. A starting step outside the
    // table leaves the set empty, so the condition holds at once.
    std::set<int> series;
    for (int step = g_leadHero.guid_step; g_newGuid.find(step) && series.insert(step).second;) {
        step = g_newGuid.at(step).NextID;
    }
    playUntil([&series] { return !series.contains(g_leadHero.guid_step); }, where);
}

}  // namespace ink::test
