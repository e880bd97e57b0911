#include "game/screens/chat/ChatMapLayer.h"
#include "game/state/ChatBus.h"
#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/Scene.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

class ChatBanner : public Journey {
protected:
    ChatMapLayer& start() {
        launchBare();
        auto& banner = runningScene().add<ChatMapLayer>();
        postNotice(ChatChannel::System, std::string(200, 'x'));
        settle();
        return banner;
    }

    static Rect backing() { return a<DynamicScale9Sprite>().in(a<ChatMapLayer>()).find()->screenBounds(); }
};

TEST_F(ChatBanner, StaysBesideAShortMenuRowAndRisesOverALongOne) {
    ChatMapLayer& banner = start();
    const double fullWidth = backing().width;

    // The row begins far enough to the right for a shortened line beside it.
    banner.move(true, 330);
    EXPECT_EQ(banner.position().y, 0);
    EXPECT_LE(backing().right(), 330);
    EXPECT_GT(backing().width, 150);

    // Too little room is left: the whole line rises over the row.
    banner.move(true, 100);
    EXPECT_GT(banner.position().y, 0);
    EXPECT_EQ(backing().width, fullWidth);

    banner.move(false, 100);
    EXPECT_EQ(banner.position().y, 0);
    EXPECT_EQ(backing().width, fullWidth);
}

}  // namespace
}  // namespace ink::test
