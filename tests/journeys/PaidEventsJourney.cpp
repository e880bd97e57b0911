#include "game/protocol/protocol_c2s_activity.h"
#include "game/protocol/protocol_c2s_status_events.h"
#include "game/screens/events/EventPanel.h"
#include "game/screens/events/WonderfulActivityLayer.h"
#include "game/state/PaidEventStore.h"
#include "game/state/RedDots.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

class PaidEventsJourney : public Journey {
protected:
    WonderfulActivityLayer& openEvents() {
        tap(picture("UI/003.png"));
        tap(picture("UI/065.png"));
        auto& window = waitFor<WonderfulActivityLayer>();
        waitUntil([&window] { return window.selectedEvent() != 0; });
        waitWhileBusy();
        return window;
    }

    void choose(WonderfulActivityLayer& window, int eventId) {
        Button* entry = window.entryOf(eventId);
        ASSERT_TRUE(entry) << eventId;
        tap(*entry);
        waitWhileBusy();
    }

    /// The events' entries from the top of the list.
    static std::vector<int> listOrder(const WonderfulActivityLayer& window) {
        std::vector<std::pair<double, int>> placed;
        for (const int id : {1, 2, 5, 10, DAY_CONSUMPTION_ACTIVITY, CHANGE_ACTIVITY, DISCOUNT_CONSUMPTION,
                             GRAND_TOTAL_ACTIVITY, GODWEAPONSUPPRESS_ID}) {
            if (const Button* entry = window.entryOf(id)) placed.emplace_back(-entry->position().y, id);
        }
        std::ranges::sort(placed);
        std::vector<int> order;
        for (const auto& [y, id] : placed) order.push_back(id);
        return order;
    }
};

TEST_BOTH_EDITIONS(PaidEventsJourney, TheHubListsStatusEventsAboveTheTableAndClaimsATier) {
    enterGameAsVeteran();
    EXPECT_TRUE(isButtonMarked(BTN_ACTIVITY));
    auto& window = openEvents();
    EXPECT_EQ(server.count<Packet_c2s_ActivityInfos>(), 1);
    EXPECT_EQ(server.count<Packet_c2s_All_Check_Status>(), 1);
    EXPECT_EQ(listOrder(window), (std::vector{17, 21, 18, 19, 22, 1, 2, 5, 10}));
    EXPECT_EQ(window.selectedEvent(), DAY_CONSUMPTION_ACTIVITY) << "the first status event opens";
    EXPECT_TRUE(window.glows(DAY_CONSUMPTION_ACTIVITY));
    EXPECT_FALSE(window.glows(CHANGE_ACTIVITY) && window.glows(DISCOUNT_CONSUMPTION));
    EXPECT_TRUE(window.glows(2));
    EXPECT_FALSE(window.glows(10));

    choose(window, 2);
    screenshot("events/common");
    const auto& claim = *a<ClaimButton>().nth(1).find();
    EXPECT_EQ(static_cast<const ClaimButton&>(claim).look(), ClaimButton::Look::Claimable);
    tap(static_cast<const ClaimButton&>(claim).button());
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_c2s_ActivityGetReward>().activity_type, 2);
    EXPECT_EQ(server.last<Packet_c2s_ActivityGetReward>().reward_index, 2);
    EXPECT_TRUE(tipped("common.label.getSuccessed"));
    EXPECT_EQ(static_cast<const ClaimButton&>(claim).look(), ClaimButton::Look::Claimed);
    EXPECT_FALSE(window.glows(2)) << "its last claimable tier is claimed";

    choose(window, 10);
    EXPECT_TRUE(shows("MOUNTAIN_VILLA_24")) << "an event that has ended";
    choose(window, 1);
    screenshot("events/seven-days");
}

}  // namespace
}  // namespace ink::test
