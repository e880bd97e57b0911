#include <cstdlib>
#include <ctime>
#include <optional>

#include "game/protocol/Chunks.h"
#include "game/protocol/protocol_c2s_activity.h"
#include "game/protocol/protocol_c2s_status_events.h"
#include "game/protocol/protocol_s2c_activity.h"
#include "game/screens/events/EventPanel.h"
#include "game/screens/events/WonderfulActivityLayer.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/state/PaidEventStore.h"
#include "game/state/RedDots.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Clock.h"
#include "platform/base/LocalTime.h"
#include "sandbox/EventOffers.h"
#include "sandbox/Session.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

/// Runs the rest of a test in another time zone, and puts the machine's back afterwards.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* held = std::getenv("TZ")) previous = held;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous) {
            setenv("TZ", previous->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> previous;
};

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
        order.reserve(placed.size());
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
    // A claimable entry's glow keeps off its name, however long the edition words it.
    for (const int id : listOrder(window)) {
        if (!window.glows(id)) continue;
        const auto* name = static_cast<const Label*>(a<Label>().in(*window.entryOf(id)).find());
        const Node* glow = a<DynamicActionSprite>().in(*window.entryOf(id)).find();
        ASSERT_TRUE(name && glow) << id;
        EXPECT_FALSE(name->toScreenTransform()(name->letterArea()).intersects(glow->screenBounds()))
            << id << " " << name->text();
    }

    choose(window, 2);
    screenshot("events/common");
    // A tier's words meet its level as each edition writes them.
    EXPECT_TRUE(shows(text(edition == Edition::Chinese ? "等级达到30" : "Đạt cấp 30").in(window.pageBox())));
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
    // A day's icons are framed in the day's qualities with a plain count; a tap describes the item at its own
    // quality, as its table has it (the day gives its second item at 0, the table at 1).
    const std::vector<Node*> dayIcons = a<CommonItemIcon>().in(window.pageBox()).all();
    ASSERT_EQ(dayIcons.size(), 2u);
    EXPECT_EQ(dayIcons[1]->picturePath(), "Equipment/1100015.png");
    for (const Node* count : a<Label>().in(*dayIcons[0]).all()) EXPECT_EQ(count->color(), Color::WHITE);
    tap(*dayIcons[1]);
    EXPECT_TRUE(shows(picture("Equipment/1100014.png").in(a<ItemsInformationLayer>())));
    tapAt({10, 10});

    // A common tier's reward icons stand at full size, 43 apart: the first tier gives an item and then its gold.
    choose(window, 2);
    const std::vector<Node*> tierIcons = a<EventRewardIcon>().in(window.pageBox()).all();
    ASSERT_GE(tierIcons.size(), 2u);
    EXPECT_EQ(tierIcons[0]->scaleX(), 1.0);
    EXPECT_EQ(tierIcons[1]->position().x - tierIcons[0]->position().x, 43);
    EXPECT_EQ(tierIcons[0]->position().y, tierIcons[1]->position().y);
    // A common tier's reward icon is ringed while it is held.
    const auto& held = static_cast<const Button&>(*a<EventRewardIcon>().in(window.pageBox()).find());
    ASSERT_NE(held.face(Face::Selected), nullptr);
    EXPECT_TRUE(std::ranges::any_of(held.face(Face::Selected)->children(),
                                    [](const auto& child) { return child->picturePath() == "UI/ui_4_62.png"; }));
    EXPECT_TRUE(shows(picture("UI/ui_4_113_3.png").in(window.pageBox()))) << "the list's hint that it goes on";

    // A tier of an item and every currency shows all seven, clear of its claim button.
    ActivityContent& last = g_kAllActivities.at("2").content.at(3);
    last.money = last.gold = last.xiuwei = last.prestige = last.exp = last.ant = 1;
    choose(window, 5);
    choose(window, 2);
    settle();
    const Node& lastRow = *a<ClaimButton>().nth(2).in(window.pageBox()).find()->parent();
    const std::vector<Node*> lastIcons = a<EventRewardIcon>().in(lastRow).all();
    EXPECT_EQ(lastIcons.size(), 7u);
    for (const Node* icon : lastIcons) {
        EXPECT_LT(icon->toScreen({icon->width(), 0}).x, lastRow.children().back()->toScreen({0, 0}).x);
    }
}

/// The claim buttons of the page shown, from the top.
std::vector<ClaimButton*> claimButtons(const WonderfulActivityLayer& window) {
    std::vector<ClaimButton*> buttons;
    for (Node* node : a<ClaimButton>().in(window.pageBox()).all()) buttons.push_back(static_cast<ClaimButton*>(node));
    std::ranges::sort(buttons, std::ranges::greater{}, [](const ClaimButton* button) {
        return button->toScreen({0, 0}).y;
    });
    return buttons;
}

TEST_BOTH_EDITIONS(PaidEventsJourney, DailyConsumptionAsksStateThenContentAndClaimsATier) {
    // Neither edition's own zone: the page counts down in the machine's, wherever it stands.
    const ScopedTimeZone elsewhere("EST5");
    enterGameAsVeteran();
    auto& window = openEvents();
    const std::int64_t now = Clock::seconds();
    ASSERT_TRUE(g_eventsWindow.newActivityData.has_value());
    EXPECT_EQ(parseLocalDateTime(g_eventsWindow.newActivityData->end_time), now - now % 86400 + 86399)
        << "the page counts down to the second before the server's count starts again";
    const std::vector<MessageType> sent = server.receivedTypes();
    const auto state = std::ranges::find(sent, C2S_DAILY_CONSUME_QUERY_CONSUME);
    ASSERT_NE(state, sent.end());
    EXPECT_NE(std::find(state, sent.end(), C2S_DAILY_CONSUME_QUERY_INFOS), sent.end()) << "the content after the state";
    EXPECT_TRUE(shows(containing("380"))) << "500 less the 120 consumed";
    screenshot("events/daily-consumption");

    std::vector<ClaimButton*> claims = claimButtons(window);
    ASSERT_EQ(claims.size(), 3u);
    EXPECT_EQ(claims[0]->look(), ClaimButton::Look::Claimable);
    EXPECT_EQ(claims[1]->look(), ClaimButton::Look::Waiting);
    EXPECT_EQ(claims[2]->look(), ClaimButton::Look::Claimed);
    // The ingot follows the threshold by the room that its digits take, 11 a digit: 33 past the start of "100".
    const Node& firstTier = *claims[0]->parent();
    const Node* thresholdDigits = a<PictureNumber>().in(firstTier).find();
    const Node* ingot = picture("UI/647_2.png").in(firstTier).find();
    ASSERT_TRUE(thresholdDigits && ingot);
    EXPECT_EQ(ingot->position().x - ingot->width() / 2 - thresholdDigits->position().x, 33);
    tap(claims[0]->button());
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_c2s_Daily_Consume_Get_Gift>().gift_id, 1);
    EXPECT_EQ(claims[0]->look(), ClaimButton::Look::Claimed);
    EXPECT_FALSE(window.glows(DAY_CONSUMPTION_ACTIVITY)) << "no tier is claimable any more";
    EXPECT_TRUE(isButtonMarked(BTN_ACTIVITY)) << "other events still have something to claim";
    EXPECT_TRUE(shows(picture("UI/ui_4_113_3.png").in(window.pageBox()))) << "the list's hint that it goes on";

    // Claims sent again after a time-out are answered twice, here for two tiers: each answer marks the tier that it
    // names, and a refusal is told.
    ASSERT_TRUE(g_eventClaim.begin({.eventId = DAY_CONSUMPTION_ACTIVITY, .key = 2}));
    advance(REPLY_TIMEOUT);
    ASSERT_TRUE(g_eventClaim.begin({.eventId = DAY_CONSUMPTION_ACTIVITY, .key = 1}));
    push(Packet_s2c_Daily_Consume_Get_Gift{DailyConsumeClaimResult::Claimed, 2});
    EXPECT_EQ(claims[1]->look(), ClaimButton::Look::Claimed);
    EXPECT_EQ(claims[0]->look(), ClaimButton::Look::Claimed);
    push(Packet_s2c_Daily_Consume_Get_Gift{static_cast<DailyConsumeClaimResult>(3), 1});
    EXPECT_TRUE(tipped("SEARCH_REWARD_RESULT_3"));

    // A tier of more rewards than there is room for shows them all, closer and smaller, clear of its claim button.
    const std::optional<EventContent> crowded = parseEventContent(DAY_CONSUMPTION_ACTIVITY, R"({
        "start_time": "2014-05-06 10:00:00", "end_time": "2099-01-01 00:00:00", "content": {"content": [{"id": 9,
        "gold": "100", "items": [{"type_id": 8, "item_id": 400241, "count": 1, "quality": 1},
            {"type_id": 8, "item_id": 400220, "count": 2, "quality": 1}, {"type_id": 8, "item_id": 400144, "count": 1,
            "quality": 3}, {"type_id": 8, "item_id": 400062, "count": 2, "quality": 2}, {"type_id": 0, "item_id": 0,
            "count": 5, "quality": 0}, {"type_id": 1, "item_id": 0, "count": 6, "quality": 0}, {"type_id": 3,
            "item_id": 0, "count": 7, "quality": 0}, {"type_id": 8, "item_id": 400727, "count": 1, "quality": 2},
            {"type_id": 2, "item_id": 0, "count": 9, "quality": 0}]}]}})");
    ASSERT_TRUE(crowded);
    const EventPanelMaker* make = eventPanelMaker(DAY_CONSUMPTION_ACTIVITY);
    ASSERT_TRUE(make);
    window.pageBox().removeAllChildren();
    window.pageBox().addChild((*make)(*crowded));
    settle();
    const Node& crowdedRow = *a<ClaimButton>().in(window.pageBox()).find()->parent();
    const std::vector<Node*> crowdedIcons = a<EventRewardIcon>().in(crowdedRow).all();
    EXPECT_EQ(crowdedIcons.size(), 8u) << "all but the kind that the page does not show";
    for (const Node* icon : crowdedIcons) {
        EXPECT_LT(icon->toScreen({icon->width(), 0}).x, crowdedRow.children().back()->toScreen({0, 0}).x);
    }
    advance(4);
    screenshot("events/daily-consumption-crowded");

    // Opening another page and coming back asks both again, in order.
    server.forgetReceived();
    choose(window, DISCOUNT_CONSUMPTION);
    choose(window, DAY_CONSUMPTION_ACTIVITY);
    EXPECT_EQ(server.receivedTypes(),
              (std::vector<MessageType>{C2S_REBATE_QUERY_SELL_NUM, C2S_REBATE_QUERY_INFOS,
                                        C2S_DAILY_CONSUME_QUERY_CONSUME, C2S_DAILY_CONSUME_QUERY_INFOS}));

    // Closing the window drops what it was told, and a state that answers it too late asks for no content.
    server.forgetReceived();
    askStatusEvent(DAY_CONSUMPTION_ACTIVITY);
    closeScreen<WonderfulActivityLayer>();
    advance(1);
    EXPECT_EQ(server.count<Packet_c2s_Daily_Consume_Query_Consume>(), 1);
    EXPECT_EQ(server.count<Packet_c2s_Daily_Consume_Query_Infos>(), 0);
    EXPECT_FALSE(g_eventsWindow.allCheckStatusPack.has_value());
    EXPECT_FALSE(g_eventsWindow.states.dailyConsumePack.has_value());
    EXPECT_FALSE(g_eventsWindow.newActivityData.has_value());
}

// A content that comes in three chunks ends the busy indicator with its first and draws the page once, with its last.
TEST_F(PaidEventsJourney, AContentInChunksEndsTheWaitWithTheFirstAndDrawsThePageWithTheLast) {
    enterGameAsVeteran();
    auto& window = openEvents();
    choose(window, DAY_CONSUMPTION_ACTIVITY);
    ASSERT_TRUE(g_eventsWindow.newActivityData.has_value());
    const std::string text = g_eventsWindow.newActivityData->json;
    choose(window, DISCOUNT_CONSUMPTION);

    server.ignore<Packet_c2s_Daily_Consume_Query_Infos>();
    server.forgetReceived();
    tap(*window.entryOf(DAY_CONSUMPTION_ACTIVITY));
    settle();
    ASSERT_TRUE(g_eventsWindow.states.dailyConsumePack.has_value()) << "the state comes first";
    EXPECT_EQ(server.receivedTypes(),
              (std::vector<MessageType>{C2S_DAILY_CONSUME_QUERY_CONSUME, C2S_DAILY_CONSUME_QUERY_INFOS}));
    EXPECT_TRUE(ProgressHUD::isOpen());
    EXPECT_TRUE(window.pageBox().children().empty());

    const std::vector<ProtocolPacket> chunks = packetsOf(Packet_s2c_Daily_Consume_Content{text}, text.size() / 3 + 1);
    ASSERT_EQ(chunks.size(), 3u);
    for (std::size_t chunk = 0; chunk < chunks.size(); ++chunk) {
        server.forEachSession([&](sandbox::Session& session) { session.send(chunks[chunk]); });
        settle();
        EXPECT_FALSE(ProgressHUD::isOpen()) << chunk;
        const bool last = chunk + 1 == chunks.size();
        EXPECT_EQ(!claimButtons(window).empty(), last) << chunk;
        EXPECT_EQ(g_eventsWindow.newActivityData.has_value(), last) << chunk;
    }
    EXPECT_EQ(g_eventsWindow.newActivityData->json, text);
}

TEST_BOTH_EDITIONS(PaidEventsJourney, ANewRoleClaimsItsFirstDayAndTheHubStopsRinging) {
    enterGame();
    EXPECT_TRUE(isButtonMarked(BTN_ACTIVITY));
    // The welfare hub opens later in the story; the window is the same.
    WonderfulActivityLayer::show();
    auto& window = waitFor<WonderfulActivityLayer>();
    waitUntil([&window] { return window.selectedEvent() != 0; });
    waitWhileBusy();
    choose(window, SEVEN_DAY_ACTIVITY);
    EXPECT_TRUE(shows(text("MOUNTAIN_VILLA_81").in(window.pageBox())));
    tap(picture("UI/651_1.png"));
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_c2s_ActivityGetReward>().activity_type, SEVEN_DAY_ACTIVITY);
    EXPECT_EQ(server.last<Packet_c2s_ActivityGetReward>().reward_index, 1);
    EXPECT_TRUE(tipped("common.label.getSuccessed"));
    EXPECT_FALSE(shows(text("MOUNTAIN_VILLA_81").in(window.pageBox())));
    EXPECT_TRUE(shows(picture("UI/646.png").in(window.pageBox())));
    EXPECT_FALSE(window.glows(SEVEN_DAY_ACTIVITY));
    EXPECT_FALSE(isButtonMarked(BTN_ACTIVITY)) << "nothing else can be claimed";
    screenshot("events/seven-days-claimed");
}

TEST_BOTH_EDITIONS(PaidEventsJourney, AnAccumulatedRechargeRowIsClaimedWhileTheRechargeCoversIt) {
    enterGameAsVeteran();
    auto& window = openEvents();
    choose(window, GRAND_TOTAL_ACTIVITY);
    screenshot("events/accumulated-recharge");

    // A currency's icon names it and its count in a tip that stays until a touch elsewhere; the row's item is first.
    const std::string silver = commonText("common.label.money") + "*20000";
    tap(a<EventRewardIcon>().in(window.pageBox()).nth(1));
    EXPECT_TRUE(shows(text(silver).in(a<TipLayer>())));
    EXPECT_FALSE(tipped(silver)) << "not a tip that fades";
    advance(3);
    EXPECT_TRUE(shows(text(silver).in(a<TipLayer>())));
    screenshot("events/accumulated-recharge-tip");
    tapAt({300, 200});
    EXPECT_FALSE(shows(a<TipLayer>()));

    std::vector<ClaimButton*> claims = claimButtons(window);
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_TRUE(shows(containing("3/3")));
    tap(claims[0]->button());
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_c2s_AccreCharege_Get_Gift>().gift_id, 1);
    EXPECT_EQ(claims[0]->look(), ClaimButton::Look::Claimable) << "1000 is more than 500";
    EXPECT_TRUE(shows(containing("2/3")));
    tap(claims[0]->button());
    waitWhileBusy();
    EXPECT_EQ(claims[0]->look(), ClaimButton::Look::Waiting) << "1000 is not more than 2 x 500";
    EXPECT_TRUE(shows(containing("1/3")));
    EXPECT_FALSE(window.glows(GRAND_TOTAL_ACTIVITY));

    // A row that the claim state leaves out can be claimed, and a claim of it that goes through ends it.
    auto& states = g_eventsWindow.states.accreCharegPeack->infos;
    std::erase_if(states, [](const AccumulatedGiftState& state) { return state.gift_id == 2; });
    ASSERT_TRUE(g_eventClaim.begin({.eventId = GRAND_TOTAL_ACTIVITY, .key = 2}));
    push(Packet_s2c_AccreCharege_Get_Gift{AccumulatedClaimResult::Claimed, 2});
    EXPECT_EQ(claims[1]->look(), ClaimButton::Look::Claimed);

    // An answer that names another row than the one asked is shown on the row that it booked: the first row's third
    // claim ends it.
    ASSERT_TRUE(g_eventClaim.begin({.eventId = GRAND_TOTAL_ACTIVITY, .key = 2}));
    push(Packet_s2c_AccreCharege_Get_Gift{AccumulatedClaimResult::Claimed, 1});
    EXPECT_EQ(states.front().number, 3);
    EXPECT_EQ(claims[0]->look(), ClaimButton::Look::Claimed);
    EXPECT_FALSE(shows(containing("/3")));
}

TEST_BOTH_EDITIONS(PaidEventsJourney, AnExchangeIsDoneOnce) {
    enterGameAsVeteran();
    auto& window = openEvents();
    choose(window, CHANGE_ACTIVITY);
    screenshot("events/exchange");
    std::vector<ClaimButton*> claims = claimButtons(window);
    ASSERT_EQ(claims.size(), 3u);
    tap(claims[0]->button());
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_c2s_ExChangeActivity_Exchange>().gift_id, 1);
    EXPECT_EQ(claims[0]->look(), ClaimButton::Look::Claimed);
    EXPECT_FALSE(window.glows(CHANGE_ACTIVITY));
}

// A claim answered after the wait gave up is booked where the player stayed on the window, and told no more there;
// once he has closed the window, its answer still tells him.
TEST_F(PaidEventsJourney, AClaimAnsweredAfterTheWaitGaveUpTipsOnlyOnceTheWindowHasClosed) {
    enterGameAsVeteran();
    for (const bool closes : {false, true}) {
        SCOPED_TRACE(closes ? "the window closed" : "the window stayed");
        auto& window = openEvents();
        choose(window, 2);
        const auto& claim = static_cast<const ClaimButton&>(*a<ClaimButton>().nth(1).find());
        answerAfterThePlayerWentOn<Packet_c2s_ActivityGetReward>(
            [&] { tap(claim.button()); }, EVENTS_PATIENCE + 1,
            [&] {
                if (!closes) return;
                tapClose(a<WonderfulActivityLayer>());
                waitUntilGone(a<WonderfulActivityLayer>());
            },
            Packet_s2c_ActivityGetReward{ActivityClaimResult::RET_ACTIVITY_OK});
        settle();
        server.restore<Packet_c2s_ActivityGetReward>();
        EXPECT_EQ(static_cast<bool>(tipped("common.label.getSuccessed")), closes);
        if (closes) continue;
        EXPECT_EQ(claim.look(), ClaimButton::Look::Claimed);
        tapClose(a<WonderfulActivityLayer>());
        waitUntilGone(a<WonderfulActivityLayer>());
    }
}

// An exchange or an accumulated recharge refused after the wait gave up stays quiet over its page, where the player
// stayed; once he has gone on to another page of the window, the refusal tells him.
TEST_F(PaidEventsJourney, ARefusalOfAPagesOwnThatComesLateTellsOnlyOnceItsPageHasGone) {
    enterGameAsVeteran();
    auto& window = openEvents();
    const auto refusedLate = [&](int event, auto refusal, bool goesOn) {
        using Request = typename decltype(refusal)::first_type;
        choose(window, event);
        ClaimButton* claim = claimButtons(window).front();
        answerAfterThePlayerWentOn<Request>([&] { tap(claim->button()); }, EVENTS_PATIENCE + 1,
                                            [&] {
                                                if (goesOn) choose(window, DAY_CONSUMPTION_ACTIVITY);
                                            },
                                            refusal.second);
        settle();
        server.restore<Request>();
    };
    for (const bool goesOn : {false, true}) {
        SCOPED_TRACE(goesOn ? "another page" : "the page stayed");
        refusedLate(CHANGE_ACTIVITY,
                    std::pair{Packet_c2s_ExChangeActivity_Exchange{},
                              Packet_s2c_ExChangeActivity_Get_Gift{static_cast<ExchangeResult>(3), 1}},
                    goesOn);
        EXPECT_EQ(static_cast<bool>(tipped("SEARCH_REWARD_RESULT_3")), goesOn) << "the exchange";
        tips.clear();
        refusedLate(GRAND_TOTAL_ACTIVITY,
                    std::pair{Packet_c2s_AccreCharege_Get_Gift{},
                              Packet_s2c_AccreCharege_Get_Gift{static_cast<AccumulatedClaimResult>(3), 1}},
                    goesOn);
        EXPECT_EQ(static_cast<bool>(tipped("SEARCH_REWARD_RESULT_3")), goesOn) << "the accumulated recharge";
        tips.clear();
    }
}

// A step of an event that is over is refused, and the window tells that nothing came.
TEST_F(PaidEventsJourney, AStepOfAnEndedEventIsRefused) {
    enterGameAsVeteran();
    openEvents();
    ASSERT_TRUE(g_kAllActivities.contains("10"));
    const double golds = g_leadHero.golds, money = g_leadHero.money;
    sendEventClaim<Packet_s2c_ActivityGetReward>(10, 1,
                                                 Packet_c2s_ActivityGetReward{.activity_type = 10, .reward_index = 1});
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_ActivityGetReward>(), 1);
    EXPECT_TRUE(tipped("common.label.getRewardFailed"));
    EXPECT_EQ(g_leadHero.golds, golds);
    EXPECT_EQ(g_leadHero.money, money);
    expectSamePurse();
}

TEST_BOTH_EDITIONS(PaidEventsJourney, ADeletedEventShowsTheWindowRebuiltFromTheServersList) {
    enterGameAsVeteran();
    auto& first = openEvents();
    ASSERT_TRUE(first.entryOf(5));
    server.forgetReceived();
    // The server takes the event away and tells the role so.
    sandbox::takeEventAway(server.session(), 5);
    settle();
    auto& rebuilt = waitFor<WonderfulActivityLayer>();
    waitUntil([&rebuilt] { return rebuilt.selectedEvent() != 0; });
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_ActivityInfos>(), 1) << "the list is asked for anew";
    EXPECT_EQ(server.count<Packet_c2s_All_Check_Status>(), 1);
    EXPECT_EQ(countOf(a<WonderfulActivityLayer>()), 1);
    EXPECT_FALSE(rebuilt.entryOf(5)) << "the server's list no longer holds it";
    EXPECT_FALSE(g_kAllActivities.contains("5"));

    // With the window closed, the notice opens it, asking for the list again; an id that the list lacks does too.
    for (const int deleted : {2, 99}) {
        tapClose(a<WonderfulActivityLayer>());
        waitUntilGone(a<WonderfulActivityLayer>());
        server.forgetReceived();
        push(Packet_s2c_ActivityDelete{deleted});
        auto& opened = waitFor<WonderfulActivityLayer>();
        waitUntil([&opened] { return opened.selectedEvent() != 0; });
        waitWhileBusy();
        EXPECT_EQ(server.count<Packet_c2s_ActivityInfos>(), 1) << deleted;
        EXPECT_EQ(countOf(a<WonderfulActivityLayer>()), 1) << deleted;
    }
    screenshot("events/afterDeletion");
}

}  // namespace
}  // namespace ink::test
