#include "game/screens/map/NPCTalkDialog.h"
#include "game/state/AutoFindWay.h"
#include "game/state/ScreenTags.h"
#include "platform/engine/Scene.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using TalkBox = Journey;

const NpcTalk LINE{.head = "guide", .name = "Guide", .text = "Hello"};

// The close button ends the walk to the task and answers only to the closing; any other touch only goes on.
TEST_F(TalkBox, ClosesOrGoesOnAndOnlyItsCloseButtonStopsTheWalkToTheTask) {
    launchBare();
    int closed = 0, continued = 0;
    const TalkOptions options{.onContinue = [&] { ++continued; }, .onClose = [&] { ++closed; }};

    g_autoFindWayInfo.isAutoFindTask = true;
    EXPECT_EQ(NPCTalkDialog::show(LINE, options).tag(), NPC_TASK_TALK_TAG) << "the talk carries its screen tag";
    settle();
    tap(picture("UI/ui_5_1_1.png").in(a<NPCTalkDialog>()));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(continued, 0);
    EXPECT_FALSE(g_autoFindWayInfo.isAutoFindTask);
    EXPECT_FALSE(shows(a<NPCTalkDialog>()));

    g_autoFindWayInfo.isAutoFindTask = true;
    NPCTalkDialog::show(LINE, options);
    settle();
    tapAt({5, 5});
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(g_autoFindWayInfo.isAutoFindTask);
    EXPECT_FALSE(shows(a<NPCTalkDialog>()));

    // A box that listens only inside itself swallows a touch outside it, and nothing beneath hears it.
    auto insideOnly = options;
    insideOnly.clickRect = true;
    insideOnly.priority = TOUCH_WINDOW - 1;
    NPCTalkDialog::show(LINE, insideOnly);
    settle();
    tapAt({5, 5});
    EXPECT_TRUE(shows(a<NPCTalkDialog>()));
    EXPECT_EQ(continued, 1);
    tapAt(SCREEN_CENTER);
    EXPECT_EQ(continued, 2);
    EXPECT_FALSE(shows(a<NPCTalkDialog>()));

    // With no callbacks a touch only takes the box away.
    NPCTalkDialog::show(LINE);
    settle();
    tapAt({5, 5});
    EXPECT_FALSE(shows(a<NPCTalkDialog>()));
}

}  // namespace
}  // namespace ink::test
