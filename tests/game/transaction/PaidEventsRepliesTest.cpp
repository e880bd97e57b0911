/*
 * Checks the paid events from the bytes of their packets up to the dot on the events button. The
 * plain TEST cases need no game state: they cover packet layouts, the split of a time span and the
 * parsing of the event list. The PaidEventsReplies cases deliver packets and read the stores: the
 * listed events live in g_kAllActivities, the status events' states and contents in
 * g_eventsWindow. Both kinds claim through g_eventClaim, which must hold a request before a
 * claim's answer changes anything. The answer then updates the step or row, the event's state, the
 * button's dot and the tips.
 */
#include <fmt/format.h>

#include "game/formulas/eventTimes.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_activity.h"
#include "game/protocol/protocol_s2c_activity.h"
#include "game/protocol/protocol_s2c_status_events.h"
#include "game/state/PaidEventStore.h"
#include "game/state/RedDots.h"
#include "game/state/StatusEventContent.h"
#include "game/toolkit/Scenes.h"
#include "tests/game/protocol/Bytes.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using PaidEventsReplies = StateTest;

// Pins the order and width of the fields. Integers are written low byte first, and each list has
// its 32-bit count in front of its entries.
TEST(PaidEventsLayouts, StatusListsAndClaims) {
    // Two entries follow the count, each with two 32-bit numbers and a one-byte state; -1 fills
    // its four bytes with ff.
    EXPECT_EQ(hexOf(Packet_s2c_All_Check_Status{{{17, 5, 1}, {21, -1, 0}}}),
              hex("02000000 11000000 05000000 01 15000000 ffffffff 00"));
    // Each weapon counts its own gifts.
    EXPECT_EQ(hexOf(Packet_s2c_GodWeaponSuppress_Query{{{.weapon_id = 3, .suppress_count = 4, .gifts = {{31, 2}}}}}),
              hex("01000000 03000000 04000000 01000000 1f000000 02000000"));
    // 1000 is 0x3e8, written e8 03 00 00, and stands in front of the list's count.
    EXPECT_EQ(hexOf(Packet_s2c_AccreCharege_Query{.recharge_gold = 1000, .infos = {{1, 1, 0}}}),
              hex("e8030000 01000000 01000000 01000000 00000000"));
    // The result takes a single byte, so the count that follows does not begin on a four-byte
    // boundary.
    EXPECT_EQ(hexOf(Packet_s2c_ExchangeActivity_Query_Reharge{.result = 7, .infos = {{2, 1}}}),
              hex("07 01000000 02000000 01000000"));
    // Two one-byte flags come before a 16-bit leftEndTime: 9 is 09 00.
    EXPECT_EQ(hexOf(Packet_s2c_ActivityCheck{.status_rt = 1, .update_rt = 0, .leftEndTime = 9}), hex("01 00 0900"));
    // The event's type takes two bytes here and the reward's index four.
    EXPECT_EQ(hexOf(Packet_c2s_ActivityGetReward{.activity_type = 5, .reward_index = 3}), hex("0500 03000000"));
    EXPECT_EQ(hexOf(Packet_s2c_Daily_Consume_Get_Gift{static_cast<DailyConsumeClaimResult>(3), 2}), hex("03 02000000"));
}

// Each weapon's gifts follow its own count, so two weapons of five gifts each are read as such; a count of 0 is an
// empty list, with nothing after it.
TEST(PaidEventsLayouts, StatesAreReadInReplyOrder) {
    // The bytes are put together by hand and not by the packet's own writer, so a mistake shared
    // by writer and reader cannot cancel itself out.
    std::string weapons = "02000000";
    for (const int weapon : {7, 8}) {
        // Weapon 7 becomes 07, 09 and 05: its id, its count of 9 and its number of gifts. Only the
        // low byte is written by the format and the other three are fixed zeros, so each value
        // must stay below 256; the largest is gift id 85.
        weapons += fmt::format("{:02x}000000 {:02x}000000 05000000", weapon, weapon + 2);
        // The ids run 71 to 75 and 81 to 85, and the states 1, 2, 0, 1, 2. Since each id is
        // unique, a reader that slips by one gift or mixes up the weapons is noticed.
        for (int gift = 1; gift <= 5; ++gift)
            weapons += fmt::format(" {:02x}000000 {:02x}000000", 10 * weapon + gift, gift % 3);
    }
    const auto suppression = fromBytes<Packet_s2c_GodWeaponSuppress_Query>(weapons);
    // An ASSERT, because the loop below indexes both weapons.
    ASSERT_EQ(suppression.infos.size(), 2u);
    for (std::size_t weapon = 0; weapon < 2; ++weapon) {
        const WeaponSuppressState& read = suppression.infos[weapon];
        EXPECT_EQ(read.weapon_id, 7 + static_cast<int>(weapon));
        EXPECT_EQ(read.suppress_count, 9 + static_cast<int>(weapon));
        ASSERT_EQ(read.gifts.size(), 5u);
        for (int gift = 1; gift <= 5; ++gift) {
            EXPECT_EQ(read.gifts[static_cast<std::size_t>(gift - 1)].id, 10 * read.weapon_id + gift);
            EXPECT_EQ(read.gifts[static_cast<std::size_t>(gift - 1)].gift_state, gift % 3);
        }
    }
    // 0x12c is 300, and the four zero bytes after it are the empty list's count.
    const auto consumed = fromBytes<Packet_s2c_Daily_Consume_Query_Consume>("2c010000 00000000");
    EXPECT_EQ(consumed.consume_gold, 300);
    EXPECT_TRUE(consumed.infos.empty());
}

// This record uses 16 bits for the type and for the count, 32 bits for both times, and five bytes
// for each step: a 32-bit id and a one-byte status.
TEST(PaidEventsLayouts, TheFixedEventRecordKeepsItsFirstFiftySteps) {
    // The end time 0x01020304 has four different bytes, so 04 03 02 01 proves the byte order.
    EXPECT_EQ(hexOf(Packet_s2c_ActivityInfo{
                  .activity_type = 2, .begin_time = 1, .end_time = 0x01020304, .statuses = {{7, 1}, {8, 2}}}),
              hex("0200 01000000 04030201 0200 07000000 01 08000000 02"));
    // A count of 52 reads the first 50 steps and leaves the rest unread.
    const std::string step = "09000000 01";
    // 34 00 is 52, and all 52 steps are really there: the reader stops because of its limit and
    // not because the bytes run out.
    ProtocolPacket packet(0, bytesOf("0500 00000000 00000000 3400 " + repeated(step, 52)));
    const auto read = readRecord<Packet_s2c_ActivityInfo>(packet);
    EXPECT_EQ(read.activity_type, 5);
    ASSERT_EQ(read.statuses.size(), MAX_ACTIVITY_STATUS_SIZE);
    // All the steps are alike, so a last one that reads 9 and 1 shows that the reader was still
    // aligned after fifty steps of five bytes.
    EXPECT_EQ(read.statuses.back().id, 9);
    EXPECT_EQ(read.statuses.back().status, 1);
}

// Only the days may be negative; hours, minutes and seconds stay in their usual ranges. A span of
// -5 is -1 day plus 86395 seconds, which are 23:59:55, and -86400 is exactly -1 day with nothing
// left over.
TEST(PaidEventsFormulas, DateDiffFloorsTowardMinusInfinity) {
    struct Case {
        std::int64_t span{};
        DaySpan parts;
    };
    for (const Case& tried : {
             Case{0, {0, 0, 0, 0}},
             Case{86400 + 3600 + 60 + 1, {1, 1, 1, 1}},
             Case{86399, {0, 23, 59, 59}},
             Case{86400, {1, 0, 0, 0}},
             Case{59, {0, 0, 0, 59}},
             Case{-5, {-1, 23, 59, 55}},
             Case{-86400, {-1, 0, 0, 0}},
         }) {
        // The start is 1000 and not 0, so a result that ignored the start would be wrong. A
        // negative span means that the second time lies before the first.
        const DaySpan parts = daySpan(1000, 1000 + tried.span);
        EXPECT_EQ((std::array{parts.days, parts.hours, parts.minutes, parts.seconds}),
                  (std::array{tried.parts.days, tried.parts.hours, tried.parts.minutes, tried.parts.seconds}))
            << tried.span;
    }
}

// Two equal times give a zero for every part, and all four are still written: no part is left out
// for being 0, and the hours, minutes and seconds follow each other without blanks.
TEST_F(PaidEventsReplies, TheDateDiffTextHasOneBlankAfterTheDays) {
    EXPECT_EQ(common_getDateDiff(7, 7), "0" + commonText("APP_TIAN") + " 0" + commonText("APP_H") + "0" +
                                            commonText("APP_F") + "0" + commonText("APP_S"));
}

// An event list with flaws at each level: an event that is a number, a type that is a word, steps
// with a bad name or value, and an item that is a number. Three events are readable. Only step 3
// of event 5 has status 1, the claimable one; step 1 there has 2 and the step of event 10 has 0.
// Several tests below rely on this.
constexpr const char* LIST = R"({
    "5": {"begin": "2014-05-06 10:00:00", "end": "2014-05-08 10:00:00", "name": "five", "desc": "d", "type": 105,
          "content": {"3": {"desc": "third", "status": 1, "gold": "50", "items": [{"id": 400241, "count": 2, "quality": 1}]},
                      "1": {"desc": "first", "status": 2, "money": 10, "items": []},
                      "x": {"desc": "not a step"},
                      "2": "not an object"}},
    "10": {"name": "ten", "type": "oops", "content": {"1": {"status": 0, "items": [7, {"id": 3}]}}},
    "2": {"name": "two"},
    "bad": 17
})";

// A flaw costs only the smallest piece that holds it, an item, a step or a member, and the rest of
// the event stays usable. The list is then replaced twice, once by a shorter one and once by a
// broken one.
TEST_F(PaidEventsReplies, TheListIsReadLenientlyAndKeyedByText) {
    s2c_dispatch_all.deliver(Packet_s2c_ActivityInfos{.info = LIST});
    ASSERT_TRUE(g_kAllActivities.contains("5"));
    const ActivityEntry& five = g_kAllActivities.at("5");
    EXPECT_EQ(five.name, "five");
    EXPECT_EQ(five._type, 105);
    EXPECT_EQ(five._end, "2014-05-08 10:00:00");
    // Steps by number; a step that is no object, or whose name is no number, is left out, not the event.
    ASSERT_EQ(five.content.size(), 2u);
    EXPECT_EQ(five.content.at(3).gold, 50) << "a number may come as text";
    EXPECT_EQ(five.content.at(3).items.size(), 1u);
    EXPECT_EQ(five.content.at(1).money, 10);
    // Step 3 alone makes this true, since step 1 already stands at status 2.
    EXPECT_TRUE(five.hasClaimableStep());

    const ActivityEntry& ten = g_kAllActivities.at("10");
    EXPECT_EQ(ten._type, 0) << "a mistyped member reads as 0";
    EXPECT_EQ(ten.content.at(1).items.size(), 1u) << "an item that is no object is left out";
    EXPECT_FALSE(g_kAllActivities.contains("bad"));

    // The keys are texts, and as texts 10 would come before 2 and 5, so the order has to be made
    // from the numbers.
    std::vector<int> order;
    for (const auto& [id, entry] : tableEventsInOrder()) order.push_back(id);
    EXPECT_EQ(order, (std::vector{2, 5, 10})) << "by number, not as the texts sort";

    // A list without an event takes it away; one that cannot be read leaves the list as it was.
    s2c_dispatch_all.deliver(Packet_s2c_ActivityInfos{.info = R"({"2": {"name": "two"}})"});
    EXPECT_EQ(g_kAllActivities.size(), 1u);
    // The text stops after the colon. Had it been taken for an empty list, the size would have
    // dropped to 0.
    s2c_dispatch_all.deliver(Packet_s2c_ActivityInfos{.info = R"({"2": )"});
    EXPECT_EQ(g_kAllActivities.size(), 1u);
}

// The parser must see the joined text only once it is complete, so a cut inside a word, a number
// or an escape does no harm.
TEST_F(PaidEventsReplies, AChunkedListIsStoredOnlyWithItsLastChunkWhereverTheChunksCut) {
    // One byte per chunk cuts at every possible place. With 4096 the whole list fits into one
    // chunk, so the inner loop has nothing to do and that chunk is first and last at once.
    for (const std::size_t bytesPerChunk : {1, 7, 60, 4096}) {
        // Emptied for each size, otherwise the list stored by the previous round would pass for
        // this one's.
        g_kAllActivities = {};
        const std::vector<ProtocolPacket> chunks = packetsOf(Packet_s2c_ActivityInfos{.info = LIST}, bytesPerChunk);
        // Written as index + 1 < size because the size is unsigned: size - 1 would wrap to a huge
        // number for an empty vector.
        for (std::size_t index = 0; index + 1 < chunks.size(); ++index) {
            s2c_dispatch_all.dispatch(chunks[index]);
            EXPECT_TRUE(g_kAllActivities.empty()) << bytesPerChunk;
        }
        s2c_dispatch_all.dispatch(chunks.back());
        ASSERT_EQ(g_kAllActivities.size(), 3u) << bytesPerChunk;
        EXPECT_EQ(g_kAllActivities.at("5").content.at(3).gold, 50) << bytesPerChunk;
    }
}

// The short list stored first tells the outcomes apart: one event means that it was left alone,
// three mean that the chunked list replaced it.
TEST_F(PaidEventsReplies, AListWhoseChunksDoNotFollowOnLeavesTheListAsItWas) {
    s2c_dispatch_all.deliver(Packet_s2c_ActivityInfos{.info = R"({"2": {"name": "two"}})"});
    const std::vector<ProtocolPacket> chunks = packetsOf(Packet_s2c_ActivityInfos{.info = LIST}, 60);
    // At least four chunks, so that without the second there is still a first, a middle and a last
    // one.
    ASSERT_GE(chunks.size(), 4u);

    // A chunk lost on the way spoils the text.
    for (std::size_t index = 0; index < chunks.size(); ++index) {
        // The last chunk does arrive, so the text is judged; it is refused because a piece of 60
        // bytes is missing inside it.
        if (index != 1) s2c_dispatch_all.dispatch(chunks[index]);
    }
    EXPECT_EQ(g_kAllActivities.size(), 1u);

    // A first chunk begins the text anew, whatever came before it.
    s2c_dispatch_all.dispatch(chunks[0]);
    s2c_dispatch_all.dispatch(chunks[1]);
    for (const ProtocolPacket& chunk : chunks) s2c_dispatch_all.dispatch(chunk);
    EXPECT_EQ(g_kAllActivities.size(), 3u);
}

// The parser has to tell an empty list from an unreadable one, since the first clears the stored
// events and the second leaves them.
TEST(PaidEventsList, OnlyAJsonObjectIsAList) {
    struct Case {
        const char* text = nullptr;
        // No value means that the text is refused; 0 means a valid list without events.
        std::optional<std::size_t> events;
    };
    // Braces, commas and escaped quotes inside a string do not count as structure. Refused are
    // spare commas, text after the closing brace, brackets that do not match or are missing, an
    // array at the top, and an empty text.
    for (const Case& tried : {
             Case{" {} ", 0},
             Case{R"({"2": {}, "3": {"name": "x,}{"}})", 2},
             Case{R"({"2": {"name": "a \" }"}})", 1},
             Case{R"({"2": {}, })", std::nullopt},
             Case{R"({"2": {}, , "3": {}})", std::nullopt},
             Case{R"({"2": {}} {)", std::nullopt},
             Case{R"({"2": {]})", std::nullopt},
             Case{R"({"2": {}])", std::nullopt},
             Case{R"([{"2": {}}])", std::nullopt},
             Case{R"({"2": {})", std::nullopt},
             Case{"", std::nullopt},
         }) {
        const std::optional<ActivityList> list = parseActivityList(tried.text);
        EXPECT_EQ(list ? std::optional(list->size()) : std::nullopt, tried.events) << tried.text;
    }
}

// The dot follows update_rt while status_rt stays 1 both times, so the two flags are kept apart:
// events may be running with nothing to claim.
TEST_F(PaidEventsReplies, TheCheckMarksTheButtonOnlyWithSomethingToClaim) {
    s2c_dispatch_all.deliver(Packet_s2c_ActivityCheck{.status_rt = 1, .update_rt = 1});
    EXPECT_TRUE(isButtonMarked(BTN_ACTIVITY));
    s2c_dispatch_all.deliver(Packet_s2c_ActivityCheck{.status_rt = 1, .update_rt = 0});
    EXPECT_FALSE(isButtonMarked(BTN_ACTIVITY));
    EXPECT_TRUE(g_kActivity.hasEvents());
    // Neither a new event's notice nor an update check may make the game forget that there are
    // events.
    s2c_dispatch_all.deliver(Packet_s2c_ActivityNew{.leftEndTime = 3});
    s2c_dispatch_all.deliver(Packet_s2c_ActivityCheckUpdate{.result = 1});
    EXPECT_TRUE(g_kActivity.hasEvents());
}

// The answer holds nothing but a result, so the event and the step to change are taken from the
// waiting claim: event 5 and, as its key, step 3.
TEST_F(PaidEventsReplies, AClaimIsBookedByWhatWasAsked) {
    s2c_dispatch_all.deliver(Packet_s2c_ActivityInfos{.info = LIST});
    // Unasked, a result changes nothing.
    s2c_dispatch_all.deliver(Packet_s2c_ActivityGetReward{ActivityClaimResult::RET_ACTIVITY_OK});
    EXPECT_EQ(g_kAllActivities.at("5").content.at(3).status, 1);

    ASSERT_TRUE(g_eventClaim.begin({.eventId = 5, .key = 3}));
    s2c_dispatch_all.deliver(Packet_s2c_ActivityGetReward{ActivityClaimResult::RET_ACTIVITY_OVER});
    EXPECT_EQ(g_kAllActivities.at("5").content.at(3).status, 1);
    EXPECT_TRUE(tipped("common.label.getRewardFailed"));

    // The refusal used up the first claim but left the step at status 1, so the same step can be
    // asked for again.
    ASSERT_TRUE(g_eventClaim.begin({.eventId = 5, .key = 3}));
    s2c_dispatch_all.deliver(Packet_s2c_ActivityGetReward{ActivityClaimResult::RET_ACTIVITY_OK});
    EXPECT_EQ(g_kAllActivities.at("5").content.at(3).status, 2);
    EXPECT_TRUE(tipped("common.label.getSuccessed"));
    // With step 3 now at 2, no step of the list has status 1 any more, and the button loses its
    // dot.
    EXPECT_FALSE(isButtonMarked(BTN_ACTIVITY)) << "nothing else is claimable";
}

// Once the wait gave up over the window that still stands, a claim's answer is booked, but tells the player, who has
// gone on there, nothing.
TEST_F(PaidEventsReplies, AClaimAnsweredAfterTheWaitGaveUpTipsNothing) {
    s2c_dispatch_all.deliver(Packet_s2c_ActivityInfos{.info = LIST});
    // The node stays in the running scene throughout, so silence below is due to the wait that ran
    // out and not to a window that is gone.
    const Asker window(runningScene().add<Node>());
    ASSERT_TRUE(g_eventClaim.begin({.eventId = 5, .key = 3, .asker = window}, EVENTS_PATIENCE));
    // Giving up ends only the waiting; the claim stays on record, which is why the late answer
    // still moves the step from 1 to 2.
    advance(EVENTS_PATIENCE);
    s2c_dispatch_all.deliver(Packet_s2c_ActivityGetReward{ActivityClaimResult::RET_ACTIVITY_OK});
    EXPECT_EQ(g_kAllActivities.at("5").content.at(3).status, 2);
    // The same is tried with a refusal for each of the three status events. Code 3 is used because
    // it does raise a tip when it comes in time, so an empty list of tips means something.
    ASSERT_TRUE(g_eventClaim.begin({.eventId = DAY_CONSUMPTION_ACTIVITY, .key = 1, .asker = window}, EVENTS_PATIENCE));
    advance(EVENTS_PATIENCE);
    s2c_dispatch_all.deliver(Packet_s2c_Daily_Consume_Get_Gift{static_cast<DailyConsumeClaimResult>(3), 1});
    ASSERT_TRUE(g_eventClaim.begin({.eventId = CHANGE_ACTIVITY, .key = 1, .asker = window}, EVENTS_PATIENCE));
    advance(EVENTS_PATIENCE);
    s2c_dispatch_all.deliver(Packet_s2c_ExChangeActivity_Get_Gift{static_cast<ExchangeResult>(3), 1});
    ASSERT_TRUE(g_eventClaim.begin({.eventId = GRAND_TOTAL_ACTIVITY, .key = 1, .asker = window}, EVENTS_PATIENCE));
    advance(EVENTS_PATIENCE);
    s2c_dispatch_all.deliver(Packet_s2c_AccreCharege_Get_Gift{static_cast<AccumulatedClaimResult>(3), 1});
    EXPECT_FALSE(g_eventClaim.isWaiting()) << "each refusal took its own claim";
    EXPECT_THAT(tips, testing::IsEmpty());
}

// The accumulated recharge's refusal and the exchange's are their pages' own: one that comes after the window closed is
// dropped, where the daily consumption's still tells.
TEST_F(PaidEventsReplies, AnAccumulatedRefusalAfterTheWindowClosedTipsNothing) {
    auto& window = runningScene().add<Node>();
    // Three claims wait at once, which queue allows. Each reply is of another type and must take
    // the claim of its own event.
    g_eventClaim.queue({.eventId = GRAND_TOTAL_ACTIVITY, .key = 1, .asker = Asker(window)});
    g_eventClaim.queue({.eventId = CHANGE_ACTIVITY, .key = 1, .asker = Asker(window)});
    g_eventClaim.queue({.eventId = DAY_CONSUMPTION_ACTIVITY, .key = 1, .asker = Asker(window)});
    // The node goes first and then the window's state, so the askers no longer have anything on
    // the screen to answer to.
    window.removeFromParent();
    closeEventsWindow();
    s2c_dispatch_all.deliver(Packet_s2c_AccreCharege_Get_Gift{static_cast<AccumulatedClaimResult>(3), 1});
    s2c_dispatch_all.deliver(Packet_s2c_ExChangeActivity_Get_Gift{static_cast<ExchangeResult>(3), 1});
    EXPECT_THAT(tips, testing::IsEmpty());
    s2c_dispatch_all.deliver(Packet_s2c_Daily_Consume_Get_Gift{static_cast<DailyConsumeClaimResult>(3), 1});
    EXPECT_EQ(tips, std::vector<std::string>{commonText("SEARCH_REWARD_RESULT_3")});
    EXPECT_FALSE(g_eventClaim.isWaiting()) << "each refusal took its own claim";
}

// Event 5 goes and the unknown id 99 is ignored, so two of the three events remain. The packet's
// number is matched with the list's text key.
TEST_F(PaidEventsReplies, ADeletionTakesTheEventAway) {
    s2c_dispatch_all.deliver(Packet_s2c_ActivityInfos{.info = LIST});
    s2c_dispatch_all.deliver(Packet_s2c_ActivityDelete{5});
    s2c_dispatch_all.deliver(Packet_s2c_ActivityDelete{99});
    EXPECT_FALSE(g_kAllActivities.contains("5"));
    EXPECT_EQ(g_kAllActivities.size(), 2u);
}

// Each status event's refusal says what its code means: the codes that tell of an event that has ended run to 7 for
// the daily consumption, 8 for the accumulated recharge and 9 for the exchange, and a code past them says nothing.
TEST_F(PaidEventsReplies, EachStatusEventsRefusalTipsByItsOwnCodes) {
    const Asker window(runningScene().add<Node>());
    // Opens a claim and answers it with the packet type of its event. An ASSERT that fails in here
    // leaves only the lambda, not the test, so the comparison after it still runs.
    const auto refuse = [&window](int eventId, int code) {
        ASSERT_TRUE(g_eventClaim.begin({.eventId = eventId, .key = 1, .asker = window}));
        if (eventId == DAY_CONSUMPTION_ACTIVITY) {
            s2c_dispatch_all.deliver(Packet_s2c_Daily_Consume_Get_Gift{static_cast<DailyConsumeClaimResult>(code), 1});
        } else if (eventId == GRAND_TOTAL_ACTIVITY) {
            s2c_dispatch_all.deliver(Packet_s2c_AccreCharege_Get_Gift{static_cast<AccumulatedClaimResult>(code), 1});
        } else {
            s2c_dispatch_all.deliver(Packet_s2c_ExChangeActivity_Get_Gift{static_cast<ExchangeResult>(code), 1});
        }
    };
    // The last code that still means an ended event, the only thing in which the three events
    // differ.
    struct Case {
        int eventId, lastEnded;
    };
    for (const Case& event :
         {Case{DAY_CONSUMPTION_ACTIVITY, 7}, Case{GRAND_TOTAL_ACTIVITY, 8}, Case{CHANGE_ACTIVITY, 9}}) {
        // Runs to 10 so that the exchange, whose codes reach furthest with 9, is also tried with
        // one that says nothing.
        for (int code = 1; code <= 10; ++code) {
            SCOPED_TRACE(testing::Message() << "event " << event.eventId << ", code " << code);
            tips.clear();
            refuse(event.eventId, code);
            std::vector<std::string> expected;
            // Code 3 is tested first since it lies inside the range up to 5. For example, code 8
            // is silent for the daily consumption but tips LOGIN_5 for the other two events.
            if (code == 3) {
                expected = {commonText("SEARCH_REWARD_RESULT_3")};
            } else if (code <= 5) {
                expected = {commonText("SEARCH_REWARD_RESULT_1")};
            } else if (code <= event.lastEnded) {
                expected = {commonText("LOGIN_5")};
            }
            EXPECT_EQ(tips, expected);
        }
    }
}

/// The accumulated recharge event's content: a row of 500 gold that may be claimed three times.
constexpr const char* RECHARGE_CONTENT = R"({"start_time": "2014-05-06 10:00:00", "end_time": "2099-01-01 00:00:00",
    "content": {"content": [{"id": "1", "gold": 500, "number": "3", "items": [{"type_id": 0, "count": 5}]},
                            {"id": 2, "gold": 0, "number": 2, "items": []}]}})";

// A page is filled in two steps: asking opens the state query, the state's arrival opens the
// content query, and the content is then found by contentOf. An answer that does not fit the open
// query is dropped without closing it.
TEST_F(PaidEventsReplies, StateAndContentArriveOnlyForThePageThatAsked) {
    s2c_dispatch_all.deliver(Packet_s2c_All_Check_Status{{{17, 0, 1}}});
    EXPECT_FALSE(g_eventsWindow.allCheckStatusPack) << "a status list that nobody asked for is dropped";

    askStatusEvent(GRAND_TOTAL_ACTIVITY);
    ASSERT_TRUE(g_eventsWindow.stateQuery.peek());
    EXPECT_EQ(*g_eventsWindow.stateQuery.peek(), GRAND_TOTAL_ACTIVITY);
    // The recharge page is the one waiting, so this state is not kept, and the recharge's own
    // state is still accepted right after it.
    s2c_dispatch_all.deliver(Packet_s2c_Daily_Consume_Query_Consume{.consume_gold = 5});
    EXPECT_FALSE(g_eventsWindow.states.dailyConsumePack) << "another page's state";

    s2c_dispatch_all.deliver(Packet_s2c_AccreCharege_Query{.recharge_gold = 1000, .infos = {{1, 1, 0}}});
    ASSERT_TRUE(g_eventsWindow.states.accreCharegPeack);
    ASSERT_TRUE(g_eventsWindow.contentQuery.peek()) << "the content follows the state";
    EXPECT_EQ(*g_eventsWindow.contentQuery.peek(), GRAND_TOTAL_ACTIVITY);

    s2c_dispatch_all.deliver(Packet_s2c_AccreCharege_Content{RECHARGE_CONTENT});
    const EventContent* content = contentOf(GRAND_TOTAL_ACTIVITY);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->end_time, "2099-01-01 00:00:00");
    const std::vector<AccumulatedRow> rows = accumulatedRows(*content);
    // The second row has no gold and no items but is kept all the same; dropping it would shift
    // the rows after it.
    ASSERT_EQ(rows.size(), 2u);
    // The id and the number come as texts in this row and as numbers in the next, and both forms
    // are read.
    EXPECT_EQ(rows[0].id, 1);
    EXPECT_EQ(rows[0].number, 3);
    EXPECT_EQ(rows[0].items.size(), 1u);
}

// A claim raises the row's number, and the row stays open only while the recharge is more than
// number x gold. The event's own state follows its rows.
TEST_F(PaidEventsReplies, AnAccumulatedRowStaysClaimableWhileTheRechargeCoversIt) {
    // The stores are filled directly instead of through queries. The row starts with id 1, state 1
    // and number 0.
    g_eventsWindow.allCheckStatusPack = {{GRAND_TOTAL_ACTIVITY, 0, 1}};
    g_eventsWindow.states.accreCharegPeack = Packet_s2c_AccreCharege_Query{.recharge_gold = 1000, .infos = {{1, 1, 0}}};
    g_eventsWindow.accumulatedContent = g_eventsWindow.newActivityData =
        parseEventContent(GRAND_TOTAL_ACTIVITY, RECHARGE_CONTENT);
    const Asker window(runningScene().add<Node>());
    const auto claim = [&window](int result) {
        ASSERT_TRUE(g_eventClaim.begin({.eventId = GRAND_TOTAL_ACTIVITY, .key = 1, .asker = window}));
        s2c_dispatch_all.deliver(Packet_s2c_AccreCharege_Get_Gift{static_cast<AccumulatedClaimResult>(result), 1});
    };
    // A reference into the stored state, so each later check sees what the claim before it
    // changed.
    const AccumulatedGiftState& row = g_eventsWindow.states.accreCharegPeack->infos[0];

    claim(0);
    EXPECT_EQ(row.number, 1);
    EXPECT_EQ(row.state, 1) << "1000 is more than 1 x 500";
    EXPECT_EQ(statusEntryOf(GRAND_TOTAL_ACTIVITY)->state, 1);
    claim(0);
    EXPECT_EQ(row.number, 2);
    // The comparison is strict: 1000 against 2 x 500 closes the row although its content allows a
    // third claim.
    EXPECT_EQ(row.state, 0) << "1000 is not more than 2 x 500";
    EXPECT_EQ(statusEntryOf(GRAND_TOTAL_ACTIVITY)->state, 0);
    EXPECT_FALSE(checkIsHaveGetReward());

    tips.clear();
    claim(9);
    EXPECT_EQ(row.number, 2);
    EXPECT_TRUE(tips.empty()) << "result 9 says nothing";
    // Codes for this event end at 8, so 8 still tells that the event is over where 9 was silent.
    claim(8);
    EXPECT_TRUE(tipped("LOGIN_5"));
}

// A claim whose answer comes once the player has chosen another page, whose content has taken the accumulated
// recharge's place, is still judged by the accumulated recharge's own rows.
TEST_F(PaidEventsReplies, AnAccumulatedClaimAnsweredOnAnotherPageIsJudgedByItsOwnRows) {
    g_eventsWindow.allCheckStatusPack = {{GRAND_TOTAL_ACTIVITY, 0, 1}};
    askStatusEvent(GRAND_TOTAL_ACTIVITY);
    s2c_dispatch_all.deliver(Packet_s2c_AccreCharege_Query{.recharge_gold = 1000, .infos = {{1, 1, 0}}});
    s2c_dispatch_all.deliver(Packet_s2c_AccreCharege_Content{RECHARGE_CONTENT});
    // The claim is sent while the recharge page is shown, and its answer is held back until the
    // other page has loaded.
    ASSERT_TRUE(g_eventClaim.begin({.eventId = GRAND_TOTAL_ACTIVITY, .key = 1}));

    askStatusEvent(DAY_CONSUMPTION_ACTIVITY);
    s2c_dispatch_all.deliver(Packet_s2c_Daily_Consume_Query_Consume{.consume_gold = 5});
    s2c_dispatch_all.deliver(Packet_s2c_Daily_Consume_Content{R"({"content": {"content": []}})"});
    ASSERT_TRUE(contentOf(DAY_CONSUMPTION_ACTIVITY));
    // The rule needs the 500 gold of the row, which the current page's content no longer has. It
    // must come from the recharge content kept apart from it.
    s2c_dispatch_all.deliver(Packet_s2c_AccreCharege_Get_Gift{AccumulatedClaimResult::Claimed, 1});
    const AccumulatedGiftState& row = g_eventsWindow.states.accreCharegPeack->infos[0];
    EXPECT_EQ(row.number, 1);
    EXPECT_EQ(row.state, 1) << "1000 is more than 1 x 500, and two of its three claims are left";
    EXPECT_EQ(statusEntryOf(GRAND_TOTAL_ACTIVITY)->state, 1) << "the event keeps its glow";
}

// An exchange done once is done for good; the event keeps its glow and the events button its dot while another row
// may still be exchanged.
TEST_F(PaidEventsReplies, AnExchangeDoneLeavesTheGlowWhileAnotherRowMayBeExchanged) {
    g_eventsWindow.allCheckStatusPack = {{CHANGE_ACTIVITY, 0, 1}};
    // Both rows start at 1, open for exchange; 2 marks one that is done.
    g_eventsWindow.states.exchangeRehargePack = Packet_s2c_ExchangeActivity_Query_Reharge{.infos = {{1, 1}, {2, 1}}};
    const Asker window(runningScene().add<Node>());
    const auto exchange = [&window](int result, int giftId) {
        ASSERT_TRUE(g_eventClaim.begin({.eventId = CHANGE_ACTIVITY, .key = giftId, .asker = window}));
        s2c_dispatch_all.deliver(Packet_s2c_ExChangeActivity_Get_Gift{static_cast<ExchangeResult>(result), giftId});
    };
    const std::vector<GiftState>& rows = g_eventsWindow.states.exchangeRehargePack->infos;

    exchange(0, 1);
    EXPECT_EQ(rows[0].gift_state, 2);
    EXPECT_EQ(rows[1].gift_state, 1);
    EXPECT_EQ(statusEntryOf(CHANGE_ACTIVITY)->state, 1) << "the second row may still be exchanged";
    EXPECT_TRUE(isButtonMarked(BTN_ACTIVITY));

    // The refusal names row 2, the only row still open, so a handler that ignored the result would
    // show here.
    exchange(3, 2);
    EXPECT_EQ(rows[1].gift_state, 1) << "a refusal changes nothing";
    EXPECT_TRUE(tipped("SEARCH_REWARD_RESULT_3"));

    exchange(0, 2);
    EXPECT_EQ(rows[1].gift_state, 2);
    // With both rows at 2 nothing is open, so the event's state falls to 0 and takes the dot
    // along.
    EXPECT_EQ(statusEntryOf(CHANGE_ACTIVITY)->state, 0);
    EXPECT_FALSE(isButtonMarked(BTN_ACTIVITY));
}

// Closing the window drops the status list that the dot was worked out from. An answer that comes
// afterwards must not work it out again from nothing, or the dot would vanish while another event
// still has something to claim.
TEST_F(PaidEventsReplies, AClaimAnsweredAfterTheWindowClosedLeavesTheEventsButtonsDot) {
    g_eventsWindow.allCheckStatusPack = {{DAY_CONSUMPTION_ACTIVITY, 0, 1}, {GRAND_TOTAL_ACTIVITY, 0, 1}};
    // The row has been claimed twice already, so this claim is its third and last, and the
    // recharge event cannot be what keeps the dot.
    g_eventsWindow.states.accreCharegPeack = Packet_s2c_AccreCharege_Query{.recharge_gold = 1000, .infos = {{1, 1, 2}}};
    g_eventsWindow.accumulatedContent = g_eventsWindow.newActivityData =
        parseEventContent(GRAND_TOTAL_ACTIVITY, RECHARGE_CONTENT);
    // Sets the dot from the two entries with state 1, while the list is still there.
    updateEventsButton();
    ASSERT_TRUE(isButtonMarked(BTN_ACTIVITY));
    ASSERT_TRUE(g_eventClaim.begin({.eventId = GRAND_TOTAL_ACTIVITY, .key = 1}));

    closeEventsWindow();
    s2c_dispatch_all.deliver(Packet_s2c_AccreCharege_Get_Gift{AccumulatedClaimResult::Claimed, 1});
    EXPECT_TRUE(isButtonMarked(BTN_ACTIVITY)) << "the daily consumption still has a tier to claim";
    // The late answer has not brought the dropped list back either.
    EXPECT_FALSE(g_eventsWindow.allCheckStatusPack);
}

}  // namespace
}  // namespace ink::test
