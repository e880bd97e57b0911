#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/screens/city/SceneLayer.h"
#include "game/screens/map/FigureMap.h"
#include "game/screens/map/MapAvatar.h"
#include "game/screens/settings/SystemSettingLayer.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/ListedScene.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/Window.h"
#include "platform/engine/Button.h"
#include "platform/engine/ScrollView.h"
#include "platform/shell/InkAlertLayer.h"
#include "sandbox/Belongings.h"
#include "sandbox/Inventory.h"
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

    /// Opens it as the player does and waits for it to show. Whether it did.
    bool openAndWait(const ScreenEntry& screen) {
        tips.clear();
        open(screen);
        settle();
        for (int wait = 0; wait < 20 && !screenOf(screen).find(); ++wait) advance(0.25);
        return screenOf(screen).find() != nullptr;
    }

    std::optional<Seen> openPlainly(const ScreenEntry& screen) {
        if (!openAndWait(screen)) {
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
        const std::string escapeOpen = worded("大逃杀开始入场了", "Đại Đào Sát bắt đầu cho vào sân");
        const std::regex escapeCount{worded(R"(\d+分\d+秒后开战)", R"(Khai chiến sau \d+ phút \d+ giây)")};
        std::erase_if(shown, [&](const std::string& tip) {
            return reads(tip, "intruder.fight.start") || reads(tip, "LEAGUE_SEAL_OPEN") || tip == escapeSoon ||
                   tip == escapeOpen || std::regex_match(tip, escapeCount);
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

    /// The listed screens of the group, in the order that they are played.
    static std::vector<const ScreenEntry*> screensOf(const std::function<bool(const std::string&)>& ofGroup) {
        std::vector<const ScreenEntry*> screens;
        for (const ScreenEntry& screen : listedScreens()) {
            if (ofGroup(typeName(*screen.type))) screens.push_back(&screen);
        }
        // The events that are scenes of their own come first, while they are still waiting to begin: once running,
        // their fights come by the server's beats, whatever the player does.
        std::ranges::sort(screens, {}, [](const ScreenEntry* screen) {
            return std::pair(!isListedScene(*screen), typeName(*screen->type));
        });
        return screens;
    }

    void checkEveryScreen(const std::function<bool(const std::string&)>& ofGroup) {
        enterGameAsVeteran();
        const std::vector<const ScreenEntry*> screens = screensOf(ofGroup);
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

// The same for what the player does on a screen: each control of its own that sends a request (a buy, a claim, an
// upgrade, a tab that asks for its page) is tapped while the answers are held, and once the busy sign has given up the
// screen is closed and opened again before they come. The screen then shows what a plain opening shows, the figures
// that the action changed on the server among them, and no tip of the answer. Controls that leave the city or the
// login are not tapped, and none may spend the veteran's last of anything.

/// A control of a screen, found again in a later opening by the way down to it from the screen's own node.
struct Control {
    std::size_t root = 0;
    std::vector<std::size_t> path;
    std::string name;
};

void wordsOf(const Node& node, std::string& name) {
    if (!node.shownText().empty()) name += " \"" + node.shownText() + "\"";
    for (const Node* child : node.children()) {
        if (!child->picturePath().empty()) name += " " + child->picturePath();
        wordsOf(*child, name);
    }
}

/// Its kind, its picture and its words.
std::string nameOf(const Button& button) {
    std::string name = typeName(typeid(button));
    if (!button.picturePath().empty()) name += " " + button.picturePath();
    wordsOf(button, name);
    return name;
}

void collectControls(const Node& node, Control& at, std::vector<Control>& found) {
    if (!node.isVisible() || node.opacity() == 0) return;
    if (const auto* button = dynamic_cast<const Button*>(&node)) {
        const bool onScreen = !visibleArea(node).empty();
        if (onScreen && button->isEnabled() && !dynamic_cast<const CloseButton*>(button)) {
            found.push_back({at.root, at.path, nameOf(*button)});
        }
    }
    const std::vector<Node*> children = node.children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        at.path.push_back(i);
        collectControls(*children[i], at, found);
        at.path.pop_back();
    }
}

/// A control of a screen, by a part of its name (its kind, its pictures and its words).
struct ControlOf {
    std::string screen;
    std::string control;

    bool is(const std::string& type, const std::string& name) const {
        return screen == type && name.find(control) != std::string::npos;
    }
};

/// The controls that are not tapped: each leaves the city or the player's login, whose late answers are the late
/// answers' own rows, or spends the veteran's last of something.
const std::vector<std::pair<ControlOf, const char*>>& untouched() {
    static const std::vector<std::pair<ControlOf, const char*>> spared{
        {{"ink::AccountInfoLayer", "UI/322.png"}, "logs out"},
        {{"ink::DailyLayer", "UI/HD007_2.png UI/054.png"}, "goes into the arena"},
        {{"ink::DailyLayer", "UI/HD008_2.png UI/053.png"}, "goes into the hunt"},
        {{"ink::GangInfoPage", "\"帮派驻地\""}, "goes to the gang's station"},
        {{"ink::GangLayer", "\"帮派驻地\""}, "goes to the gang's station"},
        {{"ink::IntruderLayer", "UI/ui_4_15.png UI/ui_4_16.png"}, "a figure tapped is fought, in a fight's scene"},
        {{"ink::IntruderLayer", "UI/ui_7_56_2.png"}, "leaves the intruders' map"},
        {{"ink::InstanceListLayer", "\"前往挑战\""}, "goes into the instance"},
        {{"ink::SubTaskLayer", "UI/ui_13_398.png"}, "walks the hero to the task and opens its window there"},
        {{"ink::PetLayer", "\"一键喂养\""}, "feeds the pet every fish that the veteran holds"},
        {{"ink::UpgradeHeroLayer", "\"元宝进阶\""},
         "takes the last of the veteran's upgrade goods, after the plain upgrade"},
    };
    return spared;
}

/// What a late action's answer is asked to show on the screen opened since, and why.
struct ActionAllowance {
    ControlOf of;
    /// The tips of its answer.
    bool tips = false;
    /// Its texts and selections.
    bool looks = false;
    std::string why;
};

/// An action whose answer tells of itself wherever the player is by then.
ActionAllowance toldWhenLate(ControlOf of, std::string why) {
    return {.of = std::move(of), .tips = true, .why = std::move(why)};
}

/// An action answered after its wait gave up, told once the screen that asked has closed: `deed` names the answer,
/// `asker` the screen.
ActionAllowance toldOnceClosed(ControlOf of, const std::string& deed, const std::string& asker) {
    return toldWhenLate(std::move(of), deed + " is told once the " + asker + " that asked has closed");
}

const std::vector<ActionAllowance>& actionAllowances() {
    static const std::string paidLevelUp = "a paid level-up answered late still tells of it";
    static const std::vector<ActionAllowance> allowed{
        {.of = {"ink::BlacksmithShopLayer", "UI/forge_levelup_2.png"},
         .tips = true,
         .looks = true,
         .why = paidLevelUp + ", and a produce level it opens leaves no tab marked"},
        toldWhenLate({"ink::FoundryShopLayer", "UI/forge_levelup_2.png"}, paidLevelUp),
        toldWhenLate({"ink::WorkshopLayer", "UI/forge_levelup_2.png"}, paidLevelUp),
        toldWhenLate({"ink::UpgradeHeroLayer", "\"进阶\""}, "an upgrade answered late still tells of it"),
        toldWhenLate({"ink::FirstRechargeLayer", "UI/090.png"}, "a gift taken late still tells of it"),
        toldOnceClosed({"ink::InnerForceLayer", "\"丹药修炼\""}, "a practice answered late", "tab"),
        toldOnceClosed({"ink::OnlineActivityLayer", "\"领取\""}, "a box claimed late", "boxes window"),
        toldWhenLate({"ink::EstateLevelUpLayer", "升级\""},
                     "a raise of the hall holds the player in no wait, and its refusal is told whenever it comes"),
        toldWhenLate({"ink::EstateHallLayer", "\"领取\""},
                     "a draw tells what money it gave, from wherever it was drawn"),
        toldWhenLate({"ink::HuntBirdArrowDialog", "\"购买\""},
                     "the dialog closes as it buys, and the hunt's field tells of the purchase when it is answered"),
        toldOnceClosed({"ink::DailyTaskLayer", "UI/259.png"}, "a task taken late", "board"),
        toldOnceClosed({"ink::DailyTaskLayer", "UI/308.png"}, "a task given up late", "board"),
        toldOnceClosed({"ink::DailyTaskLayer", "UI/029.png"}, "a hand-in answered late, with its boxes' gains,",
                       "board"),
        toldWhenLate({"ink::DailyTaskLayer", "UI/ui_7_3_1.png"},
                     "a purchase holds the player in no wait, and its answer is told whenever it comes"),
        toldOnceClosed({"ink::EveryDayChargeLayer", "UI/ui_7_247_1.png"}, "a watering answered late", "tree"),
        toldOnceClosed({"ink::openServerRewardLayer", "UI/osr_start.png"}, "a draw refused late", "lottery"),
        toldWhenLate({"ink::LoginRewardLayer", "UI/249.png"},
                     "whichever window of the card is open tells of a purchase: the gold has gone all the same"),
        {.of = {"ink::FishingLayer", "UI/215.png UI/215.png"},
         .looks = true,
         .why = "closing the window stops the run that the late answer started, so that it opens idle after"},
        {.of = {"ink::MineBattleLayer", ""},
         .tips = true,
         .looks = true,
         .why = "a gathering runs on in the battle's time and ends by its own notice; the wait after it counts down"},
    };
    return allowed;
}

/// How much of each screen is taken: its first enabled controls in drawing order, and of those the first that send a
/// request. Every control of every screen would take minutes.
constexpr std::size_t CONTROLS_PER_SCREEN = 8;
constexpr std::size_t ACTIONS_PER_SCREEN = 3;

class ReopenedAfterActions : public ReopenedScreens {
protected:
    std::vector<Control> controlsOf(const ScreenEntry& screen) {
        std::vector<Control> found;
        const std::vector<Node*> roots = screenOf(screen).all();
        for (std::size_t i = 0; i < roots.size(); ++i) {
            Control at{.root = i};
            collectControls(*roots[i], at, found);
        }
        const std::string type = typeName(*screen.type);
        std::erase_if(found, [&](const Control& control) {
            return std::ranges::any_of(untouched(),
                                       [&](const auto& spared) { return spared.first.is(type, control.name); });
        });
        return found;
    }

    Button* find(const ScreenEntry& screen, const Control& control) {
        const std::vector<Node*> roots = screenOf(screen).all();
        if (control.root >= roots.size()) return nullptr;
        Node* node = roots[control.root];
        for (std::size_t index : control.path) {
            const std::vector<Node*> children = node->children();
            if (index >= children.size()) return nullptr;
            node = children[index];
        }
        auto* button = dynamic_cast<Button*>(node);
        return button && button->isEnabled() && nameOf(*button) == control.name ? button : nullptr;
    }

    /// Closes it and what it opened; where a tap took the player out of the city, he logs in again, as after a restart.
    /// Whether he was still there.
    bool leave(const ScreenEntry& screen) {
        server.releaseReplies();
        settle();
        closeAndGoBack(screen);
        settle();
        for (int wait = 0; wait < 8 && !findOpen<SceneLayer>(); ++wait) advance(0.5);
        tips.clear();
        if (findOpen<SceneLayer>()) return true;
        enterGameAsVeteran();
        tips.clear();
        return false;
    }

    bool openAndSettle(const ScreenEntry& screen) {
        const bool shown = openAndWait(screen);
        advance(1);
        return shown;
    }

    /// The player taps it while its answer is held, saying yes to the question it asks. The requests it sent.
    std::vector<MessageType> tapUnanswered(Button& button) {
        server.holdReplies();
        server.forgetReceived();
        tapAt(visibleArea(button).center());
        settle();
        for (int question = 0; question < 3; ++question) {
            auto* alert = a<InkAlertLayer>().find();
            if (!alert) break;
            tap(tagged(static_cast<int>(AlertButton::First)).in(Target(*alert)));
            settle();
        }
        return server.receivedTypes();
    }

    /// A control that walks the hero somewhere does what it is for where the walk ends, which no answer holds up, as
    /// the instance list's tiles walk him to the city's exit and into the instance: whether it took him out of the
    /// city shows only then, however far he had to walk.
    void letTheOwnWalkEnd() {
        constexpr int MOST_STEPS = 100;
        for (int step = 0; step < MOST_STEPS; ++step) {
            const FigureMap* map = FigureMap::current();
            const MapAvatar* own = map ? map->ownAvatar() : nullptr;
            if (!own || !own->isWalking()) break;
            advance(0.1);
        }
        settle();
    }

    /// The busy sign gives up on the answer, as the player must wait for before he can touch anything else.
    void letTheWaitGiveUp() {
        for (int wait = 0; wait < 6 * REPLY_TIMEOUT && ProgressHUD::isOpen(); ++wait) advance(1);
        EXPECT_FALSE(ProgressHUD::isOpen()) << "the busy sign never gives up on an answer that does not come";
        if (ProgressHUD::isOpen()) ProgressHUD::close();
        settle();
    }

    /// The models of which the veteran holds some, and whether he has money and gold.
    std::set<int> holdings() {
        std::set<int> held;
        for (const ItemInstance& item : server.player().state<sandbox::Inventory>().items) {
            if (item.count > 0) held.insert(item.model_id);
        }
        if (record().money > 0) held.insert(-1);
        if (record().golds > 0) held.insert(-2);
        return held;
    }

    /// Whether the player is still in the main scene with the screen open, as before the tap.
    bool stayed(const ScreenEntry& screen, const Node& scene) {
        return &runningScene() == &scene && (isListedScene(screen) || findOpen<SceneLayer>() != nullptr);
    }

    /// The tips but those of the gains that the server's notices of the totals and of the bag book, which show
    /// wherever the player is: the late answer is right to book what the server paid.
    static std::vector<std::string> gainsLeftOut(std::vector<std::string> shown) {
        static const std::regex gain{R"(.+ \* \d+)"};
        static const std::set<std::string> items = [] {
            std::set<std::string> names;
            for (const auto& [id, item] : g_items) names.insert(item.itemName);
            return names;
        }();
        std::erase_if(shown, [](const std::string& tip) { return std::regex_match(tip, gain) || items.contains(tip); });
        return shown;
    }

    /// A plain opening, or what shows where it no longer opens, as when the action took what it offered.
    Seen openedPlainly(const ScreenEntry& screen) {
        openAndSettle(screen);
        Seen seen = look(screen);
        leave(screen);
        return seen;
    }

    void checkEveryAction(const std::function<bool(const std::string&)>& ofGroup) {
        enterGameAsVeteran();
        const std::vector<const ScreenEntry*> screens = screensOf(ofGroup);
        ASSERT_FALSE(screens.empty());
        for (const ScreenEntry* screen : screens) {
            const std::string type = typeName(*screen->type);
            SCOPED_TRACE(type);
            if (!openAndSettle(*screen)) {
                leave(*screen);
                continue;
            }
            std::vector<Control> controls = controlsOf(*screen);
            leave(*screen);
            if (controls.size() > CONTROLS_PER_SCREEN) controls.resize(CONTROLS_PER_SCREEN);
            std::size_t taken = 0;
            for (const Control& control : controls) {
                if (taken == ACTIONS_PER_SCREEN) break;
                SCOPED_TRACE(control.name);
                Button* button = openAndSettle(*screen) ? find(*screen, control) : nullptr;
                if (!button) {
                    leave(*screen);
                    continue;
                }
                const Node& scene = runningScene();
                const std::set<int> held = holdings();
                const std::vector<MessageType> sent = tapUnanswered(*button);
                letTheOwnWalkEnd();
                const std::set<int> left = holdings();
                for (const int model : held) {
                    EXPECT_TRUE(left.contains(model)) << "spent the veteran's last " << model;
                }
                if (sent.empty() || !stayed(*screen, scene)) {
                    leave(*screen);
                    continue;
                }
                ++taken;
                letTheWaitGiveUp();
                Seen reopened = [&] {
                    SCOPED_TRACE("tapped, then closed and opened again before its answer");
                    closeAndGoBack(*screen);
                    settle();
                    // A scene of its own goes back to the city, which shows only on its answers: the player cannot
                    // open the scene again before they come, with those of his action.
                    if (isListedScene(*screen) && !findOpen<SceneLayer>()) {
                        server.releaseReplies();
                        waitUntil([] { return findOpen<SceneLayer>() != nullptr; });
                    }
                    open(*screen);
                    settle();
                    answer();
                    Seen seen = look(*screen);
                    seen.tips = gainsLeftOut(seen.tips);
                    return seen;
                }();
                if (!leave(*screen)) {
                    ADD_FAILURE() << "the late answer took the player out of the city";
                    continue;
                }
                SCOPED_TRACE("opened plainly after that");
                Seen after = openedPlainly(*screen);
                Seen again = openedPlainly(*screen);
                const auto allowed = std::ranges::find_if(actionAllowances(), [&](const ActionAllowance& allowance) {
                    return allowance.of.is(type, control.name);
                });
                if (allowed != actionAllowances().end()) {
                    if (allowed->tips) reopened.tips = after.tips;
                    if (allowed->looks) reopened.looks = after.looks;
                }
                expectSameAsPlain(*screen, again, reopened, after);
            }
        }
    }
};

/// The screens whose names begin with a letter from `first` to `last`.
std::function<bool(const std::string&)> namedFrom(char first, char last) {
    return [first, last](const std::string& type) {
        const std::string name = type.substr(type.rfind(':') + 1);
        const char initial = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
        return initial >= first && initial <= last;
    };
}

/// The listed screens in a few groups by the first letter of their names: a few cases, each short, each from noon.
struct Letters {
    char first, last;
};

class ReopenedByLetters : public ReopenedAfterActions, public testing::WithParamInterface<Letters> {};

TEST_P(ReopenedByLetters, EveryListedScreenReopenedBeforeItsAnswersShowsAsOnce) {
    checkEveryScreen(namedFrom(GetParam().first, GetParam().last));
}

TEST_P(ReopenedByLetters, EveryListedScreenReopenedBeforeAnActionIsAnsweredShowsAsOnce) {
    checkEveryAction(namedFrom(GetParam().first, GetParam().last));
}

std::string lettersName(const testing::TestParamInfo<Letters>& letters) {
    return fmt::format("{}To{}", letters.param.first, letters.param.last);
}

const auto groups = testing::Values(Letters{'A', 'E'}, Letters{'F', 'L'}, Letters{'M', 'Z'});
INSTANTIATE_TEST_SUITE_P(Screens, ReopenedByLetters, groups, lettersName);

}  // namespace
}  // namespace ink::test
