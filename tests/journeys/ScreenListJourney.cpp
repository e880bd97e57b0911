#include <algorithm>

#include "game/entry/GameInit.h"
#include "game/screens/city/SceneLayer.h"
#include "game/toolkit/ListedScene.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/Window.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

/// What opens every screen, as the memory bench does, finds each one open from the city, shown, and closes it again.
class ScreenListJourney : public Journey {
protected:
    void closeWindows() {
        for (Node* child : runningScene().children()) {
            if (auto* window = dynamic_cast<ModalScreen*>(child)) window->close();
        }
        settle();
    }
};

TEST_F(ScreenListJourney, EveryListedScreenOpensFromTheCityAndCloses) {
    enterGameAsVeteran();
    ASSERT_FALSE(listedScreens().empty());
    for (const ScreenEntry& screen : listedScreens()) {
        SCOPED_TRACE(typeName(*screen.type));
        screen.open();
        // Some open on a reply, or once their pictures are at hand.
        waitFor(Target(typeName(*screen.type), screen.isOne));
        settle();
        // A scene of its own is no window, and leaves as its exit does.
        if (!isListedScene(screen)) {
            EXPECT_TRUE(shows(a<ModalScreen>()));
        }
        closeListed(screen);
        settle();
        EXPECT_FALSE(shows(Target(typeName(*screen.type), screen.isOne)));
        // One may bring back the window it is opened from, as the sub-skill screen brings back the skill tab.
        closeWindows();
        EXPECT_FALSE(shows(a<ModalScreen>()));
        // A screen that is a scene of its own leaves for the map as it closes, rather than leave an empty scene.
        waitUntil([] { return findOpen<SceneLayer>() != nullptr; });
        EXPECT_TRUE(shows(a<SceneLayer>()));
    }
}

TEST_F(ScreenListJourney, EveryUnlistedScreenSaysWhyAndItsMadeUpWayInOpensIt) {
    enterGameAsVeteran();
    for (const UnlistedEntry& screen : unlistedScreens()) {
        SCOPED_TRACE(typeName(*screen.type));
        EXPECT_FALSE(screen.why.empty());
        EXPECT_FALSE(std::ranges::any_of(listedScreens(), [&](const ScreenEntry& listed) {
            return *listed.type == *screen.type;
        })) << "is listed too";
        if (!screen.fixture) continue;
        screen.fixture();
        waitFor(Target(typeName(*screen.type), screen.isOne));
        closeWindows();
        if (!findOpen<SceneLayer>()) GameInit::gameStart();
        waitUntil([] { return findOpen<SceneLayer>() != nullptr; });
        EXPECT_FALSE(shows(a<ModalScreen>()));
    }
}

}  // namespace
}  // namespace ink::test
