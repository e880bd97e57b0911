#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/screens/city/SceneLayer.h"
#include "game/screens/settings/SystemSettingLayer.h"
#include "game/toolkit/ListedScene.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/Window.h"
#include "platform/engine/Button.h"
#include "platform/engine/ScrollView.h"
#include "platform/shell/InkAlertLayer.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

// Every listed screen, opened while its requests wait, closed and opened again before they are answered: once the
// answers have come, the player sees what a plain opening shows. And answers that come once it has closed open
// nothing of it.

/// What the player sees of one screen: the windows of the running scene and their kinds, the alerts and the tips that
/// showed, and the screen's texts, selections and scroll places, in drawing order.
struct Seen {
    std::vector<std::string> windows;
    std::vector<std::string> tips;
    std::vector<std::string> looks;
};

std::string placeOf(Point offset) {
    return fmt::format("{:.0f},{:.0f}", std::round(offset.x), std::round(offset.y));
}

void describe(const Node& node, std::vector<std::string>& looks) {
    if (!node.isVisible() || node.opacity() == 0) return;
    const bool onScreen = node.screenBounds().empty() || !visibleArea(node).empty();
    if (onScreen && !node.shownText().empty()) looks.push_back("text " + node.shownText());
    if (const auto* button = dynamic_cast<const Button*>(&node); button && onScreen) {
        if (button->isSelected()) looks.push_back("selected " + button->picturePath());
        if (!button->isEnabled()) looks.push_back("disabled " + button->picturePath());
    }
    if (const auto* list = dynamic_cast<const ScrollView*>(&node))
        looks.push_back("scrolled " + placeOf(list->offset()));
    for (const Node* child : node.children()) describe(*child, looks);
}

/// What a screen allows that a plain opening would not show, and why.
struct Allowance {
    /// Seconds that must pass after leaving before it lets the player in again.
    double reentryWait = 0;
    /// Its texts change by themselves from one opening to the next, so that only its windows and tips compare.
    bool movesByItself = false;
    /// An answer that comes after the wait gave up opens it all the same, over whatever the player went on to in the
    /// scene that asked.
    bool opensWhenAnsweredLate = false;
    std::string why;
};

/// The screens whose differences are asked for.
const std::map<std::string, Allowance>& allowances() {
    static const std::map<std::string, Allowance> allowed{
        {"ink::ChatLayer", {.movesByItself = true, .why = "the server's notices come in as chat lines all along"}},
        {"ink::EstateWingLayer",
         {.opensWhenAnsweredLate = true, .why = "the player asked for the wing, and its record opens it in his scene"}},
        {"ink::MineBattleLayer", {.reentryWait = 21, .why = "leaving starts a countdown of 20 seconds to coming back"}},
    };
    return allowed;
}

const Allowance& allowanceOf(const ScreenEntry& screen) {
    static const Allowance none;
    const auto found = allowances().find(typeName(*screen.type));
    return found == allowances().end() ? none : found->second;
}

class ReopenedScreens : public Journey {
protected:
    Target screenOf(const ScreenEntry& screen) const { return {typeName(*screen.type), screen.isOne}; }

    Seen look(const ScreenEntry& screen) {
        Seen seen;
        seen.windows.push_back(typeName(typeid(runningScene())));
        for (const Node* child : runningScene().children()) {
            if (dynamic_cast<const Screen*>(child)) seen.windows.push_back(typeName(typeid(*child)));
            if (dynamic_cast<const InkAlertLayer*>(child)) {
                std::vector<std::string> said;
                describe(*child, said);
                seen.windows.push_back(fmt::format("alert: {}", fmt::join(said, " / ")));
            }
        }
        seen.tips = std::exchange(tips, {});
        for (const Node* node : screenOf(screen).all()) describe(*node, seen.looks);
        return seen;
    }

    void closeAll(const ScreenEntry& screen) {
        closeListed(screen);
        settle();
        for (Node* child : runningScene().children()) {
            if (auto* window = dynamic_cast<ModalScreen*>(child)) window->close();
        }
        settle();
        waitUntil([] { return findOpen<SceneLayer>() != nullptr; });
        tips.clear();
    }

    /// A plain opening, once its answers have come.
    /// Opens it as its way in does, once it lets the player in again.
    void open(const ScreenEntry& screen) {
        if (const double wait = allowanceOf(screen).reentryWait; wait > 0) advance(wait);
        screen.open();
    }

    std::optional<Seen> openPlainly(const ScreenEntry& screen) {
        tips.clear();
        open(screen);
        settle();
        for (int wait = 0; wait < 20 && !screenOf(screen).find(); ++wait) advance(0.25);
        if (!screenOf(screen).find()) {
            ADD_FAILURE() << "never showed; the tips: " << fmt::format("{}", fmt::join(tips, " | "))
                          << "; the screen shows: " << fmt::format("{}", fmt::join(shownTexts(), " | "));
            closeAll(screen);
            return std::nullopt;
        }
        advance(1);
        Seen seen = look(screen);
        closeAll(screen);
        return seen;
    }

    /// Opens it while its answers wait, and lets the busy sign give up on them, as the player must before he can touch
    /// the screen again. Whether the screen shows without its answers.
    bool openUnanswered(const ScreenEntry& screen) {
        if (const double wait = allowanceOf(screen).reentryWait; wait > 0) advance(wait);
        server.holdReplies();
        screen.open();
        settle();
        for (int wait = 0; wait < 6 * REPLY_TIMEOUT && ProgressHUD::isOpen(); ++wait) advance(1);
        EXPECT_FALSE(ProgressHUD::isOpen()) << "the busy sign never gives up on an answer that does not come";
        if (ProgressHUD::isOpen()) ProgressHUD::close();
        settle();
        return screenOf(screen).find() != nullptr;
    }

    /// The player goes on to another window while the answer is away.
    void goElsewhere() {
        SystemSettingLayer::show();
        settle();
        EXPECT_TRUE(shows(a<SystemSettingLayer>())) << "the window to go on to opens only on an answer";
    }

    /// Lets the held answers come. The tips shown before are those of the waits that gave up.
    void answer() {
        tips.clear();
        server.releaseReplies();
        settle();
        advance(1);
    }

    /// Closes it, and the window that it brings back as it closes.
    void closeAndGoBack(const ScreenEntry& screen) {
        closeListed(screen);
        settle();
        for (Node* child : runningScene().children()) {
            if (auto* window = dynamic_cast<ModalScreen*>(child)) window->close();
        }
    }

    /// Opened, closed and opened again while its answers wait; then they come.
    Seen openTwiceUnanswered(const ScreenEntry& screen) {
        if (openUnanswered(screen)) {
            closeAndGoBack(screen);
        } else {
            goElsewhere();
            if (auto* other = findOpen<SystemSettingLayer>()) other->close();
        }
        settle();
        open(screen);
        settle();
        answer();
        Seen seen = look(screen);
        closeAll(screen);
        return seen;
    }

    /// Opened and closed while its answers wait, or left for another window; then they come.
    void answersAfterItClosed(const ScreenEntry& screen) {
        const bool opened = openUnanswered(screen);
        if (opened) {
            closeAndGoBack(screen);
            settle();
        } else {
            goElsewhere();
        }
        answer();
        if (!allowanceOf(screen).opensWhenAnsweredLate) {
            EXPECT_FALSE(shows(screenOf(screen))) << "opened by an answer that came after the player went on";
        }
        EXPECT_THAT(ownTips(tips), testing::IsEmpty()) << "a tip of an answer that came after the player went on";
        if (!opened) {
            EXPECT_TRUE(shows(a<SystemSettingLayer>()));
        }
        closeAll(screen);
    }

    /// The tips but those that the server gives of its own accord at an event's hour, whatever is open.
    std::vector<std::string> ownTips(std::vector<std::string> shown) const {
        const std::string escapeSoon = worded("大逃杀将在五分钟后开启", "Đại Đào Sát sẽ mở sau năm phút");
        std::erase_if(shown, [&](const std::string& tip) {
            return reads(tip, "intruder.fight.start") || reads(tip, "LEAGUE_SEAL_OPEN") || tip == escapeSoon;
        });
        return shown;
    }

    /// The second look equals a plain opening's, but for texts that change by themselves: those that two plain
    /// openings, one before and one after it, show differently.
    void expectSameAsPlain(const ScreenEntry& screen, const Seen& before, const Seen& reopened, const Seen& after) {
        const Allowance& allowed = allowanceOf(screen);
        EXPECT_EQ(reopened.windows, after.windows) << "the windows after the answers came";
        EXPECT_EQ(ownTips(reopened.tips), ownTips(after.tips)) << "the tips after the answers came";
        if (allowed.movesByItself) return;
        if (before.looks.size() != after.looks.size()) {
            ADD_FAILURE() << "two plain openings differ: " << fmt::format("{}", fmt::join(before.looks, " | "))
                          << " against " << fmt::format("{}", fmt::join(after.looks, " | "));
            return;
        }
        ASSERT_EQ(reopened.looks.size(), after.looks.size())
            << fmt::format("reopened: {}\nplain: {}", fmt::join(reopened.looks, " | "), fmt::join(after.looks, " | "));
        for (std::size_t i = 0; i < after.looks.size(); ++i) {
            if (before.looks[i] != after.looks[i]) continue;
            EXPECT_EQ(reopened.looks[i], after.looks[i]) << "look number " << i;
        }
    }

    void checkEveryScreen(const std::function<bool(const std::string&)>& ofGroup) {
        enterGameAsVeteran();
        std::vector<const ScreenEntry*> screens;
        for (const ScreenEntry& screen : listedScreens()) {
            if (ofGroup(typeName(*screen.type))) screens.push_back(&screen);
        }
        // The events that are scenes of their own come first, while they are still waiting to begin: once running,
        // their fights come by the server's beats, whatever the player does.
        std::ranges::sort(screens, {}, [](const ScreenEntry* screen) {
            return std::pair(!isListedScene(*screen), typeName(*screen->type));
        });
        ASSERT_FALSE(screens.empty());
        for (const ScreenEntry* screen : screens) {
            SCOPED_TRACE(typeName(*screen->type));
            const std::optional<Seen> before = openPlainly(*screen);
            if (!before) continue;
            const Seen reopened = [&] {
                SCOPED_TRACE("opened twice before its answers");
                return openTwiceUnanswered(*screen);
            }();
            const std::optional<Seen> after = [&] {
                SCOPED_TRACE("opened plainly after that");
                return openPlainly(*screen);
            }();
            if (!after) continue;
            expectSameAsPlain(*screen, *before, reopened, *after);
            SCOPED_TRACE("closed before its answers");
            answersAfterItClosed(*screen);
        }
    }
};

/// The screens whose names begin with a letter from `first` to `last`: a few cases, each short, each from noon.
std::function<bool(const std::string&)> namedFrom(char first, char last) {
    return [first, last](const std::string& type) {
        const std::string name = type.substr(type.rfind(':') + 1);
        const char initial = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
        return initial >= first && initial <= last;
    };
}

TEST_F(ReopenedScreens, EveryListedScreenFromAToEReopenedBeforeItsAnswersShowsAsOnce) {
    checkEveryScreen(namedFrom('A', 'E'));
}

TEST_F(ReopenedScreens, EveryListedScreenFromFToLReopenedBeforeItsAnswersShowsAsOnce) {
    checkEveryScreen(namedFrom('F', 'L'));
}

TEST_F(ReopenedScreens, EveryListedScreenFromMToZReopenedBeforeItsAnswersShowsAsOnce) {
    checkEveryScreen(namedFrom('M', 'Z'));
}

}  // namespace
}  // namespace ink::test
