#include "game/toolkit/ScreenList.h"
#include "game/toolkit/Window.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

/// What opens every screen, as the memory bench does, finds each one open from the city, shown, and closes it again.
class ScreenListJourney : public Journey {};

TEST_F(ScreenListJourney, EveryListedScreenOpensFromTheCityAndCloses) {
    enterGameAsVeteran();
    ASSERT_FALSE(listedScreens().empty());
    for (const ScreenEntry& screen : listedScreens()) {
        SCOPED_TRACE(typeName(*screen.type));
        screen.open();
        // Some open on a reply, or once their pictures are at hand.
        waitFor(Target(typeName(*screen.type), screen.isOne));
        settle();
        EXPECT_TRUE(shows(a<ModalScreen>()));
        for (Node* child : runningScene().children()) {
            if (auto* window = dynamic_cast<ModalScreen*>(child)) window->close();
        }
        settle();
        EXPECT_FALSE(shows(a<ModalScreen>()));
    }
}

}  // namespace
}  // namespace ink::test
