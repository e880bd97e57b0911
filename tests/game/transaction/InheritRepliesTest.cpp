#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_inherit.h"
#include "game/state/HeroStore.h"
#include "game/state/Inheritance.h"
#include "game/state/RoleStore.h"
#include "platform/base/Clock.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using InheritReplies = StateTest;

constexpr int GIVER = 100005, RECEIVER = 100006, LATER_GIVER = 100007, LATER_RECEIVER = 100008;

bool took(int heroId) {
    return (findOwnedHero(heroId)->inherit_state & OwnedHero::TOOK_INHERITANCE) != 0;
}

// An order sent again after the last one's time-out is answered after it: each answer marks the heroes of its own
// order and takes its own price, and an answer to none books nothing.
TEST_F(InheritReplies, AnOrderSentAgainAfterATimeOutBooksEachAnswerByItsOwn) {
    for (const int id : {GIVER, RECEIVER, LATER_GIVER, LATER_RECEIVER})
        allHeros.push_back({.id = id, .recruited = true});
    g_leadHero.golds = 1'000;
    requestInheritance({GIVER, RECEIVER, false});
    EXPECT_TRUE(inheritance.order.isWaiting());
    Clock::advance(REPLY_TIMEOUT + 1);
    requestInheritance({LATER_GIVER, LATER_RECEIVER, true});
    s2c_dispatch_all.deliver(Packet_s2c_InheritStart{InheritResult::Done, 0});
    EXPECT_TRUE(took(RECEIVER));
    EXPECT_FALSE(took(LATER_RECEIVER));
    EXPECT_EQ(g_leadHero.golds, 1'000);
    s2c_dispatch_all.deliver(Packet_s2c_InheritStart{InheritResult::Done, 1});
    EXPECT_TRUE(took(LATER_RECEIVER));
    EXPECT_EQ(g_leadHero.golds, 1'000 - inheritGoldPrice());
    s2c_dispatch_all.deliver(Packet_s2c_InheritStart{InheritResult::Done, 1});
    EXPECT_EQ(g_leadHero.golds, 1'000 - inheritGoldPrice()) << "an answer to no order takes nothing";
}

}  // namespace
}  // namespace ink::test
