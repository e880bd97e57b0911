#include <nlohmann/json.hpp>

#include "game/screens/events/EventPanel.h"
#include "game/state/PaidEventStore.h"
#include "platform/engine/Scene.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using EventOffersPanels = Journey;

EventContent suppressContent(int rewards) {
    nlohmann::json list = nlohmann::json::array();
    for (int id = 1; id <= rewards; ++id)
        list.push_back({{"id", id}, {"count", id}, {"items", nlohmann::json::array()}});
    const nlohmann::json content{{"start_time", "2024-06-11 12:00:00"},
                                 {"end_time", "2024-06-15 12:00:00"},
                                 {"content", {{"content", {{{"weapon_id", 1}, {"rewards", list}}}}}}};
    return {GODWEAPONSUPPRESS_ID, "2024-06-11 12:00:00", "2024-06-15 12:00:00", content.dump()};
}

// Only five closed boxes exist: a weapon with more rewards shows the first five; a state of its own kind leaves its
// place empty.
TEST_F(EventOffersPanels, AWeaponShowsAtMostFiveBoxes) {
    launchBare();
    beginEventsWindow();
    g_eventsWindow.states.godWeaponSuppressPeack = {{{.weapon_id = 1, .gifts = {{2, 3}, {6, 1}}}}};
    const EventPanelMaker* make = eventPanelMaker(GODWEAPONSUPPRESS_ID);
    ASSERT_NE(make, nullptr);
    runningScene().addChild((*make)(suppressContent(6)));
    settle();
    int boxes = 0;
    for (int position = 1; position <= 6; ++position) {
        boxes += countOf(picture("UI/ui_4_221_" + std::to_string(position) + ".png"));
    }
    EXPECT_EQ(boxes, 4) << "boxes 1, 3, 4 and 5";
    EXPECT_FALSE(shows(picture("UI/ui_4_221_2.png")));
}

}  // namespace
}  // namespace ink::test
