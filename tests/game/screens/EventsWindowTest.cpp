#include <fmt/format.h>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_activity.h"
#include "game/protocol/protocol_s2c_status_events.h"
#include "game/screens/events/WonderfulActivityLayer.h"
#include "game/state/PaidEventStore.h"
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
