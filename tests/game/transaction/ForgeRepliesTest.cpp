#include <functional>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_equipment.h"
#include "game/state/Composition.h"
#include "game/state/ItemStore.h"
#include "game/state/Refining.h"
#include "game/state/RoleStore.h"
#include "game/state/Strengthening.h"
#include "platform/base/Clock.h"
#include "tests/game/state/SentAgain.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using ForgeReplies = StateTest;

constexpr int SWORD = 402000;
constexpr std::int64_t FIRST = 11, SECOND = 12;

int levelOf(std::int64_t itemId) {
    return findOwnedItem(itemId)->lvl;
}

// A demotion, reroll, saving or composite sent again after the last one's time-out is answered after it: each answer
// books the item, the price or the materials of its own request, and an answer to none books nothing.
TEST_F(ForgeReplies, RequestsSentAgainAfterATimeOutBookEachAnswerByItsOwn) {
    std::vector<std::int64_t> saved;
    rerollSaved.connect(listener, [&](std::int64_t itemId) { saved.push_back(itemId); });
    const auto order = [](std::int64_t itemId, double money, double gold) {
        return RerollOrder{.kept = {.itemId = itemId}, .cost = {.money = money, .gold = gold}};
    };

    const SentAgain cases[] = {
        {"demotions", [](bool later) { return later ? demotionEquip(SECOND, 8) : demotionEquip(FIRST, 5); },
         [](bool later) {
             s2c_dispatch_all.deliver(Packet_S2C_DemotionEquipResult{.equip_id = later ? SECOND : FIRST, .money = 10});
         },
         [] {
             EXPECT_EQ(levelOf(FIRST), 5);
             EXPECT_EQ(levelOf(SECOND), 8);
             EXPECT_EQ(g_leadHero.money, 1'000 + 20);
         }},
        {"rerolls",
         [&](bool later) {
             return refineRequests.reroll.begin(later ? order(SECOND, 200, 20) : order(FIRST, 100, 10));
         },
         [](bool) { s2c_dispatch_all.deliver(Packet_S2C_ReplaceEquipAttrResult{EquipResult::RET_EQUIP_OK}); },
         [] {
             EXPECT_EQ(g_leadHero.money, 1'000 - 300);
             EXPECT_EQ(g_leadHero.golds, 1'000 - 30);
         }},
        {"savings", [](bool later) { return refineRequests.save.begin({.itemId = later ? SECOND : FIRST}); },
         [](bool) { s2c_dispatch_all.deliver(Packet_S2C_SaveEquipAttrResult{EquipResult::RET_EQUIP_OK}); },
         [&] {
             EXPECT_EQ(saved, (std::vector<std::int64_t>{FIRST, SECOND}));
         }},
        {"composites",
         [](bool later) {
             return later ? pendingComposite.begin({{SECOND}, 30}) : pendingComposite.begin({{FIRST}, 0});
         },
         [](bool) {
             s2c_dispatch_all.deliver(Packet_S2C_EquipCompositeResult{ItemResult::RESULT_OK, 99});
         },
         [] {
             EXPECT_EQ(findOwnedItem(FIRST), nullptr);
             EXPECT_EQ(findOwnedItem(SECOND), nullptr);
             EXPECT_EQ(g_leadHero.golds, 1'000 - 30);
         }},
    };
    for (const auto& sent : cases) {
        SCOPED_TRACE(sent.what);
        allEquipments = {{.id = FIRST, .model_id = SWORD, .count = 1, .lvl = 20},
                         {.id = SECOND, .model_id = SWORD, .count = 1, .lvl = 20}};
        g_leadHero.money = 1'000;
        g_leadHero.golds = 1'000;
        saved.clear();
        sendAgainAfterTheTimeOut(sent);
    }
}

// The answer to a demotion names the item that the server lowered, and that is the one booked, at the level asked for.
TEST_F(ForgeReplies, ADemotionLowersTheItemItsAnswerNames) {
    allEquipments = {{.id = FIRST, .model_id = SWORD, .count = 1, .lvl = 20},
                     {.id = SECOND, .model_id = SWORD, .count = 1, .lvl = 20}};
    g_leadHero.money = 1'000;
    ASSERT_TRUE(demotionEquip(FIRST, 5));
    s2c_dispatch_all.deliver(Packet_S2C_DemotionEquipResult{.equip_id = SECOND, .money = 10});
    EXPECT_EQ(levelOf(FIRST), 20);
    EXPECT_EQ(levelOf(SECOND), 5);
    EXPECT_EQ(g_leadHero.money, 1'010);
}

// The player changes the bench and it asks again before the first answer comes: each answer names the bench that it
// was asked for, so that the screen shows only the odds of the bench on it, and an answer to no query books nothing.
TEST_F(ForgeReplies, OddsNameTheBenchTheyWereAskedFor) {
    allEquipments = {{.id = FIRST, .model_id = SWORD, .count = 1}, {.id = SECOND, .model_id = SWORD, .count = 1}};
    const CompositeTarget recipe{.id = SWORD, .needItem = {{.id = SWORD}}};
    CompositeBench bench(1, recipe);
    ASSERT_TRUE(bench.put(FIRST));
    bench.queryOdds();
    const CompositeAsk first = bench.ask();
    ASSERT_TRUE(bench.put(SECOND));
    bench.queryOdds();

    int arrivals = 0;
    compositeOddsArrived.connect(listener, [&] { ++arrivals; });
    const auto answer = [](int prob) {
        s2c_dispatch_all.deliver(Packet_S2C_EquipCompositeProbResult{.quality_type = 3, .prob = prob});
    };
    answer(70);
    EXPECT_EQ(compositeOdds->asked, first);
    EXPECT_NE(compositeOdds->asked, bench.ask());
    answer(40);
    EXPECT_EQ(compositeOdds->asked, bench.ask());
    EXPECT_EQ(compositeOdds->prob, 40);
    answer(10);
    EXPECT_EQ(compositeOdds->prob, 40);
    EXPECT_EQ(arrivals, 2);
}

}  // namespace
}  // namespace ink::test
