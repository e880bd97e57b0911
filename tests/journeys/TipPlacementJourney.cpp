#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "game/entry/GameInit.h"
#include "game/screens/city/SceneLayer.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/ListedScene.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TipLayer.h"
#include "game/toolkit/Window.h"
#include "tests/support/Journey.h"
#include "tests/support/TipCheck.h"

namespace ink::test {
namespace {

/// The screens that open on their own, the listed ones and the unlisted ones with a made-up way in.
std::vector<ScreenEntry> openableScreens() {
    std::vector<ScreenEntry> screens = listedScreens();
    for (const UnlistedEntry& screen : unlistedScreens()) {
        if (screen.fixture) screens.push_back({screen.type, screen.fixture, screen.isOne});
    }
    return screens;
}

std::string shortName(const std::type_info& type) {
    const std::string name = typeName(type);
    return name.substr(name.rfind(':') + 1);
}

/// Of the buttons of a kind and a size, as a list's rows or a grid's icons have them, the first and the last: the
/// ones nearest the ends, where a tip runs off the screen if anywhere.
constexpr std::size_t EACH_KIND = 2;
/// A screen's buttons that are tapped, at most.
constexpr std::size_t MOST_TAPS = 48;

/// Opens each screen as the veteran in the city and taps each of its buttons in turn, as a player trying what each
/// does: the journey holds every floating box that a tap opens to stand whole on the screen beside the touch
/// (`tipPlacementFaults`). What a tap opens besides, another window or another scene, is closed, and the screen opened
/// again for the next button. A screen a test, in both editions, so that they run side by side.
class TipPlacementJourney : public Journey, public testing::WithParamInterface<std::tuple<std::string, Edition>> {
protected:
    void SetUp() override {
        edition = std::get<1>(GetParam());
        const std::vector<ScreenEntry> screens = openableScreens();
        const auto found = std::ranges::find(screens, std::get<0>(GetParam()),
                                             [](const ScreenEntry& entry) { return shortName(*entry.type); });
        ASSERT_NE(found, screens.end());
        screen = *found;
    }

    Target theScreen() const { return Target(typeName(*screen.type), screen.isOne); }

    const Node& open() {
        screen.open();
        waitFor(theScreen());
        // Windows grow into place, and some build their content afresh meanwhile.
        advance(1);
        return windowOf(waitFor(theScreen()));
    }

    /// Opens the screen again after a tap took the player elsewhere; false when it will not open again so soon, as a
    /// reward once claimed or a map left a moment ago.
    bool reopen() {
        reset();
        screen.open();
        settle();
        advance(1);
        return theScreen().find() != nullptr;
    }

    void reset() {
        if (theScreen().find()) closeListed(screen);
        settle();
        for (Node* child : runningScene().children()) {
            if (auto* window = dynamic_cast<ModalScreen*>(child)) window->close();
        }
        settle();
        if (!findOpen<SceneLayer>()) GameInit::gameStart();
        waitUntil([] { return findOpen<SceneLayer>() != nullptr; });
    }

    /// Where to touch each button that a player would try.
    static std::vector<Point> buttonsOf(const Node& window) {
        std::vector<const Button*> found;
        collect(window, found);
        std::map<std::tuple<std::string, double, double>, std::vector<Point>> kinds;
        std::vector<std::tuple<std::string, double, double>> order;
        for (const Button* button : found) {
            const Rect area = visibleArea(*button);
            if (area.empty() || !Rect{{}, SCREEN}.contains(area.center())) continue;
            const auto kind = std::make_tuple(typeName(typeid(*button)), button->width(), button->height());
            if (!kinds.contains(kind)) order.push_back(kind);
            kinds[kind].push_back(area.center());
        }
        std::vector<Point> spots;
        for (const auto& kind : order) {
            const std::vector<Point>& all = kinds[kind];
            spots.push_back(all.front());
            if (all.size() >= EACH_KIND) spots.push_back(all.back());
        }
        if (spots.size() > MOST_TAPS) spots.resize(MOST_TAPS);
        return spots;
    }

    static void collect(const Node& node, std::vector<const Button*>& found) {
        if (!node.isVisible() || !node.isTouchEnabled()) return;
        if (const auto* button = dynamic_cast<const Button*>(&node)) {
            // The close button only closes.
            if (button->isEnabled() && !dynamic_cast<const CloseButton*>(button)) found.push_back(button);
            return;
        }
        for (const Node* child : node.children()) collect(*child, found);
    }

    /// The window that holds a screen or a page: the branch of the scene that it is on.
    static const Node& windowOf(const Node& shown) {
        const Node* window = &shown;
        while (window->parent() && window->parent() != &runningScene()) window = window->parent();
        return *window;
    }

    /// What the scene shows besides tips: when it changes, a tap has opened more than a tip.
    static std::vector<const Node*> windows() {
        std::vector<const Node*> shown{&runningScene()};
        for (const Node* child : runningScene().children()) {
            if (dynamic_cast<const ModalScreen*>(child) && child->isVisible()) shown.push_back(child);
        }
        return shown;
    }

    ScreenEntry screen;
};

TEST_P(TipPlacementJourney, EveryTipStandsWholeOnTheScreenBesideItsButton) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    const std::vector<Point> spots = buttonsOf(open());
    std::vector<const Node*> before = windows();
    for (const Point spot : spots) {
        tapAt(spot);
        // The tip is held where it opened; the next tap begins afresh.
        for (const Node* tip : shownTips({&runningScene(), &director().overlay()})) {
            const_cast<Node*>(tip)->removeFromParent();  // NOLINT(cppcoreguidelines-pro-type-const-cast)
        }
        settle();
        if (windows() != before || !theScreen().find()) {
            if (!reopen()) return;
            before = windows();
        }
    }
}

std::vector<std::tuple<std::string, Edition>> everyScreenInEachEdition() {
    std::vector<std::tuple<std::string, Edition>> cases;
    for (const ScreenEntry& entry : openableScreens()) {
        for (const Edition edition : {Edition::Chinese, Edition::Vietnamese}) {
            cases.emplace_back(shortName(*entry.type), edition);
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, TipPlacementJourney, testing::ValuesIn(everyScreenInEachEdition()),
                         [](const testing::TestParamInfo<std::tuple<std::string, Edition>>& info) {
                             std::string name = std::get<0>(info.param);
                             std::ranges::replace_if(
                                 name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '_');
                             return name + (std::get<1>(info.param) == Edition::Chinese ? "_Chinese" : "_Vietnamese");
                         });

}  // namespace
}  // namespace ink::test
