/*
 * Delivers instance packets through the dispatcher and compares the shared records right after
 * each one: the story hang-up's gains and time left, the lead hero's gold and money, and the set
 * of cleared instances. Start and acceleration results change these only when a request was made
 * before them, so the order of requests and deliveries matters in each test.
 */
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_instance.h"
#include "game/state/InstanceStore.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_copy.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using InstanceReplies = StateTest;

// The gains of a hang-up are booked as its notices come, whether or not its screen is open.
TEST_F(InstanceReplies, AHangUpsGainsFollowItsNotices) {
    g_leadHero.golds = 100;
    s2c_dispatch_all.deliver(
        Packet_S2C_HangUpLoginNtf{.state = {.instance_id = 3, .rest_time = 40, .money = 7, .exp = 9}});
    EXPECT_EQ(storyHangUp.money, 7);
    EXPECT_EQ(storyHangUp.restTime, 40);

    s2c_dispatch_all.deliver(Packet_S2C_HangUpResult{HangUpStart::Started});
    EXPECT_EQ(storyHangUp.money, 7) << "a start that nobody asked for books nothing";
    Owner screen;
    // Two requests, so that the refusal and the success below each have one to answer.
    for (int start = 0; start < 2; ++start) requestHangUp(screen, 3, 1);
    s2c_dispatch_all.deliver(Packet_S2C_HangUpResult{HangUpStart::AlreadyRunning});
    EXPECT_EQ(storyHangUp.money, 7) << "a refused start leaves the gains";
    s2c_dispatch_all.deliver(Packet_S2C_HangUpResult{HangUpStart::Started});
    EXPECT_EQ(storyHangUp.money, 0);
    EXPECT_EQ(storyHangUp.exp, 0);

    s2c_dispatch_all.deliver(Packet_S2C_HangUpNtf{.rest_time = 10, .money = 20, .exp = 30});
    EXPECT_EQ(storyHangUp.money, 20) << "a run tells the totals so far";
    EXPECT_EQ(storyHangUp.restTime, 10);

    // The numbers after the result are gold spent, money and experience: once asked for, gold goes
    // from 100 to 94, money from 20 to 25 and experience from 30 to 34.
    s2c_dispatch_all.deliver(Packet_S2C_HangUpAccResult{HangUpAcceleration::RESULT_OK, 6, 5, 4, 0});
    EXPECT_EQ(storyHangUp.money, 20) << "an acceleration that nobody asked for books nothing";
    EXPECT_EQ(g_leadHero.golds, 100);
    for (int asked = 0; asked < 2; ++asked) accelerateHangUp(screen, 2);
    s2c_dispatch_all.deliver(Packet_S2C_HangUpAccResult{HangUpAcceleration::Refused, 6, 5, 4, 0});
    EXPECT_EQ(storyHangUp.money, 20);
    EXPECT_EQ(g_leadHero.golds, 100);
    s2c_dispatch_all.deliver(Packet_S2C_HangUpAccResult{HangUpAcceleration::RESULT_OK, 6, 5, 4, 0});
    EXPECT_EQ(storyHangUp.money, 25) << "the acceleration adds the gains of the runs it finished";
    EXPECT_EQ(storyHangUp.exp, 34);
    EXPECT_EQ(g_leadHero.golds, 94);
}

// Runs reported before a hang-up of this login are old, as the role's record holds their gains; those of the hang-up
// asked for are the role's.
TEST_F(InstanceReplies, OnlyTheRunsOfAHangUpAskedForAreCredited) {
    // Taken from the loaded table, which must hold at least one story instance.
    const int instance = g_copyConfig->story.begin()->first;
    g_leadHero.money = 100;
    const Packet_S2C_HangUpDataNtf page{.reward = {{.money = 5, .exp = 3}}};
    s2c_dispatch_all.deliver(page);
    EXPECT_EQ(g_leadHero.money, 100);
    Owner screen;
    // The request alone makes the next page count, with no start result in between: the same page
    // leaves money at 100 before it and brings 105 after.
    requestHangUp(screen, instance, 2);
    EXPECT_EQ(hungUpInstance, instance);
    s2c_dispatch_all.deliver(page);
    EXPECT_EQ(g_leadHero.money, 105);
}

// A page at offset 0 replaces the set, and one at a later offset adds to it; here 3 is the number
// of ids already sent.
TEST_F(InstanceReplies, ClearedInstancesGrowPageByPageAndAFirstPageStartsAnew) {
    using Page = Packet_S2C_GetCompletedInstanceResult;
    s2c_dispatch_all.deliver(Page{.header = {.is_end = 0, .offset = 0}, .list = {11, 12, 13}});
    s2c_dispatch_all.deliver(Page{.header = {.is_end = 1, .offset = 3}, .list = {14, 15}});
    EXPECT_EQ(completedInstance, (std::set<int>{11, 12, 13, 14, 15}));

    updateCompleteInstance(99);
    s2c_dispatch_all.deliver(Page{.header = {.is_end = 1, .offset = 0}, .list = {12}});
    EXPECT_EQ(completedInstance, std::set<int>{12});
    // An empty first page is a valid answer too: it clears the set instead of leaving 12 in it.
    s2c_dispatch_all.deliver(Page{.header = {.is_end = 1, .offset = 0}});
    EXPECT_TRUE(completedInstance.empty());
}

}  // namespace
}  // namespace ink::test
