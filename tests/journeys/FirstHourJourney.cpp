// A new player's first hour, played as one game: from the start screen to the end of the second chapter.
//
// The player does what the game points at, and nothing it does not: the guide's bubble, the talk, the tracker,
// the popups that a fight or a reward brings. So a step that leads nowhere, or a screen that keeps its player,
// stops the journey where it happened.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/screens/bars/LevelUpCelebration.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/guide/GuideBubble.h"
#include "game/screens/instances/StoryInstanceLayer.h"
#include "game/screens/instances/StoryOpponent.h"
#include "game/screens/map/NPCTalkDialog.h"
#include "game/screens/quests/FuncOpenTipLayer.h"
#include "game/screens/quests/TaskTipLayer.h"
#include "game/state/ItemStore.h"
#include "game/state/LoginState.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/state/Task.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/Window.h"
#include "platform/engine/Button.h"
#include "platform/engine/EditBox.h"
#include "platform/shell/NXAlertLayer.h"
#include "sandbox/Accounts.h"
#include "sandbox/Belongings.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

class FirstHourJourney : public Journey {
protected:
    static Target tracker() { return picture("UI/tracker_name.png"); }

    /// The button that the bubble's arrow points into, as a player sees it: the one at or nearest to a point just
    /// past its tip.
    static const Node* buttonUnder(const Node& bubble, Point tip) {
        constexpr double PAST_THE_TIP = 8;
        constexpr double REACH = 14;
        const Point arrow = bubble.children().front()->screenBounds().center();
        const Point away{tip.x - arrow.x, tip.y - arrow.y};
        const double length = std::hypot(away.x, away.y);
        const Point probe =
            length > 0 ? Point{tip.x + away.x / length * PAST_THE_TIP, tip.y + away.y / length * PAST_THE_TIP} : tip;
        const auto nearestTo = [](Point point) {
            const Node* nearest = nullptr;
            double nearestDistance = REACH;
            for (const Node* button : a<Button>().all()) {
                const Rect area = visibleArea(*button);
                const double dx = std::max({area.x - point.x, 0.0, point.x - area.right()});
                const double dy = std::max({area.y - point.y, 0.0, point.y - area.top()});
                // Of two that reach as far, the smaller lies on top of the larger, as a cell on its page.
                const double distance = std::hypot(dx, dy);
                const bool nearer =
                    distance < nearestDistance ||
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
        if (!nearest) nearest = nearestTo(tip);
        return nearest;
    }

    /// Takes the next step that the game offers, on the topmost window first, as a player would. Returns what it
    /// did, for the message of a journey that stalls.
    std::string move() {
        if (const Node* alert = a<NXAlertLayer>().find()) {
            // A question of the guide's own step is answered yes; the first button is that one.
            const std::vector<Node*> buttons = a<Button>().in(Target(*alert)).all();
            if (!buttons.empty()) {
                const Point place = visibleArea(*buttons.front()).center();
                tapAt(place);
                return "the alert's first button";
            }
        }
        const std::vector<Node*> windows = a<ModalScreen>().all();
        const Node* top = windows.empty() ? nullptr : windows.back();
        const auto onTop = [top](const Target& target) { return top ? target.in(Target(*top)) : target; };

        if (dynamic_cast<const LevelUpCelebration*>(top)) {
            advance(1);
            return "the new level";
        }
        if (dynamic_cast<const NPCTalkDialog*>(top)) {
            tapAt(SCREEN_CENTER);
            return "talk";
        }
        if (dynamic_cast<const FuncOpenTipLayer*>(top)) {
            tap(onTop("common.label.ok"));
            waitUntilGone(a<FuncOpenTipLayer>());
            return "a new function";
        }
        if (const Node* bubble = onTop(a<GuideBubble>()).find()) {
            // A bubble that a tap did not move on asks for a double tap, as its caption says.
            const Point spot = bubble->parent()->toScreen(bubble->position());
            const bool again =
                g_leadHero.guid_step == lastGuideStep && std::hypot(spot.x - lastSpot.x, spot.y - lastSpot.y) < 1;
            if (!again) {
                // What the bubble points at may still be sliding in.
                lastGuideStep = g_leadHero.guid_step;
                lastSpot = spot;
                tapsOnThisStep = 0;
                advance(1);
                return fmt::format("the guide's step {}", lastGuideStep);
            }
            const Node* button = buttonUnder(*bubble, spot);
            const Point place = button ? visibleArea(*button).center() : spot;
            const std::string what = button ? typeName(typeid(*button)) : "the spot";
            tapAt(place);
            if (++tapsOnThisStep > 1) tapAt(place);
            advance(1);
            return fmt::format("the guide's step {} at {:.0f},{:.0f} on {}", lastGuideStep, spot.x, spot.y, what);
        }
        for (const char* onward : {"battle.label.leaveInstance", "common.label.conform"}) {
            if (shows(onTop(onward))) {
                tap(onTop(onward));
                return onward;
            }
        }
        if (shows(onTop(picture("UI/029.png")))) {
            tap(onTop(picture("UI/029.png")));
            return "claim the task";
        }
        if (shows(a<SingleBattleLayer>())) {
            advance(1);
            return "watch the fight";
        }
        if (top && shows(onTop(a<CloseButton>())) && !shows(a<SingleBattleLayer>())) {
            // Nothing more to do here: a player closes the window.
            const std::string what = typeName(typeid(*top));
            tap(onTop(a<CloseButton>()));
            return "close " + what;
        }
        if (top) {
            const std::string what = typeName(typeid(*top));
            advance(1);
            return "wait for " + what;
        }
        if (shows(a<StoryOpponent>())) {
            advance(3);
            if (shows(a<StoryOpponent>())) tap(a<StoryOpponent>());
            return "the opponent";
        }
        if (shows(tracker())) {
            tap(tracker());
            advance(2);
            return "the tracker";
        }
        advance(1);
        return "wait";
    }

    int lastGuideStep = 0;
    Point lastSpot;
    int tapsOnThisStep = 0;

    /// Plays on until the story reaches that task, failing if it stands still for too long.
    void playUntil(QuestPosition goal) {
        std::vector<std::string> sinceProgress;
        QuestPosition last = currentTask.position();
        while (currentTask.position() < goal) {
            sinceProgress.push_back(move());
            settle();
            if (currentTask.position() != last) {
                last = currentTask.position();
                sinceProgress.clear();
            }
            if (sinceProgress.size() > 80) {
                screenshot("first-hour/stuck");
                throw std::runtime_error(
                    fmt::format("stuck at task {}.{}, step {}, guide step {}, tips [{}], after: {}", last.chapter,
                                last.task, currentTask.task_step, g_leadHero.guid_step, fmt::join(tips, "; "),
                                fmt::join(sinceProgress, "; ")));
            }
        }
    }
};

TEST_BOTH_EDITIONS(FirstHourJourney, PlaysTheFirstTwoChapters) {
    launch();
    screenshot("first-hour/start");
    // A guest plays at once: the Chinese start screen offers the recommended server and a name, the Vietnamese
    // its list of servers and an empty field.
    if (edition == Edition::Vietnamese) {
        tap(server.state<sandbox::GameServers>().list.back().viName);
        type(waitFor<EditBox>(), "MinhAn");
    } else {
        tap(picture("UI/ui_7_35_1.png"));
    }
    screenshot("first-hour/new-role");
    tap("login.label.create");
    waitUntil([] { return g_isLoginInGame; }, 60);
    screenshot("first-hour/city");

    playUntil({1, 4});
    advance(3);
    screenshot("first-hour/chapter-1");
    playUntil({2, 1});
    EXPECT_TRUE(functionIsOpen(GameFunction::Equip)) << "the first chapter opens strengthening";
    playUntil({3, 1});
    advance(5);
    screenshot("first-hour/chapter-3");

    // The two chapters' rewards and lessons show on the player, as the server booked them.
    const auto& record = server.player().state<sandbox::RoleRecord>();
    EXPECT_EQ(g_leadHero.level, record.level);
    EXPECT_EQ(g_leadHero.money, record.money);
    EXPECT_GE(g_leadHero.level, 7);
    EXPECT_GT(g_leadHero.potential, 0) << "the status bar shows the formation's power";
    EXPECT_TRUE(std::ranges::any_of(allEquipments, [](const ItemInstance& item) {
        return item.isWorn() && item.lvl > 1;
    })) << "the strengthening lessons raised the worn items";
}

}  // namespace
}  // namespace ink::test
