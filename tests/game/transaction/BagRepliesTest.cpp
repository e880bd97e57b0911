#include <functional>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_item.h"
#include "game/state/BagStore.h"
#include "game/state/DailyTaskStore.h"
#include "game/state/HeartMethodStore.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/state/TaskBoards.h"
#include "game/tables/Texts.h"
#include "platform/base/Clock.h"
#include "tests/game/state/SentAgain.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

using BagReplies = StateTest;

constexpr int SWORD = 402000;
constexpr int SECOND_HERO = 100005, THIRD_HERO = 100006;
constexpr int TOWER_STONE = 400450;
constexpr std::int64_t FIRST = 11, SECOND = 12, FIRST_STONE = 31, SECOND_STONE = 32;

int wearerOf(std::int64_t itemId) {
    return findOwnedItem(itemId)->hero_id;
}

// A cell purchase, a wearing, a taking off, a swap or an item's use sent again after the last one's time-out is
// answered after it: each answer books what its own request sent, and an answer to none books nothing.
TEST_F(BagReplies, RequestsSentAgainAfterATimeOutBookEachAnswerByItsOwn) {
    const auto equipOk = EquipResult::RET_EQUIP_OK;
    const SentAgain cases[] = {
        {"cell purchases", [](bool later) { return bagRequests.purchase.begin({.costMoney = later ? 20.0 : 10.0}); },
         [](bool) { s2c_dispatch_all.deliver(Packet_S2C_BuyPosResult{ItemResult::RESULT_OK}); },
         [] {
             EXPECT_EQ(g_leadHero.bag_count, 42);
             EXPECT_EQ(g_leadHero.golds, 1'000 - 30);
         }},
        {"wearings",
         [](bool later) {
             return bagRequests.wearing.begin(
                 {{.hero_id = later ? SECOND_HERO : LEAD, .new_equip_id = later ? SECOND : FIRST}});
         },
         [=](bool) { s2c_dispatch_all.deliver(Packet_S2C_EquipHeroResult{equipOk}); },
         [] {
             EXPECT_EQ(wearerOf(FIRST), LEAD);
             EXPECT_EQ(wearerOf(SECOND), SECOND_HERO);
         }},
        {"takings off", [](bool later) { return bagRequests.takingOff.begin({{.equip_id = later ? SECOND : FIRST}}); },
         [=](bool) { s2c_dispatch_all.deliver(Packet_S2C_TakeOffHeroResult{equipOk}); },
         [] {
             EXPECT_EQ(wearerOf(FIRST), 0);
             EXPECT_EQ(wearerOf(SECOND), 0);
         }},
        // The heart methods go with a swap, as the equipment does.
        {"swaps",
         [](bool later) {
             return bagRequests.swap.begin({{.swaperID = LEAD, .swapedID = later ? THIRD_HERO : SECOND_HERO}});
         },
         [=](bool) { s2c_dispatch_all.deliver(Packet_s2c_SwapHeroItem{equipOk}); },
         [] {
             EXPECT_THAT(ownedHeartMethods,
                         ElementsAre(FieldsAre(1, 1, SECOND_HERO), FieldsAre(2, 1, THIRD_HERO), FieldsAre(3, 1, LEAD)));
         }},
        {"uses",
         [](bool later) {
             return bagRequests.beginUse(ItemType::TowerStone,
                                         {.itemId = later ? SECOND_STONE : FIRST_STONE, .modelId = TOWER_STONE});
         },
         [](bool) { s2c_dispatch_all.deliver(Packet_S2C_UseAddTowerAtkItemResult{ItemResult::RESULT_OK}); },
         [] {
             EXPECT_EQ(findOwnedItem(FIRST_STONE)->count, 2);
             EXPECT_EQ(findOwnedItem(SECOND_STONE)->count, 1);
         }},
    };
    for (const auto& sent : cases) {
        SCOPED_TRACE(sent.what);
        allHeros = {{.id = LEAD, .pos = 4, .recruited = true},
                    {.id = SECOND_HERO, .pos = 3, .recruited = true},
                    {.id = THIRD_HERO, .pos = 5, .recruited = true}};
        allEquipments = {{.id = FIRST, .model_id = SWORD, .count = 1, .hero_id = SECOND_HERO},
                         {.id = SECOND, .model_id = SWORD, .count = 1, .hero_id = LEAD},
                         {.id = FIRST_STONE, .model_id = TOWER_STONE, .count = 3},
                         {.id = SECOND_STONE, .model_id = TOWER_STONE, .count = 2}};
        ownedHeartMethods = {{1, 1, LEAD}, {2, 1, SECOND_HERO}, {3, 1, THIRD_HERO}};
        g_leadHero.bag_count = 40;
        g_leadHero.golds = 1'000;
        sendAgainAfterTheTimeOut(sent);
    }
}

// A refusal is told only to the request that waits for it; the same answer with nothing asked, as one that outlives
// a new login, tells nothing, and an unasked grant of daily tasks adds none.
TEST_F(BagReplies, ARefusalIsToldOnlyToTheRequestThatWaitsForIt) {
    const auto refused = ItemResult::RESULT_FAILED;
    const auto asksToUse = [](ItemType kind) {
        return [kind] { return bagRequests.beginUse(kind, {.itemId = FIRST_STONE, .modelId = TOWER_STONE}); };
    };
    struct Refusal {
        const char* what;
        std::function<bool()> ask;
        std::function<void()> answer;
        const char* tip;
    };
    const Refusal refusals[] = {
        {"cell purchase", [] { return bagRequests.purchase.begin({.costMoney = 10}); },
         [=] { s2c_dispatch_all.deliver(Packet_S2C_BuyPosResult{refused}); }, "B_22"},
        {"item use", asksToUse(ItemType::Consumable),
         [=] { s2c_dispatch_all.deliver(Packet_S2C_UseItemResult{.result = refused}); }, "B_17"},
        {"tower stone", asksToUse(ItemType::TowerStone),
         [=] { s2c_dispatch_all.deliver(Packet_S2C_UseAddTowerAtkItemResult{refused}); }, "tower.label.useItemFailed"},
        {"daily task item", asksToUse(ItemType::DailyTask),
         [=] { s2c_dispatch_all.deliver(Packet_S2C_UseDailyTaskItemResult{.result = refused}); }, "B_17"},
        {"pet egg", asksToUse(ItemType::PetEgg),
         [=] { s2c_dispatch_all.deliver(Packet_S2C_UsePetItemResult{refused}); }, "fail.use.petitem"},
        {"pet costume", asksToUse(ItemType::PetCostume),
         [=] { s2c_dispatch_all.deliver(Packet_S2C_UsePetSuitItemResult{refused}); }, "R_55"},
        {"costume", asksToUse(ItemType::Costume),
         [=] { s2c_dispatch_all.deliver(Packet_S2C_UseFashionItemResult{refused}); }, "USE_FASHION_ITEM_1"},
        {"god weapon", asksToUse(ItemType::GodWeapon),
         [=] { s2c_dispatch_all.deliver(Packet_S2C_UseGodWeaponItemResult{refused}); }, "B_17"},
    };
    for (const Refusal& refusal : refusals) {
        for (const bool asked : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", refusal.what, asked ? "asked" : "not asked"));
            raisedTips.clear();
            if (asked) {
                ASSERT_TRUE(refusal.ask());
            }
            refusal.answer();
            EXPECT_EQ(raisedTips, asked ? std::vector{commonText(refusal.tip)} : std::vector<std::string>{});
        }
    }

    dailyTaskData.left = 2;
    // The tracker and the task panel show the tasks left, and follow the boards' changes.
    int redraws = 0;
    taskBoardsChanged.connect(listener, [&redraws] { ++redraws; });
    s2c_dispatch_all.deliver(Packet_S2C_UseDailyTaskItemResult{.result = ItemResult::RESULT_OK, .left_count = 5});
    EXPECT_EQ(dailyTaskData.left, 2);
    EXPECT_EQ(redraws, 0);
    ASSERT_TRUE(asksToUse(ItemType::DailyTask)());
    s2c_dispatch_all.deliver(Packet_S2C_UseDailyTaskItemResult{.result = ItemResult::RESULT_OK, .left_count = 5});
    EXPECT_EQ(dailyTaskData.left, 5);
    EXPECT_EQ(redraws, 1) << "the tracker shows the new count of tasks left";
}

// The guide's step for an experience item is done by an item that the player used: an answer to no use completes none.
TEST_F(BagReplies, OnlyAnItemUsedCompletesTheGuidesExperienceStep) {
    constexpr int EXP_STEP = 604, EXP_PILL = 400231;
    constexpr std::int64_t PILL_ID = 41;
    allEquipments = {{.id = PILL_ID, .model_id = EXP_PILL, .count = 2}};
    g_leadHero.guid_step = EXP_STEP;
    s2c_dispatch_all.deliver(Packet_S2C_UseItemResult{.result = ItemResult::RESULT_OK, .exp = 50});
    EXPECT_EQ(g_leadHero.guid_step, EXP_STEP);

    ASSERT_TRUE(bagRequests.beginUse(ItemType::Consumable, {.itemId = PILL_ID, .modelId = EXP_PILL, .heroId = LEAD}));
    s2c_dispatch_all.deliver(Packet_S2C_UseItemResult{.result = ItemResult::RESULT_OK, .exp = 50});
    EXPECT_EQ(findOwnedItem(PILL_ID)->count, 1);
    EXPECT_NE(g_leadHero.guid_step, EXP_STEP);
}

// A sale sent again once the first one's wait gave up is answered after the first: the first answer takes the request,
// and the second, which finds none waiting, still sells its own item, as its answer names it.
TEST_F(BagReplies, ASaleSentAgainAfterATimeOutSellsBothItems) {
    allEquipments = {{.id = FIRST, .model_id = 400241, .count = 2}, {.id = SECOND, .model_id = 400241, .count = 2}};
    ASSERT_TRUE(bagRequests.sale.begin({{.equip_id = FIRST, .count = 1}}));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(bagRequests.sale.begin({{.equip_id = SECOND, .count = 1}}));
    for (const std::int64_t sold : {FIRST, SECOND}) {
        s2c_dispatch_all.deliver(
            Packet_S2C_SellEquipResult{.equip_id = sold, .count = 1, .result = ItemResult::RESULT_OK, .money = 50});
    }
    EXPECT_EQ(findOwnedItem(FIRST)->count, 1);
    EXPECT_EQ(findOwnedItem(SECOND)->count, 1);
}

// A sale tells each gain with its amount; in Vietnamese the unit follows the number in small letters, as it does in
// every other sentence.
TEST_F(BagReplies, ASaleTellsEachGainAfterItsAmountInVietnamese) {
    const std::pair<Edition, const char*> editions[]{
        {Edition::Chinese, "卖出成功，获得银两50 修为10 阅历7"},
        {Edition::Vietnamese, "Đã bán, nhận được 50 bạc 10 tu vi 7 lịch duyệt"}};
    for (const auto& [language, told] : editions) {
        loadTexts(language, {appPackageFolder()});
        // A pill, whose row pays no foundry score.
        allEquipments = {{.id = FIRST, .model_id = 400241, .count = 1}};
        tips.clear();
        ASSERT_TRUE(bagRequests.sale.begin({{.equip_id = FIRST, .count = 1}}));
        s2c_dispatch_all.deliver(Packet_S2C_SellEquipResult{
            .equip_id = FIRST, .count = 1, .result = ItemResult::RESULT_OK, .money = 50, .xiuwei = 10, .ant = 7});
        EXPECT_THAT(tips, testing::Contains(told));
    }
    loadTexts(Edition::Chinese, {appPackageFolder()});
}

}  // namespace
}  // namespace ink::test
