#include <nlohmann/json.hpp>

#include "game/screens/events/EventPanel.h"
#include "game/screens/heroes/HeroCards.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/state/PaidEventStore.h"
#include "game/tables/Texts.h"
#include "game/toolkit/TipLayer.h"
#include "platform/engine/Scene.h"
#include "tests/game/tables/RulesTest.h"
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
    EXPECT_TRUE(shows(picture("UI/ui_4_113_3.png"))) << "the arrow at the list's foot, though one row fits";
    EXPECT_FALSE(shows(picture("UI/ui_4_221_2.png")));
}

// The count under a closed box is shown as the content writes it: a number, or text of its own.
TEST_F(EventOffersPanels, ABoxShowsItsRewardCountAsTheContentWritesIt) {
    launchBare();
    g_eventsWindow.states.godWeaponSuppressPeack = {{{.weapon_id = 1, .gifts = {{1, 0}, {2, 1}, {3, 0}}}}};
    nlohmann::json content = nlohmann::json::parse(suppressContent(3).json);
    nlohmann::json& rewards = content["content"]["content"][0]["rewards"];
    rewards[0]["count"] = 15;
    rewards[1]["count"] = "30";
    rewards[2]["count"] = "x60";
    runningScene().addChild((*eventPanelMaker(GODWEAPONSUPPRESS_ID))(
        {GODWEAPONSUPPRESS_ID, "2024-06-11 12:00:00", "2024-06-15 12:00:00", content.dump()}));
    settle();
    EXPECT_TRUE(shows("15"));
    EXPECT_TRUE(shows("30"));
    EXPECT_TRUE(shows("x60"));
}

// One listed offer without its row leaves the whole list out; the special offer stays. A special offer that names no
// item shows its heading and the caption of its units left, and nothing after them.
TEST_F(EventOffersPanels, AListedOfferWithoutItsRowLeavesTheListOut) {
    launchBare();
    g_eventsWindow.states.rebateSellNumPack.emplace();
    const auto contentWith = [](int third, const char* special = "403553") {
        const nlohmann::json rows{{{"id", 400241}}, {{"id", 400220}}, {{"id", third}}};
        const nlohmann::json content{{"content", {{"super", special}, {"content", rows}}}};
        return EventContent{DISCOUNT_CONSUMPTION, "2024-06-11 12:00:00", "2024-06-16 12:00:00", content.dump()};
    };
    const EventPanelMaker* make = eventPanelMaker(DISCOUNT_CONSUMPTION);
    ASSERT_NE(make, nullptr);
    Node& whole = runningScene().addChild((*make)(contentWith(400322)));
    settle();
    EXPECT_TRUE(shows(a<EventRowList>()));
    EXPECT_TRUE(shows(picture("UI/ui_4_113_3.png").in(a<EventRowList>()))) << "the arrow at the list's foot";
    whole.removeFromParent();

    // An item that the discount table does not sell.
    runningScene().addChild((*make)(contentWith(400001)));
    settle();
    EXPECT_FALSE(shows(a<EventRowList>()));
    EXPECT_TRUE(shows("INCENTIVE_5"));
    EXPECT_EQ(countOf(text("INCENTIVE_8")), 1);
    a<EventPanel>().find()->removeFromParent();

    runningScene().addChild((*make)(contentWith(400322, "999999")));
    settle();
    EXPECT_TRUE(shows("INCENTIVE_5"));
    EXPECT_TRUE(shows("INCENTIVE_6")) << "the caption of the units left comes with the heading";
    EXPECT_EQ(countOf(text("INCENTIVE_8")), 0);
    EXPECT_FALSE(shows(a<EventRowList>()));
}

// A price in gold shows without its fraction, rounded down as every sum of gold is.
TEST_F(EventOffersPanels, AnOffersPricesShowRoundedDown) {
    launchBare();
    // The normal price of the first listed offer, 400241, is 20 as shipped.
    const EditedTable edited("xml_discount", R"(oldGold = "20",)", R"(oldGold = "20.8",)");
    g_eventsWindow.states.rebateSellNumPack.emplace();
    const nlohmann::json content{{"content", {{"super", "403553"}, {"content", {{{"id", 400241}}}}}}};
    runningScene().addChild((*eventPanelMaker(DISCOUNT_CONSUMPTION))(
        {DISCOUNT_CONSUMPTION, "2024-06-11 12:00:00", "2024-06-16 12:00:00", content.dump()}));
    settle();
    EXPECT_TRUE(shows(text("20").in(a<EventRowList>())));
    EXPECT_FALSE(shows(text("21")));
}

// Every item received shows, however many there are, clear of the exchange button; a given item whose model is
// unknown is left out with its sign.
TEST_F(EventOffersPanels, AnExchangeShowsEveryItemReceived) {
    launchBare();
    g_eventsWindow.states.exchangeRehargePack.emplace();
    const auto item = [](int id) { return nlohmann::json{{"item_id", id}, {"count", 1}, {"quality", 2}}; };
    nlohmann::json received = nlohmann::json::array();
    for (const int id : {400322, 400244, 400245, 400450, 400241, 400220, 400268, 400416, 402010})
        received.push_back(item(id));
    const nlohmann::json rows{{{"id", 1}, {"item1", item(1)}, {"item2", item(400144)}, {"items", received}}};
    const nlohmann::json content{{"content", {{"content", rows}}}};
    const EventPanelMaker* make = eventPanelMaker(CHANGE_ACTIVITY);
    ASSERT_NE(make, nullptr);
    runningScene().addChild(
        (*make)(EventContent{CHANGE_ACTIVITY, "2024-06-11 12:00:00", "2024-06-16 12:00:00", content.dump()}));
    settle();
    screenshot("events/exchangeLongRow");
    EXPECT_FALSE(shows(picture("UI/ui_13_775_1.png")));
    EXPECT_TRUE(shows(picture("UI/ui_13_775_2.png")));
    const std::vector<Node*> icons = a<EventRewardIcon>().all();
    ASSERT_EQ(icons.size(), 10U);
    const double button = a<ClaimButton>().find()->screenBounds().x;
    for (const Node* icon : icons) EXPECT_LE(icon->screenBounds().right(), button);
}

// An event's reward icon describes an item as an item, a hero's invitation too, at the reward's quality; a currency's
// icon names it and its amount in a tip box.
TEST_F(EventOffersPanels, ARewardIconDescribesItsItemOrTipsItsAmount) {
    launchBare();
    const std::optional<RewardIconInfo> invitation =
        rewardIconOf({.type_id = EventReward::Item, .item_id = 400794, .count = 1, .quality = 2});
    ASSERT_TRUE(invitation);
    runningScene().add<EventRewardIcon>(*invitation).at(120, 160);
    const std::optional<RewardIconInfo> gold = rewardIconOf({.type_id = EventReward::Gold, .count = 50});
    ASSERT_TRUE(gold);
    runningScene().add<EventRewardIcon>(*gold).at(360, 160);
    settle();

    tap(a<EventRewardIcon>().nth(0));
    EXPECT_EQ(countOf(a<HeroDetailInfoLayer>()), 0);
    EXPECT_TRUE(shows(picture("Equipment/1100013.png").in(a<ItemsInformationLayer>()))) << "the quality 2 frame";
    tapAt({10, 10});
    tap(a<EventRewardIcon>().nth(1));
    EXPECT_TRUE(shows(text(commonText("common.label.gold") + "*50").in(a<TipLayer>())));
}

}  // namespace
}  // namespace ink::test
