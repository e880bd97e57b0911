/*
 * Drives requests and their server answers through the game's real stores, and checks what each
 * answer books and which tips it raises, depending on when it arrives. The first test runs a table
 * of rows: each books a request on behalf of a bare node standing in for a screen, moves a
 * hand-driven clock past the reply timeout or not, then delivers a packet through the shared
 * dispatcher. The tips told while the player still waits become the yardstick for that row's later
 * cases, so the order of the cases matters. The second test covers pills and fruits, whose gain is
 * signalled to the hero page rather than read from the tips. Both work on global stores, so
 * starting values are set again before each case.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_boss.h"
#include "game/protocol/protocol_s2c_citytask.h"
#include "game/protocol/protocol_s2c_citywar.h"
#include "game/protocol/protocol_s2c_dailytask.h"
#include "game/protocol/protocol_s2c_driftwar.h"
#include "game/protocol/protocol_s2c_friends.h"
#include "game/protocol/protocol_s2c_fund.h"
#include "game/protocol/protocol_s2c_item.h"
#include "game/protocol/protocol_s2c_item_notices.h"
#include "game/protocol/protocol_s2c_login.h"
#include "game/protocol/protocol_s2c_openscene.h"
#include "game/protocol/protocol_s2c_reward.h"
#include "game/protocol/protocol_s2c_reward_boxes.h"
#include "game/protocol/protocol_s2c_subtask.h"
#include "game/protocol/protocol_s2c_task.h"
#include "game/protocol/protocol_s2c_treasure.h"
#include "game/protocol/protocol_s2c_wrestwar.h"
#include "game/state/BagStore.h"
#include "game/state/BossStore.h"
#include "game/state/CityTaskStore.h"
#include "game/state/DailyTaskStore.h"
#include "game/state/DriftStore.h"
#include "game/state/FashionStore.h"
#include "game/state/FriendStore.h"
#include "game/state/FundStore.h"
#include "game/state/GangWarStore.h"
#include "game/state/HeroProperty.h"
#include "game/state/ItemStore.h"
#include "game/state/LoginState.h"
#include "game/state/OpenMapStore.h"
#include "game/state/RewardBoxes.h"
#include "game/state/RewardPackStore.h"
#include "game/state/RoleStore.h"
#include "game/state/SubTaskStore.h"
#include "game/state/Task.h"
#include "game/state/WarRewards.h"
#include "game/tables/xml_combatPet.h"
#include "game/tables/xml_innerforce.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Clock.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using LateAnswerTips = StateTest;

// The id of the owned stack, not of its model. The first test puts this one stack in the bag, and
// the uses name it whatever their item kind.
constexpr std::int64_t PILL = 11;
// Goes into the request as the model while the stack in the bag keeps model 400241, so the costume
// row depends on the model the request names.
constexpr int NEW_COSTUME_ITEM = 402120;
constexpr int FLOOR_BOSS = 5001;

/// Books a use of the pill's stack as an item of that kind and model, for the screen that asks.
std::function<bool(Asker)> asksToUse(ItemType kind, int modelId = 400241) {
    // Kind and model are captured by value because the function is kept in the table and called
    // long after this one has returned.
    return [kind, modelId](Asker asker) {
        return bagRequests.beginUse(kind, {.itemId = PILL, .modelId = modelId, .asker = std::move(asker)});
    };
}

// The stack starts each case at two, so one left means exactly one use was booked: two would mean
// none. Starting at two also leaves a stack to find afterwards, which the dereference needs.
bool usedUp() {
    return findOwnedItem(PILL)->count == 1;
}

/// A request answered while the player waits, once he gave up waiting (on the screen that asked, or after closing it),
/// or with nothing asked.
enum class When { Waited, Stayed, Closed, Unasked };

// One row of the table. Rows are filled by position and may stop early, and the defaults are the
// quietest outcome: tips only while the player waits, and nothing booked unasked. A row ending in
// {}, true, false, true therefore has no booking check, is told once closed, is not booked
// unasked, and is told when the screen stayed.
struct LateAnswer {
    const char* what;
    /// Books the request, for the screen that asks.
    std::function<bool(Asker)> ask;
    // Delivers the packet. The checks follow at once with no clock step between, so the handler
    // has to finish its work within this call.
    std::function<void()> answer;
    /// Whether the answer changed what it answers; nothing for a refusal, which changes nothing.
    std::function<bool()> booked = {};
    /// Whether its tips are told once the screen that asked has closed.
    bool toldOnceClosed = false;
    /// Whether an answer that nothing waits for is booked all the same, as one that names all it books is.
    bool bookedUnasked = false;
    /// Whether it is told over the screen that asked and stayed: a use that no busy indicator holds has no wait to
    /// give up.
    bool toldWhenStayed = false;
};

// An answer that comes once the player gave up waiting is booked, with no tip over the screen that asked where he
// stayed; a screen closed since is told where its answers are told after it; nothing asked, nothing changes or tips.
TEST_F(LateAnswerTips, AnAnswerAfterTheWaitGaveUpTipsNothingOverTheScreenThatAsked) {
    const LateAnswer answers[] = {
        {"a sale",
         [](Asker asker) {
             return bagRequests.sale.begin({{.equip_id = PILL, .count = 1}, asker});
         },
         [] {
             // The answer names both the item and the count, so it can be booked without a
             // request: the last flag expects the stack to go from 2 to 1 even in the unasked
             // case.
             s2c_dispatch_all.deliver(Packet_S2C_SellEquipResult{
                 .equip_id = PILL, .count = 1, .result = ItemResult::RESULT_OK, .money = 50});
         },
         [] { return findOwnedItem(PILL)->count == 1; }, true, true},
        {"a claim refused",
         [](Asker asker) {
             return bagRequests.pickUp.begin({PILL, asker});
         },
         [] { s2c_dispatch_all.deliver(Packet_S2C_PickUpEquipResult{.res = ItemResult::RESULT_FAILED}); },
         {},
         true},
        {"a ladder attempt refused",
         [](Asker asker) { return bossRequests.purchase.begin(asker); },
         [] { s2c_dispatch_all.deliver(Packet_S2C_BossAddAttackCost{BossBuyResult::NotEnoughGold}); },
         {},
         true},
        {"a ladder attempt refused at the most",
         [](Asker asker) { return bossRequests.purchase.begin(asker); },
         [] { s2c_dispatch_all.deliver(Packet_S2C_BossAddAttackCost{static_cast<BossBuyResult>(3)}); },
         {},
         true},
        {"a city task refused",
         [](Asker asker) {
             return cityTaskAcceptance.begin({0, asker});
         },
         [] { s2c_dispatch_all.deliver(Packet_S2C_CityTask_Accept{CityTaskResult::RET_CITYTASK_NO_MORE_ACCEPT_TASK}); },
         {},
         true},
        {"a city war application",
         [](Asker asker) { return cityWarApplications.begin(asker); },
         [] {
             // Although this application succeeds, the row gives no booking check, so only its
             // tips are compared.
             s2c_dispatch_all.deliver(Packet_S2C_CityWarApplyResult{2, CityWarApplyResult::Applied});
         },
         {},
         true},
        {"a city war application refused",
         [](Asker asker) { return cityWarApplications.begin(asker); },
         [] {
             s2c_dispatch_all.deliver(Packet_S2C_CityWarApplyResult{2, CityWarApplyResult::GangLevelTooLow});
         },
         {},
         true},
        {"a daily task taken", [](Asker asker) { return dailyTaskAcceptances.begin(asker); },
         [] { s2c_dispatch_all.deliver(Packet_s2c_DailyTask_Accept{DailyResult::RET_DAILY_OK}); },
         [] { return dailyTaskData.complete == 0; }, true},
        {"a daily task given up", [](Asker asker) { return dailyTaskGiveUps.begin(asker); },
         [] { s2c_dispatch_all.deliver(Packet_s2c_DailyTask_Cancel{DailyResult::RET_DAILY_OK}); },
         [] { return dailyTaskData.status == DailyStatus::Offered; }, true},
        // A purchase holds the player in no wait: its answer is told whenever it comes.
        {"a daily task purchase refused",
         [](Asker asker) {
             // Queueing gives no result to test, so the function returns true itself to satisfy
             // the assertion that the request was booked.
             dailyTaskPurchases.queue(asker);
             return true;
         },
         [] { s2c_dispatch_all.deliver(Packet_s2c_DailyTask_BuyTimes{DailyResult::RET_DAILY_ERR_NO_GOLD}); },
         {},
         true,
         false,
         true},
        {"a drift income bought", [](Asker asker) { return driftRequests.buyingIncome.begin(asker); },
         [] {
             // The 900 is the balance after the purchase, not an amount to add: gold starts at
             // 1000 and must read 900. Left unasked, it must still read 1000.
             s2c_dispatch_all.deliver(Packet_S2C_DriftWarBuyIncomeResult{DriftIncomeResult::Bought, 900});
         },
         [] { return g_leadHero.golds == 900; }, true},
        {"a drift income refused",
         [](Asker asker) { return driftRequests.buyingIncome.begin(asker); },
         [] { s2c_dispatch_all.deliver(Packet_S2C_DriftWarBuyIncomeResult{DriftIncomeResult::TooLittleGold}); },
         {},
         true},
        {"a friend refused",
         [](Asker asker) {
             // Queued like the daily task purchase, yet the last flag keeps its default: once the
             // timeout has passed, this refusal is silent over a screen that stayed and told only
             // if the screen closed.
             relationRequests.queue(asker);
             return true;
         },
         [] { s2c_dispatch_all.deliver(Packet_S2C_Friends_Add_Friend{FriendResult::NoSuchUser}); },
         {},
         true},
        {"a friend deleted",
         [](Asker asker) { return relationDeletions.begin(asker); },
         [] {
             s2c_dispatch_all.deliver(Packet_S2C_Friends_Del_Friend{FriendResult::RET_OK, Relation::Friend, 2});
         },
         {},
         true},
        {"a drift boost", [](Asker asker) { return driftRequests.boosting.begin(asker); },
         [] {
             s2c_dispatch_all.deliver(Packet_S2C_DriftWarBuyGrowResult{DriftResult::Done, 900});
         },
         [] { return g_leadHero.golds == 900; }, true},
        {"a drift boost refused", [](Asker asker) { return driftRequests.boosting.begin(asker); },
         [] {
             // The row ends here with all flags false, so the refusal is expected to be told only
             // while the player waits, and not even after the screen has closed.
             s2c_dispatch_all.deliver(Packet_S2C_DriftWarBuyGrowResult{DriftResult::Refused, 0});
         }},
        {"a drift assassin call refused", [](Asker asker) { return driftRequests.callingAssassin.begin(asker); },
         [] { s2c_dispatch_all.deliver(Packet_S2C_DriftWarCallAssassinResult{DriftResult::Refused}); }},
        {"a daily task roll refused",
         [](Asker asker) { return dailyTaskRolls.begin(asker); },
         [] { s2c_dispatch_all.deliver(Packet_s2c_DailyTask_Create{.result = DailyResult::RET_DAILY_ERR_NO_GOLD}); },
         {},
         true},
        {"a fort application",
         [](Asker asker) { return wrestWarApplications.begin(asker); },
         [] { s2c_dispatch_all.deliver(Packet_S2C_WrestWarApplyResult{0}); },
         {},
         true},
        {"a fort application refused",
         [](Asker asker) { return wrestWarApplications.begin(asker); },
         [] { s2c_dispatch_all.deliver(Packet_S2C_WrestWarApplyResult{3}); },
         {},
         true},
        {"a role's name refused", [](Asker) { return roleCreations.begin("林风"); },
         [] { s2c_dispatch_all.deliver(Packet_S2C_CreateRoleResult{.result = CreateRoleResult::NameRefused}); }},
        // A fund's refusal books nothing, and is the fund screen's own to tell: quiet once that screen has closed.
        {"a fund refused", [](Asker asker) { return fundRequests.buying.begin(asker); },
         [] { s2c_dispatch_all.deliver(Packet_s2c_Fund_Buy{static_cast<FundResult>(1)}); }},
        {"a fund's claim refused", [](Asker asker) { return fundRequests.claiming.begin(asker); },
         [] { s2c_dispatch_all.deliver(Packet_s2c_Fund_GetReward{static_cast<FundResult>(1)}); }},
        // A city war's reward is told once the popup that claimed it has closed.
        {"a city war reward", [](Asker asker) { return cityWarRewardClaims.begin(asker); },
         [] {
             // Money here is the new total. The hero starts with 100 and must end with exactly
             // 5000, where adding would give 5100. The item's money row works the other way: 500
             // is added to 100 and gives 600.
             s2c_dispatch_all.deliver(Packet_S2C_CityWarRevRewardResult{WarClaimResult::Claimed, 5'000, 30});
         },
         [] { return g_leadHero.money == 5'000 && g_leadHero.prestige == 30; }, true},
        // A fort's or a treasure war's reward is told once the popup that claimed it has closed.
        {"a fort reward", [](Asker asker) { return wrestWarRewardClaims.begin(asker); },
         [] {
             s2c_dispatch_all.deliver(Packet_S2C_WrestWarRevRewardResult{WarClaimResult::Claimed, 5'000, 30});
         },
         [] { return g_leadHero.money == 5'000 && g_leadHero.prestige == 30; }, true},
        {"a treasure war reward", [](Asker asker) { return treasureWarRewardClaims.begin(asker); },
         [] {
             // Again a total that replaces the starting 100. This answer carries no prestige, so
             // only money is checked.
             s2c_dispatch_all.deliver(Packet_S2C_TreasureWarRevRewardResult{WarClaimResult::Claimed, 5'000});
         },
         [] { return g_leadHero.money == 5'000; }, true},
        // The bag's uses that the busy indicator holds are told once the bag has closed, the others whenever they
        // come; the tower's stone only while the bag or the tower waits.
        {"an item's money", asksToUse(ItemType::Consumable),
         [] { s2c_dispatch_all.deliver(Packet_S2C_UseItemResult{.result = ItemResult::RESULT_OK, .money = 500}); },
         [] { return g_leadHero.money == 600 && usedUp(); }, true, false, true},
        {"an item refused",
         asksToUse(ItemType::Consumable),
         [] { s2c_dispatch_all.deliver(Packet_S2C_UseItemResult{.result = ItemResult::RESULT_FAILED}); },
         {},
         true,
         false,
         true},
        {"a tower stone", asksToUse(ItemType::TowerStone, 400450),
         [] { s2c_dispatch_all.deliver(Packet_S2C_UseAddTowerAtkItemResult{ItemResult::RESULT_OK}); }, usedUp},
        {"a tower stone refused", asksToUse(ItemType::TowerStone, 400450),
         [] { s2c_dispatch_all.deliver(Packet_S2C_UseAddTowerAtkItemResult{ItemResult::RESULT_FAILED}); }},
        {"a daily task item", asksToUse(ItemType::DailyTask),
         [] {
             // The count left is set to 0 before each case, so reading 4 shows that this answer
             // was booked.
             s2c_dispatch_all.deliver(
                 Packet_S2C_UseDailyTaskItemResult{.result = ItemResult::RESULT_OK, .left_count = 4});
         },
         [] { return dailyTaskData.left == 4; }, true, false, true},
        {"a daily task item refused",
         asksToUse(ItemType::DailyTask),
         [] { s2c_dispatch_all.deliver(Packet_S2C_UseDailyTaskItemResult{.result = ItemResult::RESULT_FAILED}); },
         {},
         true,
         false,
         true},
        {"a pet egg", asksToUse(ItemType::PetEgg),
         [] { s2c_dispatch_all.deliver(Packet_S2C_UsePetItemResult{ItemResult::RESULT_OK}); },
         [] { return g_leadHero.pet_id == COMBAT_PET_ID && usedUp(); }, true, false, true},
        {"a pet costume refused",
         asksToUse(ItemType::PetCostume),
         [] { s2c_dispatch_all.deliver(Packet_S2C_UsePetSuitItemResult{ItemResult::RESULT_FAILED}); },
         {},
         true},
        {"a costume", asksToUse(ItemType::Costume, NEW_COSTUME_ITEM),
         [] { s2c_dispatch_all.deliver(Packet_S2C_UseFashionItemResult{ItemResult::RESULT_OK}); },
         [] { return !g_fashionInfo.empty(); }, true},
        {"a god weapon",
         asksToUse(ItemType::GodWeapon),
         [] { s2c_dispatch_all.deliver(Packet_S2C_UseGodWeaponItemResult{ItemResult::RESULT_OK}); },
         {},
         true,
         false,
         true},
        {"a drift ticket", asksToUse(ItemType::DriftTicket),
         [] {
             // The two counts differ on purpose of the check: the remaining income must go from 0
             // to 2, which is the added times and not the use count of 1.
             s2c_dispatch_all.deliver(
                 Packet_S2C_DriftWarUseTicket{.result = ItemResult::RESULT_OK, .use_count = 1, .add_times = 2});
         },
         [] { return g_leadHero.drift_rest_income == 2; }, true, false, true},
        // A side task's gains are told once the reward popup that claimed it has closed.
        {"a side task handed in",
         [](Asker asker) {
             // The hand-in is queued under the same task index that the answer below carries.
             subTaskHandIns.queue({5001, asker});
             return true;
         },
         [] {
             // The money is a gain, so 100 becomes 200. The answer names its own task, and the row
             // expects it to be booked even when nothing was asked.
             s2c_dispatch_all.deliver(
                 Packet_S2C_SubTask_Submit_Result{.result = SubTaskResult::Ok, .task_index = 5001, .money = 100});
         },
         [] { return g_leadHero.money == 200; }, true, true},
        // Rewards whose gains are told one by one: told once the popup or the floor that claimed has closed.
        {"a quest's reward",
         [](Asker asker) {
             // The position is read when the request is made, not when the table is built, so the
             // claim is for the task current at that moment.
             return pendingTaskReward.begin({currentTask.position(), asker});
         },
         [] { s2c_dispatch_all.deliver(Packet_S2C_GetRewardResult{.money = 100}); },
         [] { return g_leadHero.money == 200; }, true},
        {"an online reward", [](Asker asker) { return onlineRewardClaims.begin(asker); },
         [] { s2c_dispatch_all.deliver(Packet_S2C_GetOnlineRewardResult{.money = 100}); },
         [] { return g_leadHero.money == 200; }, true},
        {"a paid reward box refused",
         [](Asker asker) {
             return requestPaidBox({77, 1}, std::move(asker));
         },
         [] { s2c_dispatch_all.deliver(Packet_S2C_ForceApplyRewardResult{ForceApplyResult::Refused}); },
         {},
         true},
        {"an open floor's chest",
         [](Asker asker) {
             // The owner is dereferenced, so the screen must still be open when this runs. It is,
             // since a case adds its screen just before asking and closes it only afterwards. The
             // wait uses the same timeout that the clock is later moved past.
             return chestClaimsAsked.begin({FLOOR_BOSS, WaitingAsker(*asker.open<Owner>(), REPLY_TIMEOUT), asker});
         },
         [] {
             // The boss id matches the one asked for. Even so, an answer naming it is not booked
             // unasked: money goes from 100 to 200 only where a claim was made.
             s2c_dispatch_all.deliver(Packet_S2C_MapOpenSceneRecRewardResult{
                 .result = BossRewardResult::Received, .boss_id = FLOOR_BOSS, .money = 100});
         },
         [] { return g_leadHero.money == 200; }, true},
    };
    // From here until the release, time moves only when the test advances it, so whether a wait
    // has run out does not depend on how fast the test runs.
    Clock::drive(1000);
    for (const LateAnswer& late : answers) {
        // Declared outside the inner loop so that the tips of the waited case last through the
        // other three.
        std::vector<std::string> toldWhileWaited;
        // Waited has to come first, because it fills the tips that the stayed and closed cases are
        // compared with.
        for (const When when : {When::Waited, When::Stayed, When::Closed, When::Unasked}) {
            // The case number follows the order of the enum, so "a sale, case 2" is the sale
            // answered after its screen closed.
            SCOPED_TRACE(fmt::format("{}, case {}", late.what, static_cast<int>(when)));
            // Everything a row checks is set back for each case. Otherwise an earlier case would
            // leave its result behind: after a booked sale the stack would already hold one, and
            // the unasked case could not tell that nothing was booked.
            allEquipments = {{.id = PILL, .model_id = 400241, .count = 2}};
            g_leadHero.golds = 1'000;
            // A starting sum other than zero is what separates an answer that replaces the money
            // from one that adds to it.
            g_leadHero.money = 100;
            g_leadHero.prestige = 0;
            g_leadHero.pet_id = 0;
            g_leadHero.drift_rest_income = 0;
            g_fashionInfo.clear();
            dailyTaskData.left = 0;
            // The status and the completed count start at values that the daily task rows reject,
            // so giving up has to turn Accepted into Offered and taking has to turn 3 into 0.
            dailyTaskData.status = DailyStatus::Accepted;
            dailyTaskData.complete = 3;
            auto& screen = runningScene().add<Node>();
            if (when != When::Unasked) {
                // A request that fails to start ends the test here, since the expectations below
                // would then describe an answer to nothing.
                ASSERT_TRUE(late.ask(Asker(screen)));
            }
            // One past the timeout, so the wait has certainly run out. The clock is not set back
            // between cases; each wait is measured from its own request.
            if (when != When::Waited) Clock::advance(REPLY_TIMEOUT + 1);
            // Closing comes after the wait has run out, so this case is a player who gave up first
            // and then left. The screen must not be used again after this.
            if (when == When::Closed) screen.removeFromParent();
            // Cleared just before the answer, so that anything told while asking or when the wait
            // ran out is not counted as the answer's.
            tips.clear();
            late.answer();

            // Rows without a check hold an empty function, and calling one would throw.
            if (late.booked) {
                // Giving up or closing does not undo a booking: it is expected in the first three
                // cases, and in the unasked one only if the row says so. A daily task taken, for
                // example, must leave the completed count at 3 when unasked.
                EXPECT_EQ(late.booked(), when != When::Unasked || late.bookedUnasked);
            }
            if (when == When::Waited) {
                toldWhileWaited = tips;
                // Without this, a row that told nothing at all would pass, as the later cases
                // would compare empty with empty.
                EXPECT_FALSE(toldWhileWaited.empty()) << "told while the player waits";
            } else if ((when == When::Closed && late.toldOnceClosed) || (when == When::Stayed && late.toldWhenStayed)) {
                // The full list is compared, so a late answer must tell the same tips in the same
                // order as a timely one.
                EXPECT_EQ(tips, toldWhileWaited);
            } else {
                // Reached by the unasked case of each row, and by the stayed and closed cases
                // whose flag is not set.
                EXPECT_THAT(tips, testing::IsEmpty());
            }
            // The closed case has already removed its screen. The others do it here, so that no
            // screen stays in the scene for the next case.
            if (when != When::Closed) screen.removeFromParent();
        }
    }
    Clock::release();
}

// The hero page tells of a pill's or a fruit's gain while the player waits there; once he gave up waiting, the use is
// booked and the page that stayed hears of no gain.
TEST_F(LateAnswerTips, APillAnsweredAfterTheWaitGaveUpRaisesNoGainOverTheHeroPage) {
    struct Pill {
        const char* what;
        ItemType kind;
        int modelId;
        // A reference into the lead hero, so seeding it changes the hero's own list and reading it
        // shows what the answer booked.
        std::vector<ItemUseLimit>& limits;
        std::function<void()> answer;
    };
    // The models come from the first entry of each game table, so both tables must be loaded and
    // not empty. The answers carry only a result, so which limit to lower has to come from the
    // booked request.
    const Pill pills[] = {
        {"a marrow pill", ItemType::MarrowPill, g_innerforce->wash.begin()->first, g_leadHero.xisui,
         [] { s2c_dispatch_all.deliver(Packet_S2C_UseXisuidanItemResult{ItemResult::RESULT_OK}); }},
        {"a pet fruit", ItemType::PetFruit, g_combatPet->fruit.begin()->first, g_leadHero.Zhuguo,
         [] { s2c_dispatch_all.deliver(Packet_S2C_UseZhuguoItemResult{ItemResult::RESULT_OK}); }},
    };
    Clock::drive(1000);
    for (const Pill& pill : pills) {
        for (const bool late : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", pill.what, late ? "late" : "waited for"));
            // Set again on each pass, so both the timely and the late answer start from 5 and must
            // end at 4.
            pill.limits = {{pill.modelId, 5}};
            auto& page = runningScene().add<Node>();
            std::vector<bool> toldOnPage;
            // Records whether the asker still counts as waiting on this page, not merely that the
            // signal came. The listener writes to this pass's own vector.
            leadHeroAttrsRaised.connect(
                page, [&](const AttrMap&, const Asker& asker) { toldOnPage.push_back(asker.stillOn(page)); });
            // Unlike the uses in the first test, this one names a hero, the one whose limits are
            // checked below.
            ASSERT_TRUE(bagRequests.beginUse(
                pill.kind, {.itemId = PILL, .modelId = pill.modelId, .heroId = LEAD, .asker = Asker(page)}));
            if (late) Clock::advance(REPLY_TIMEOUT + 1);
            pill.answer();
            EXPECT_EQ(pill.limits.front().count_limit, 4) << "booked";
            // One entry is expected on both passes: the gain is signalled exactly once, with true
            // while the player waits and false once he gave up. A missing or repeated signal fails
            // as well.
            EXPECT_EQ(toldOnPage, std::vector{!late});
            // The listener was connected with this page and refers to locals of this pass, so the
            // page goes before they do.
            page.removeFromParent();
        }
    }
    Clock::release();
}

}  // namespace
}  // namespace ink::test
