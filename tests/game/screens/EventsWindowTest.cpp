#include <fmt/format.h>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_activity.h"
#include "game/protocol/protocol_s2c_activity.h"
#include "game/protocol/protocol_s2c_status_events.h"
#include "game/screens/events/ActivityLayer.h"
#include "game/screens/events/EventPanel.h"
#include "game/screens/events/WonderfulActivityLayer.h"
#include "game/state/PaidEventStore.h"
#include "game/state/ScreenTags.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/Scenes.h"
#include "platform/engine/ScrollView.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using EventsWindow = Journey;

// The busy indicator of the opening stays until the default page takes it: a table event's page closes it, while an
// empty list, or a first event without a page, leaves it to its time-out.
TEST_F(EventsWindow, TheOpeningsIndicatorStaysUntilATableEventsPageClosesIt) {
    struct Case {
        const char* list;
        std::vector<EventStatusEntry> statuses;
        bool closesOnTheList;
    };
    const Case cases[] = {
        {R"({})", {}, false},
        {R"({"2": {"name": "two", "content": {"1": {"status": 0}}}})", {}, true},
        {R"({"2": {"name": "two"}})", {{99, 0, 1}}, false},
    };
    allowMissing("ACTIVITY_NAME_99");
    launchBare();
    for (const Case& tried : cases) {
        WonderfulActivityLayer::show();
        settle();
        ASSERT_TRUE(ProgressHUD::isOpen()) << tried.list;
        s2c_dispatch_all.deliver(Packet_s2c_ActivityInfos{.info = tried.list});
        s2c_dispatch_all.deliver(Packet_s2c_All_Check_Status{tried.statuses});
        settle();
        EXPECT_NE(ProgressHUD::isOpen(), tried.closesOnTheList) << tried.list;
        advance(EVENTS_PATIENCE + 1);
        EXPECT_FALSE(ProgressHUD::isOpen()) << tried.list;
        closeScreen<WonderfulActivityLayer>();
        settle();
    }
}

// The list's one hint, an arrow under it, shows once more than nine events are listed, however far it is scrolled.
TEST_BOTH_EDITIONS(EventsWindow, MoreThanNineEventsShowAnArrowUnderTheList) {
    launchBare();
    for (const int count : {9, 10}) {
        std::string list = "{";
        for (int id = 1; id <= count; ++id) {
            if (id > 1) list += ",";
            list += fmt::format(R"("{}": {{"name": "event {}", "content": {{"1": {{"status": 0}}}}}})", id + 100, id);
        }
        list += "}";
        WonderfulActivityLayer::show();
        settle();
        s2c_dispatch_all.deliver(Packet_s2c_ActivityInfos{.info = list});
        s2c_dispatch_all.deliver(Packet_s2c_All_Check_Status{});
        settle();
        auto& window = *findOpen<WonderfulActivityLayer>();
        EXPECT_EQ(static_cast<bool>(shows(picture("UI/ui_4_113_3.png").in(window))), count > 9) << count;
        dynamic_cast<ScrollView&>(*a<ScrollView>().in(window).find()).scrollToEnd();
        settle();
        EXPECT_EQ(static_cast<bool>(shows(picture("UI/ui_4_113_3.png").in(window))), count > 9) << count;
        EXPECT_FALSE(shows(picture("UI/ui_4_113_1.png").in(window))) << count;
        if (count > 9) screenshot("events/list-scrolled-down");
        closeScreen<WonderfulActivityLayer>();
        settle();
    }
}

}  // namespace
}  // namespace ink::test

namespace ink::test {
namespace {

// The older list of the table events: every event by name, a glow on those with a step to claim, the steps in the
// order of their keys with at most four rewards, and a claim under the event's type rather than its key.
TEST_BOTH_EDITIONS(EventsWindow, TheOlderListClaimsAStepUnderTheEventsType) {
    enterGameAsVeteran();
    ActivityLayer::show("5");
    settle();
    EXPECT_TRUE(tipped("activity.tip.notOpenCharge"));
    EXPECT_FALSE(findOpen<ActivityLayer>()) << "the recharge event is not in the table";

    const int asked = server.count<Packet_c2s_ActivityInfos>();
    ActivityLayer::show("3");
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_ActivityInfos>(), asked + 1);
    s2c_dispatch_all.deliver(Packet_s2c_ActivityInfos{.info = R"({
        "2": {"name": "two", "type": 7, "begin": "2024-06-11 04:00:01", "end": "2024-06-15 09:00:01",
              "content": {"3": {"desc": "c", "status": 2}, "1": {"desc": "a", "status": 0},
                          "2": {"desc": "b", "status": 1, "gold": 50, "prestige": 5, "exp": 9, "ant": 20,
                                "items": [{"id": 400268, "count": 3, "quality": 2}]}}},
        "3": {"name": "three", "type": 9, "content": {"1": {"desc": "x", "status": 0}}}})"});
    settle();
    auto& layer = *findOpen<ActivityLayer>();
    EXPECT_EQ(layer.tag(), ACTIVITY_LAYER_TAG);
    EXPECT_EQ(layer.selectedEvent(), "3") << "the event asked for";
    EXPECT_NE(layer.glowOf("2"), nullptr);
    EXPECT_EQ(layer.glowOf("3"), nullptr);
    EXPECT_FALSE(layer.steps().isDraggable()) << "one step does not scroll";

    tap(text("two").in(layer));
    ASSERT_EQ(layer.selectedEvent(), "2");
    EXPECT_TRUE(layer.steps().isDraggable());
    EXPECT_TRUE(shows(containing(" --- ").in(layer)));
    ASSERT_TRUE(layer.claimOf(1) && layer.claimOf(2) && layer.claimOf(3));
    EXPECT_EQ(layer.claimOf(1)->look(), ClaimButton::Look::Waiting);
    EXPECT_EQ(layer.claimOf(2)->look(), ClaimButton::Look::Claimable);
    EXPECT_EQ(layer.claimOf(3)->look(), ClaimButton::Look::Claimed);
    EXPECT_GT(layer.claimOf(1)->screenBounds().y, layer.claimOf(2)->screenBounds().y) << "the steps by their keys";
    // The item and three of the four currencies: the item writes its count, a currency none.
    const std::vector<Node*> icons = a<EventRewardIcon>().in(layer.steps()).all();
    int second = 0;
    for (const Node* icon : icons) second += icon->parent() == layer.claimOf(2)->parent() ? 1 : 0;
    EXPECT_EQ(second, 4);
    EXPECT_TRUE(shows(text("3").in(layer.steps())));
    EXPECT_FALSE(shows(text("50").in(layer.steps())));
    EXPECT_TRUE(layer.steps().isAtStart());
    screenshot("events/older-list");

    dynamic_cast<ScrollView&>(layer.steps()).scrollToEnd();
    settle();
    const Point scrolled = layer.steps().offset();
    tap(layer.claimOf(2)->button());
    const auto claim = server.last<Packet_c2s_ActivityGetReward>();
    EXPECT_EQ(claim.activity_type, 7) << "the event's type, not its key";
    EXPECT_EQ(claim.reward_index, 2);
    waitWhileBusy();
    layer.getRewardResult({.result = ActivityClaimResult::RET_ACTIVITY_ERR});
    EXPECT_TRUE(tipped("common.label.getRewardFailed"));
    EXPECT_EQ(layer.claimOf(2)->look(), ClaimButton::Look::Claimable);
    layer.getRewardResult({.result = ActivityClaimResult::RET_ACTIVITY_OK});
    EXPECT_TRUE(tipped("common.label.getSuccessed"));
    EXPECT_EQ(layer.claimOf(2)->look(), ClaimButton::Look::Claimed);
    EXPECT_EQ(layer.glowOf("2"), nullptr) << "nothing is left to claim";
    EXPECT_EQ(layer.steps().offset(), scrolled) << "drawn again where it was scrolled";

    layer.deleteActivity({.activity_type = 3});
    EXPECT_FALSE(g_kAllActivities.contains("3"));
}

// The older list hears the answer to its own claim while it waits for it; one that comes after the wait gave up says
// nothing over the list that stayed.
TEST_F(EventsWindow, TheOlderListIsToldTheAnswerToItsClaimWhileItWaits) {
    enterGameAsVeteran();
    ActivityLayer::show("2");
    waitWhileBusy();
    s2c_dispatch_all.deliver(Packet_s2c_ActivityInfos{.info = R"({
        "2": {"name": "two", "type": 7, "content": {"1": {"desc": "a", "status": 1}, "2": {"desc": "b", "status": 1}}}})"});
    settle();
    auto& layer = *findOpen<ActivityLayer>();
    server.ignore<Packet_c2s_ActivityGetReward>();
    tips.clear();

    tap(layer.claimOf(1)->button());
    push(Packet_s2c_ActivityGetReward{ActivityClaimResult::RET_ACTIVITY_OK});
    EXPECT_TRUE(tipped("common.label.getSuccessed"));
    EXPECT_EQ(layer.claimOf(1)->look(), ClaimButton::Look::Claimed);
    EXPECT_EQ(g_kAllActivities.at("2").content.at(1).status, 2);
    EXPECT_FALSE(ProgressHUD::isOpen());

    tap(layer.claimOf(2)->button());
    push(Packet_s2c_ActivityGetReward{ActivityClaimResult::RET_ACTIVITY_ERR});
    EXPECT_TRUE(tipped("common.label.getRewardFailed"));
    EXPECT_EQ(layer.claimOf(2)->look(), ClaimButton::Look::Claimable);

    tap(layer.claimOf(2)->button());
    advance(11);
    push(Packet_s2c_ActivityGetReward{ActivityClaimResult::RET_ACTIVITY_OK});
    EXPECT_TRUE(tips.empty()) << tips.front();
    EXPECT_EQ(layer.claimOf(2)->look(), ClaimButton::Look::Claimable);
}

}  // namespace
}  // namespace ink::test
