/*
 * Delivers server replies straight into s2c_dispatch_all and checks what the heart-method, title
 * and costume stores hold afterwards. A test fills the stores, sends a request through a store
 * function, delivers the answer and reads the result; an answer with no request behind it must
 * change nothing. Several replies carry little more than a result, so the stores must remember
 * what was asked, and requests are paired with answers in the order they were sent. Time passes
 * only through the test clock, which lets a request outlive its time-out and still be answered.
 * The two layout tests need no stores and check bytes alone.
 */
#include <functional>
#include <memory>

#include "game/formulas/heartMethods.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_fashion.h"
#include "game/protocol/protocol_c2s_title.h"
#include "game/protocol/protocol_c2s_xinfa.h"
#include "game/protocol/protocol_s2c_fashion.h"
#include "game/protocol/protocol_s2c_item.h"
#include "game/protocol/protocol_s2c_start.h"
#include "game/protocol/protocol_s2c_title.h"
#include "game/state/BagStore.h"
#include "game/state/FashionStore.h"
#include "game/state/HeartMethodStore.h"
#include "game/state/TitleStore.h"
#include "game/tables/xml_fashion.h"
#include "platform/base/Clock.h"
#include "tests/game/protocol/Bytes.h"
#include "tests/game/state/SentAgain.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

using CultivationReplies = StateTest;

constexpr int STRONGMAN = 100005;
constexpr auto DONE = HeartMethodResult::Done;
constexpr auto FAILED = HeartMethodResult::Failed;

TEST(CultivationLayouts, HoldTheirBytes) {
    // Numbers go out with the lowest byte first: 100005 is 0x000186a5, hence a5 86 01 00.
    EXPECT_EQ(hexOf(Packet_c2s_XinFa_Equip{7, STRONGMAN}), hex("07000000 a5860100"));
    // The number of levels to practise takes a single byte, unlike the 32-bit method id before it.
    EXPECT_EQ(hexOf(Packet_c2s_XinFa_Update{7, 10}), hex("07000000 0a"));
    // The level is 32 bits in the list and 16 in the practise reply.
    EXPECT_EQ(hexOf(Packet_s2c_XinFa_Info{{{1, 55, 3}}}), hex("01000000 01000000 37000000 03000000"));
    EXPECT_EQ(hexOf(Packet_s2c_XinFa_Update{DONE, 7, 55}), hex("01 07000000 3700"));
    EXPECT_EQ(hexOf(Packet_s2c_XinFa_Upgrade{DONE, 1, 3, 90}), hex("01 01000000 03000000 5a000000"));
    EXPECT_EQ(hexOf(Packet_c2s_XinFa_Convert{7}), hex("07000000"));
    EXPECT_EQ(hexOf(Packet_s2c_XinFa_Convert{DONE, 7, 40}), hex("01 07000000 28000000"));
    // Both numbers of a title are 16 bits wide, so the whole choice fits in four bytes.
    EXPECT_EQ(hexOf(Packet_c2s_Title_Wearon{{2, 3}}), hex("0200 0300"));
    EXPECT_EQ(hexOf(Packet_C2S_Fashion_Takeoff{2}), "02");
    // A costume's number is a signed byte.
    EXPECT_EQ(decode<Packet_C2S_Fashion_Wear>(ProtocolPacket(C2S_FASHION_WEAR, "\xff")).fashion_id, -1);
}

TEST(CultivationLayouts, TheListOfHeartMethodsIsCutAtFifty) {
    // A count above fifty, with every row that it counts or with the first fifty alone.
    for (const int sent : {51, 50}) {
        // The packet is built record by record so that its count can disagree with its rows: the
        // second pass announces 51 and carries 50.
        ProtocolPacket packet(S2C_XINFA_INFO);
        writeRecord(packet, std::int32_t{51});
        for (int row = 1; row <= sent; ++row) writeRecord(packet, OwnedHeartMethod{row, 1, 0});
        const auto methods = decode<Packet_s2c_XinFa_Info>(packet).methods;
        // An assertion, because back() on an empty list below would be undefined.
        ASSERT_EQ(methods.size(), MAX_XINFA_COUNT) << sent;
        EXPECT_EQ(methods.back().id, 50) << sent;
    }
}

TEST_F(CultivationReplies, AnEquipIsBookedForTheHeroThatWasAskedForAlsoAfterTheTimeOut) {
    // A row is the method's id, its level and the hero who wears it, with 0 for nobody.
    ownedHeartMethods = {{1, 10, LEAD}, {2, 5, 0}, {4, 1, STRONGMAN}};
    s2c_dispatch_all.deliver(Packet_s2c_XinFa_Equip{DONE, 2, LEAD});
    EXPECT_EQ(ownedHeartMethods[1].hero_id, 0) << "nobody asked";

    ASSERT_TRUE(equipHeartMethod(2, LEAD));
    EXPECT_FALSE(equipHeartMethod(4, LEAD)) << "one at a time";
    Clock::advance(REPLY_TIMEOUT + 1);
    // The answer names STRONGMAN on purpose. The hero booked is LEAD, from the request, which is
    // still remembered although its wait has run out.
    s2c_dispatch_all.deliver(Packet_s2c_XinFa_Equip{DONE, 2, STRONGMAN});
    // A hero wears one method at a time, so giving method 2 to LEAD also takes method 1 off him;
    // STRONGMAN keeps method 4.
    EXPECT_THAT(ownedHeartMethods, ElementsAre(FieldsAre(1, 10, 0), FieldsAre(2, 5, LEAD), FieldsAre(4, 1, STRONGMAN)));

    ASSERT_TRUE(unequipHeartMethod(4));
    // A refusal leaves the wearer in place but still ends the request, or the second take-off
    // below would be turned away.
    s2c_dispatch_all.deliver(Packet_s2c_XinFa_Unequip{FAILED, 4});
    EXPECT_EQ(ownedHeartMethods[2].hero_id, STRONGMAN);
    ASSERT_TRUE(unequipHeartMethod(4));
    s2c_dispatch_all.deliver(Packet_s2c_XinFa_Unequip{DONE, 4});
    EXPECT_EQ(ownedHeartMethods[2].hero_id, 0);
}

TEST_F(CultivationReplies, PractiseRemovalAndAdvancementMoveTheCultivationPoints) {
    const HeartMethodConfig& first = g_xinfa->at(1);
    ownedHeartMethods = {{1, 48, LEAD}, {2, 20, 0}};
    g_leadHero.xiuwei = 100'000;

    ASSERT_TRUE(practiseHeartMethod(1, 10));
    // The refusal carries the level hoped for, 48 + 10 = 58, which must not be booked.
    s2c_dispatch_all.deliver(Packet_s2c_XinFa_Update{FAILED, 1, 58});
    EXPECT_EQ(ownedHeartMethods[0].lvl, 48);
    ASSERT_TRUE(practiseHeartMethod(1, 10));
    s2c_dispatch_all.deliver(Packet_s2c_XinFa_Update{DONE, 1, 58});
    EXPECT_EQ(ownedHeartMethods[0].lvl, 58);
    // The reply holds no price, so the cost is worked out from the level before and the level
    // after. Overwriting the old level first would lose the starting point of that sum.
    EXPECT_EQ(g_leadHero.xiuwei, 100'000 - heartMethodCost(first, 48, 58));

    const int before = g_leadHero.xiuwei;
    ASSERT_TRUE(removeHeartMethod(2));
    // A removed method stays in the list and falls back to level 1, while the 700 points in the
    // reply are added to the role's.
    s2c_dispatch_all.deliver(Packet_s2c_XinFa_Remove{DONE, 2, 700});
    EXPECT_EQ(ownedHeartMethods[1].lvl, 1);
    EXPECT_EQ(g_leadHero.xiuwei, before + 700);

    // The successor is worn by nobody: the lead hero wears nothing afterwards.
    ASSERT_TRUE(advanceHeartMethod(1));
    // The reply names the old method, its successor and the points given back. Row 1 goes, and
    // method 3 joins at the end at level 1 with no wearer.
    s2c_dispatch_all.deliver(Packet_s2c_XinFa_Upgrade{DONE, 1, 3, 50});
    EXPECT_THAT(ownedHeartMethods, ElementsAre(FieldsAre(2, 1, 0), FieldsAre(3, 1, 0)));
    EXPECT_EQ(findWornHeartMethod(LEAD), nullptr);
    // Both refunds count: 700 from the removal and 50 from the advancement.
    EXPECT_EQ(g_leadHero.xiuwei, before + 750);
    EXPECT_EQ(redrawn.back(), RoleValue::Xiuwei);
}

TEST_F(CultivationReplies, ATitleReplyGoesToTheTitleOfItsRequest) {
    g_titleInfo = {{1, 1, TitleWear::Owned}, {2, 2, TitleWear::Owned}, {1, 3, TitleWear::Unusable}};
    int changes = 0;
    titlesChanged.connect(listener, [&] { ++changes; });

    ASSERT_TRUE(wearTitle({2, 2}));
    EXPECT_FALSE(wearTitle({1, 1}));
    Clock::advance(TITLE_TIMEOUT + 1);
    // The reply is a bare result, so only the remembered request can tell that title {2, 2} is
    // meant.
    s2c_dispatch_all.deliver(Packet_s2c_Title_Wearon{TitleResult::Done});
    EXPECT_EQ(getTitleinfo(2, 2)->state, TitleWear::Worn);
    EXPECT_EQ(getTitleinfo(1, 1)->state, TitleWear::Owned);
    s2c_dispatch_all.deliver(Packet_s2c_Title_Wearon{TitleResult::Done});
    EXPECT_EQ(getTitleinfo(1, 1)->state, TitleWear::Owned) << "nobody asked";

    // VIP levels 9 and 10 lie on either side of the point where the tip for a reached limit
    // changes. The level stays at 10 after the loop, which is why the checks below look for the
    // second tip.
    for (const auto& [vip, tip] : {std::pair{9, "INNERFORCE_ERROR_5"}, std::pair{10, "TITLE_MAX_USE_COUNT_TIP"}}) {
        g_leadHero.vip_level = vip;
        ASSERT_TRUE(wearTitle({1, 1}));
        s2c_dispatch_all.deliver(Packet_s2c_Title_Wearon{TitleResult::AtLimit});
        EXPECT_TRUE(tipped(tip)) << vip;
        EXPECT_EQ(getTitleinfo(1, 1)->state, TitleWear::Owned);
    }
    // Asked from a tab that is no longer open: the refusal tips over nothing the player went on to.
    ASSERT_TRUE(wearTitle({1, 1}, Asker(listener)));
    s2c_dispatch_all.deliver(Packet_s2c_Title_Wearon{TitleResult::AtLimit});
    // The loop has already shown this same tip, so the check relies on tipped() not finding again
    // a tip that an earlier check has found.
    EXPECT_FALSE(tipped("TITLE_MAX_USE_COUNT_TIP"));
    // Answered once the wait gave up, after that tab had closed: told.
    ASSERT_TRUE(wearTitle({1, 1}, Asker(listener)));
    Clock::advance(TITLE_TIMEOUT + 1);
    s2c_dispatch_all.deliver(Packet_s2c_Title_Wearon{TitleResult::AtLimit});
    EXPECT_TRUE(tipped("TITLE_MAX_USE_COUNT_TIP"));

    ASSERT_TRUE(takeOffTitle({2, 2}));
    s2c_dispatch_all.deliver(Packet_s2c_Title_Takeoff{TitleResult::Done});
    EXPECT_EQ(getTitleinfo(2, 2)->state, TitleWear::Owned);
    // One change for the title put on and one for the title taken off; refusals and unasked
    // answers announce none.
    EXPECT_EQ(changes, 2);
    // This notice is the server's own and needs no request. It also brings in a title that the
    // list did not hold, {3, 1}, which is then the only one worn.
    s2c_dispatch_all.deliver(Packet_S2C_TitlesChanged{{{3, 1, TitleWear::Worn}}});
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(wornTitles().size(), 1U);
}

// A heart-method or title request sent again after the last one's time-out is answered after it: each answer books the
// method or the title that its own request named, and an answer to none books nothing.
TEST_F(CultivationReplies, RequestsSentAgainAfterATimeOutBookEachAnswerByItsOwn) {
    // Each row gives a name, the sender, the answer and the final check. The flag is false for the
    // first request and its answer, and true for the one sent after the time-out.
    const SentAgain cases[] = {
        {"equips", [](bool later) { return later ? equipHeartMethod(4, STRONGMAN) : equipHeartMethod(2, LEAD); },
         [](bool) {
             // The zeros name no method and no hero, so both bookings can come only from the
             // requests.
             s2c_dispatch_all.deliver(Packet_s2c_XinFa_Equip{DONE, 0, 0});
         },
         [] {
             EXPECT_THAT(ownedHeartMethods,
                         ElementsAre(FieldsAre(1, 48, 0), FieldsAre(2, 20, LEAD), FieldsAre(4, 1, STRONGMAN)));
         }},
        {"take-offs", [](bool later) { return unequipHeartMethod(later ? 4 : 1); },
         [](bool later) {
             s2c_dispatch_all.deliver(Packet_s2c_XinFa_Unequip{DONE, later ? 4 : 1});
         },
         [] {
             EXPECT_THAT(ownedHeartMethods, ElementsAre(FieldsAre(1, 48, 0), FieldsAre(2, 20, 0), FieldsAre(4, 1, 0)));
         }},
        {"practises", [](bool later) { return practiseHeartMethod(later ? 2 : 1, 10); },
         [](bool later) {
             // The cast is needed because braces refuse to narrow an int that is not a constant to
             // the reply's 16-bit level.
             s2c_dispatch_all.deliver(Packet_s2c_XinFa_Update{DONE, later ? 2 : 1, std::int16_t(later ? 30 : 58)});
         },
         [] {
             EXPECT_EQ(ownedHeartMethods[0].lvl, 58);
             EXPECT_EQ(ownedHeartMethods[1].lvl, 30);
             // Each answer is charged for its own method: levels 48 to 58 of the first and 20 to
             // 30 of the second.
             EXPECT_EQ(g_leadHero.xiuwei, 100'000 - practiseCost(1, 48, 58) - practiseCost(2, 20, 30));
         }},
        {"removals", [](bool later) { return removeHeartMethod(later ? 2 : 1); },
         [](bool later) {
             s2c_dispatch_all.deliver(Packet_s2c_XinFa_Remove{DONE, later ? 2 : 1, 700});
         },
         [] {
             EXPECT_EQ(ownedHeartMethods[0].lvl, 1);
             EXPECT_EQ(ownedHeartMethods[1].lvl, 1);
             EXPECT_EQ(g_leadHero.xiuwei, 100'000 + 1400);
         }},
        {"advances", [](bool later) { return advanceHeartMethod(later ? 2 : 1); },
         [](bool later) {
             s2c_dispatch_all.deliver(Packet_s2c_XinFa_Upgrade{DONE, later ? 2 : 1, later ? 4 : 3, 50});
         },
         [] {
             // The first answer removes row 1 and appends 3, giving 2, 4, 3. The second turns 2
             // into 4, which is owned already: row 2 goes and the existing row 4 keeps its level
             // and wearer.
             EXPECT_THAT(ownedHeartMethods, ElementsAre(FieldsAre(4, 1, STRONGMAN), FieldsAre(3, 1, 0)));
             EXPECT_EQ(g_leadHero.xiuwei, 100'000 + 100);
         }},
        {"advances after a refused one", [](bool later) { return advanceHeartMethod(later ? 2 : 1); },
         [](bool later) {
             // The refused answer also carries a successor and 50 points; neither may be booked,
             // and the request it uses up must not be the second one.
             s2c_dispatch_all.deliver(
                 Packet_s2c_XinFa_Upgrade{later ? DONE : FAILED, later ? 2 : 1, later ? 4 : 3, 50});
         },
         [] {
             EXPECT_THAT(ownedHeartMethods, ElementsAre(FieldsAre(1, 48, LEAD), FieldsAre(4, 1, STRONGMAN)));
             EXPECT_EQ(g_leadHero.xiuwei, 100'000 + 50);
         }},
        {"titles worn",
         [](bool later) {
             return wearTitle(later ? TitleChoice{1, 1} : TitleChoice{2, 2});
         },
         [](bool) { s2c_dispatch_all.deliver(Packet_s2c_Title_Wearon{TitleResult::Done}); },
         [] { EXPECT_EQ(wornTitles().size(), 4U); }},
        {"titles taken off",
         [](bool later) {
             return takeOffTitle(later ? TitleChoice{1, 3} : TitleChoice{2, 4});
         },
         [](bool) { s2c_dispatch_all.deliver(Packet_s2c_Title_Takeoff{TitleResult::Done}); },
         [] { EXPECT_TRUE(wornTitles().empty()); }},
    };
    for (const auto& sent : cases) {
        SCOPED_TRACE(sent.what);
        // The rows change the same stores, so all of them are set back before each row; otherwise
        // one row's results would spoil the next.
        ownedHeartMethods = {{1, 48, LEAD}, {2, 20, 0}, {4, 1, STRONGMAN}};
        g_leadHero.xiuwei = 100'000;
        g_titleInfo = {
            {1, 1, TitleWear::Owned}, {2, 2, TitleWear::Owned}, {1, 3, TitleWear::Worn}, {2, 4, TitleWear::Worn}};
        sendAgainAfterTheTimeOut(sent, TITLE_TIMEOUT);
    }
}

TEST_F(CultivationReplies, CostumeRepliesAnswerTheirRequestsInOrder) {
    g_fashionInfo = {{1, FashionWear::Worn, 100}, {2, FashionWear::Owned, 100}, {3, FashionWear::NotOwned, 0}};
    // Costumes may have two requests waiting at once, unlike heart methods and titles. The first
    // answer belongs to costume 2 and the second to costume 1.
    wearFashion(2, Asker(listener));
    wearFashion(1);
    s2c_dispatch_all.deliver(Packet_S2C_FashionWearResult{FashionResult::Done});
    EXPECT_EQ(wornFashion()->fashion_id, 2);
    EXPECT_TRUE(tipped("FASHION_0"));
    EXPECT_EQ(fashionState(1), FashionWear::Owned);
    // Putting on costume 2 turns the worn one back to Owned, but must not do so to a costume the
    // player never had.
    EXPECT_EQ(fashionState(3), FashionWear::NotOwned);
    // The refusal uses up the request for costume 1, so the Done after it finds nothing waiting.
    s2c_dispatch_all.deliver(Packet_S2C_FashionWearResult{FashionResult::Failed});
    EXPECT_EQ(wornFashion()->fashion_id, 2);
    s2c_dispatch_all.deliver(Packet_S2C_FashionWearResult{FashionResult::Done});
    EXPECT_EQ(wornFashion()->fashion_id, 2) << "nobody asked";

    takeOffFashion(2);
    s2c_dispatch_all.deliver(Packet_S2C_FashionTakeoffResult{FashionResult::Done});
    EXPECT_EQ(wornFashion(), nullptr);

    // Worn after the popup that asked has closed: on, and told nowhere.
    auto popup = std::make_unique<Owner>();
    wearFashion(1, Asker(*popup));
    popup.reset();
    s2c_dispatch_all.deliver(Packet_S2C_FashionWearResult{FashionResult::Done});
    EXPECT_EQ(wornFashion()->fashion_id, 1);
    EXPECT_FALSE(tipped("FASHION_0"));

    storeFashions({{1, FashionWear::Owned, 90}});
    Clock::advance(100);
    // 100 seconds have passed against a stored time of 90, and the time left stops at 0 instead of
    // going to -10.
    EXPECT_EQ(fashionTimeLeft(g_fashionInfo[0]), 0);
}

// A costume's item starts that costume's time again, or brings it; the others stay as they are, and one that is
// worn stays on.
TEST_F(CultivationReplies, ACostumeItemRenewsOrBringsItsCostumeAlone) {
    constexpr int WORN_COSTUME_ITEM = 401007, NEW_COSTUME_ITEM = 402120;
    // The last number is the clock time from which the costume's time runs; 5 is an old one that a
    // renewal must replace.
    g_fashionInfo = {{1, FashionWear::Worn, 100, 5}, {2, FashionWear::Owned, 50, 5}};
    int changes = 0;
    fashionsChanged.connect(listener, [&changes] { ++changes; });
    for (const int modelId : {WORN_COSTUME_ITEM, NEW_COSTUME_ITEM}) {
        ASSERT_TRUE(bagRequests.beginUse(ItemType::Costume, {.itemId = 9, .modelId = modelId}));
        // The reply does not say which item was used, so the costume is found through the model id
        // kept by beginUse.
        s2c_dispatch_all.deliver(Packet_S2C_UseFashionItemResult{ItemResult::RESULT_OK});
        EXPECT_TRUE(tipped(commonText("FASHION_4", g_items.at(modelId).itemName)));
    }
    const std::int64_t now = Clock::seconds();
    // Costume 1 is renewed and still worn, costume 2 keeps both its old numbers, and costume 3
    // arrives owned but not put on.
    EXPECT_THAT(g_fashionInfo, ElementsAre(FieldsAre(1, FashionWear::Worn, g_fashion.at(1).time, now),
                                           FieldsAre(2, FashionWear::Owned, 50, 5),
                                           FieldsAre(3, FashionWear::Owned, g_fashion.at(3).time, now)));
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace ink::test
