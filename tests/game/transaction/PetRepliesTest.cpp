#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_fish.h"
#include "game/state/ChatBus.h"
#include "game/state/ItemStore.h"
#include "game/state/OfflineActivities.h"
#include "game/state/PetAttributes.h"
#include "game/state/PetStore.h"
#include "game/tables/xml_combatPet.h"
#include "tests/game/state/SentAgain.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using PetReplies = StateTest;
using testing::HasSubstr;

constexpr int CARP = 403500, LOACH = 403502, PLAIN_BAIT = 400417, FINE_BAIT = 400418, RARE_BAIT = 400419;
constexpr int PET = COMBAT_PET_ID;

void havePet(PetInfo pet) {
    g_petInfo = CombatPetInfo{.used_pet_id = pet.pet_id, .pet_count = 1, .pet_info = {{pet.pet_id, pet}}};
}

// Feeding books the pet's levels and the fish stack in the handler, with no pet screen open, by the fish that the
// request named. A reply with no gains, a refusal and one that nobody asked for change no stack.
TEST_F(PetReplies, FeedingGrowsThePetAndSpendsTheFishWithoutTheScreen) {
    havePet({.pet_id = PET, .pet_lvl = 1, .pet_exp = 50, .skill_lvl = 1, .halo_lvl = 1});
    allEquipments = {{.id = 1, .model_id = CARP, .count = 3}, {.id = 2, .model_id = LOACH, .count = 4}};

    ASSERT_TRUE(feedPetFish(CARP));
    EXPECT_FALSE(feedPetFish(CARP)) << "one at a time";
    s2c_dispatch_all.deliver(Packet_S2C_PetFeedFishResult{.pet_id = PET, .fish_cost_count = 1, .gains = {60, 8, 5}});
    EXPECT_EQ(getCurrentItemCount(CARP), 2);
    // The first level needs 100: 50 + 60 leaves 10 towards the second.
    EXPECT_EQ(usedPet()->pet_lvl, 2);
    EXPECT_EQ(usedPet()->pet_exp, 10);
    EXPECT_EQ(usedPet()->skill_exp, 8);
    EXPECT_EQ(usedPet()->halo_exp, 5);

    for (const auto& reply : {Packet_S2C_PetFeedFishResult{.pet_id = PET, .fish_cost_count = 1},
                              Packet_S2C_PetFeedFishResult{.result = PetFeedResult{3}}}) {
        ASSERT_TRUE(feedPetFish(CARP));
        s2c_dispatch_all.deliver(reply);
    }
    s2c_dispatch_all.deliver(Packet_S2C_PetFeedFishResult{.pet_id = PET, .fish_cost_count = 1, .gains = {1, 1, 1}});
    EXPECT_EQ(getCurrentItemCount(CARP), 2);

    ASSERT_TRUE(autoFeedPet());
    s2c_dispatch_all.deliver(
        Packet_S2C_PetAutoFeedFishResult{.fish_info = {{CARP, 2}, {LOACH, 4}}, .pet_id = PET, .gains = {10, 0, 0}});
    EXPECT_EQ(getCurrentItemCount(CARP), 0);
    EXPECT_EQ(getCurrentItemCount(LOACH), 0);
    EXPECT_FALSE(feedPetFish(CARP)) << "none held";
}

// The pet query replaces the record whole; a refusal leaves no pet, and nothing then feeds.
TEST_F(PetReplies, ARefusedQueryLeavesNoPet) {
    havePet({.pet_id = PET, .pet_lvl = 3});
    CombatPetInfo refused{.result = PetResult{1}, .used_pet_id = PET, .pet_count = 1};
    refused.pet_info[PET] = {.pet_id = PET};
    s2c_dispatch_all.deliver(Packet_S2C_PetQueryInfoResult{refused});
    EXPECT_FALSE(g_petInfo);
    EXPECT_EQ(petCount(), 0);
    EXPECT_FALSE(autoFeedPet());
    EXPECT_TRUE(getPetPro().attributes.empty());
}

// Bait, speed-ups and suits take their currencies in the handler, and only on success.
TEST_F(PetReplies, PurchasesAndSpeedUpsAreBookedOnlyOnSuccess) {
    g_leadHero.money = 50'000;
    g_leadHero.golds = 1'000;
    allEquipments = {{.id = 1, .model_id = PLAIN_BAIT, .count = 3}, {.id = 2, .model_id = RARE_BAIT, .count = 2}};

    ASSERT_TRUE(buyBaits({{PLAIN_BAIT, 1}, {FINE_BAIT, 0}}));
    s2c_dispatch_all.deliver(Packet_s2c_FishBuyBait{.result = FishResult::Ok, .money_cost = 10'000, .gold_cost = 0});
    ASSERT_TRUE(buyBaits({{RARE_BAIT, 2}}));
    s2c_dispatch_all.deliver(Packet_s2c_FishBuyBait{.result = FishResult::Failed, .gold_cost = 256});
    EXPECT_EQ(g_leadHero.money, 40'000);
    EXPECT_EQ(g_leadHero.golds, 1'000);
    // A purchase sent again after its time-out: both answers take their costs, and one to no purchase takes none.
    ASSERT_TRUE(buyBaits({{PLAIN_BAIT, 1}}));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(buyBaits({{PLAIN_BAIT, 1}}));
    const Packet_s2c_FishBuyBait bought{.result = FishResult::Ok, .money_cost = 10'000, .gold_cost = 0};
    for (int answer = 0; answer < 3; ++answer) s2c_dispatch_all.deliver(bought);
    EXPECT_EQ(g_leadHero.money, 20'000);
    g_leadHero.money = 40'000;

    ASSERT_TRUE(speedUpFishing());
    s2c_dispatch_all.deliver(Packet_s2c_Fishing_SpeedUp_Result{.result = FishResult::Failed, .gold = 30});
    EXPECT_EQ(g_leadHero.golds, 1'000);
    EXPECT_EQ(getCurrentItemCount(PLAIN_BAIT), 3);
    ASSERT_TRUE(speedUpFishing());
    s2c_dispatch_all.deliver(Packet_s2c_Fishing_SpeedUp_Result{.result = FishResult::Ok, .gold = 30});
    EXPECT_EQ(g_leadHero.golds, 970);
    EXPECT_EQ(getCurrentItemCount(PLAIN_BAIT) + getCurrentItemCount(RARE_BAIT), 0);

    ASSERT_TRUE(buyPetSuit(1));
    s2c_dispatch_all.deliver(Packet_S2C_BuyPetSuitResult{.result = BuyPetSuitResult::Ok, .gold = 82});
    EXPECT_EQ(g_leadHero.golds, 82);
    EXPECT_EQ(g_petSuitInfo.own_pet_suits, (std::vector<OwnedPetSuit>{{1, 0}}));
    EXPECT_EQ(g_petSuitInfo.suit_count, 1);
    EXPECT_FALSE(buyPetSuit(1)) << "owned";
}

// A purchase, a feeding, a start or a speed-up sent again after the last one's time-out is answered after it: each
// answer books what its own request sent.
TEST_F(PetReplies, RequestsSentAgainAfterATimeOutBookEachAnswerByItsOwn) {
    g_leadHero.golds = 5'000;
    ASSERT_TRUE(buyPetSuit(1));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(buyPetSuit(2));
    s2c_dispatch_all.deliver(Packet_S2C_BuyPetSuitResult{.result = BuyPetSuitResult::Ok, .gold = 4'112});
    EXPECT_EQ(g_petSuitInfo.own_pet_suits, (std::vector<OwnedPetSuit>{{1, 0}}));
    s2c_dispatch_all.deliver(Packet_S2C_BuyPetSuitResult{.result = BuyPetSuitResult::Ok, .gold = 2'024});
    EXPECT_EQ(g_petSuitInfo.own_pet_suits, (std::vector<OwnedPetSuit>{{1, 0}, {2, 0}}));
    EXPECT_EQ(g_petSuitInfo.suit_count, 2);
    s2c_dispatch_all.deliver(Packet_S2C_BuyPetSuitResult{.result = BuyPetSuitResult::Ok, .gold = 1'000});
    EXPECT_EQ(g_petSuitInfo.suit_count, 2) << "an answer to no purchase books no suit";
    EXPECT_EQ(g_leadHero.golds, 2'024) << "nor its gold";

    // A feeding sent again with another fish: each answer spends the fish that its own request named.
    havePet({.pet_id = PET, .pet_lvl = 1, .skill_lvl = 1, .halo_lvl = 1});
    allEquipments = {{.id = 1, .model_id = CARP, .count = 3}, {.id = 2, .model_id = LOACH, .count = 4}};
    ASSERT_TRUE(feedPetFish(CARP));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(feedPetFish(LOACH));
    const Packet_S2C_PetFeedFishResult fedOne{.pet_id = PET, .fish_cost_count = 1, .gains = {5, 0, 0}};
    s2c_dispatch_all.deliver(fedOne);
    EXPECT_EQ(getCurrentItemCount(CARP), 2) << "the first answer is the carp's";
    EXPECT_EQ(getCurrentItemCount(LOACH), 4);
    s2c_dispatch_all.deliver(fedOne);
    EXPECT_EQ(getCurrentItemCount(LOACH), 3);
    s2c_dispatch_all.deliver(fedOne);
    EXPECT_EQ(getCurrentItemCount(CARP) + getCurrentItemCount(LOACH), 5) << "an answer to no feeding spends no fish";
    EXPECT_EQ(usedPet()->pet_exp, 10) << "nor grows the pet";
    ASSERT_TRUE(autoFeedPet());
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(autoFeedPet());
    const Packet_S2C_PetAutoFeedFishResult ateOne{.fish_info = {{LOACH, 1}}, .pet_id = PET, .gains = {5, 0, 0}};
    for (int answer = 0; answer < 3; ++answer) s2c_dispatch_all.deliver(ateOne);
    EXPECT_EQ(getCurrentItemCount(LOACH), 1) << "two automatic feedings, two answers; the third answers none";
    EXPECT_EQ(usedPet()->pet_exp, 20);

    ASSERT_TRUE(startFishing(false, PLAIN_BAIT));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(startFishing(true, PLAIN_BAIT));
    s2c_dispatch_all.deliver(Packet_s2c_FishStart{FishResult::Ok});
    EXPECT_FALSE(g_isContinueFishing) << "the first answer is the single catch's";
    s2c_dispatch_all.deliver(Packet_s2c_FishStart{FishResult::Ok});
    EXPECT_TRUE(g_isContinueFishing);
    s2c_dispatch_all.deliver(Packet_s2c_FishStart{FishResult::Ok});
    EXPECT_TRUE(g_isContinueFishing) << "an answer to no start begins no single catch";
    s2c_dispatch_all.deliver(Packet_s2c_FishStop{FishResult::Ok});
    EXPECT_TRUE(g_isContinueFishing) << "an answer to no stop ends no run";

    // A speed-up sent again: the first answer finishes the run, the second is refused, and one to none spends nothing.
    g_leadHero.golds = 100;
    allEquipments = {{.id = 3, .model_id = PLAIN_BAIT, .count = 3}};
    ASSERT_TRUE(speedUpFishing());
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(speedUpFishing());
    s2c_dispatch_all.deliver(Packet_s2c_Fishing_SpeedUp_Result{.result = FishResult::Ok, .gold = 1});
    s2c_dispatch_all.deliver(Packet_s2c_Fishing_SpeedUp_Result{.result = FishResult::Failed, .gold = 1});
    allEquipments = {{.id = 3, .model_id = PLAIN_BAIT, .count = 2}};
    s2c_dispatch_all.deliver(Packet_s2c_Fishing_SpeedUp_Result{.result = FishResult::Ok, .gold = 1});
    EXPECT_EQ(g_leadHero.golds, 99);
    EXPECT_EQ(getCurrentItemCount(PLAIN_BAIT), 2) << "an answer to no speed-up takes no bait";

    havePet({.pet_id = PET, .pet_lvl = 1});
    allEquipments = {{.id = 1, .model_id = CARP, .count = 3}, {.id = 2, .model_id = LOACH, .count = 4}};
    ASSERT_TRUE(feedPetFish(CARP));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(feedPetFish(LOACH));
    for (int answer = 0; answer < 2; ++answer) {
        s2c_dispatch_all.deliver(Packet_S2C_PetFeedFishResult{.pet_id = PET, .fish_cost_count = 1, .gains = {1, 0, 0}});
    }
    EXPECT_EQ(getCurrentItemCount(CARP), 2) << "each feeding lowers the stack that its own request named";
    EXPECT_EQ(getCurrentItemCount(LOACH), 3);

    // A refusal names the treasure that its own call asked for, and an answer to no call, granted or refused, is told
    // nowhere.
    std::vector<int> told;
    petChanged.connect(listener, [&](const PetChange& change) {
        if (change.kind == PetChange::Kind::Exchanged) told.push_back(change.id);
    });
    sendAgainAfterTheTimeOut(
        {.what = "a treasure called again",
         .send = [](bool later) { return exchangeRareTreasure(later ? LOACH : CARP); },
         .answer = [](bool) { s2c_dispatch_all.deliver(Packet_s2c_exchange_item{.result = ExchangeItemResult{2}}); },
         .expectBoth =
             [&] {
                 EXPECT_EQ(told, (std::vector<int>{CARP, LOACH}));
             }});
    s2c_dispatch_all.deliver(Packet_s2c_exchange_item{.result = ExchangeItemResult::Ok, .item_id = CARP});
    EXPECT_EQ(told.size(), 2u) << "a granted answer to no call";
}

// Each catch takes one bait of the kind it names, and the run goes on only while the reply says so.
TEST_F(PetReplies, ACatchTakesItsBait) {
    allEquipments = {{.id = 1, .model_id = FINE_BAIT, .count = 2}};
    ASSERT_TRUE(startFishing(true, FINE_BAIT));
    s2c_dispatch_all.deliver(Packet_s2c_FishStart{FishResult::Ok});
    EXPECT_TRUE(g_isContinueFishing);
    s2c_dispatch_all.deliver(Packet_s2c_FishEnd{FishResult::Ok, CARP, FINE_BAIT, 1});
    EXPECT_EQ(getCurrentItemCount(FINE_BAIT), 1);
    EXPECT_TRUE(g_isContinueFishing);
    s2c_dispatch_all.deliver(Packet_s2c_FishEnd{FishResult::NoBait, 0, FINE_BAIT, 0});
    EXPECT_EQ(getCurrentItemCount(FINE_BAIT), 1);
    EXPECT_FALSE(g_isContinueFishing);

    s2c_dispatch_all.deliver(Packet_s2c_Fishing_Offline_Hangup{{0}});
    ASSERT_TRUE(g_isOfflineFish);
    EXPECT_EQ(g_isOfflineFish->left_count, 0);
}

// The broadcast's name and item go in through the link writers: a name cannot forge markup, and the item shows in its
// quality's colour with its count.
TEST_F(PetReplies, TheRareTreasureBroadcastLinksNameAndItem) {
    const std::string name = R"(<a href="event:9">x</a>)";
    s2c_dispatch_all.deliver(Packet_s2c_rare_treasure_broadcast{
        .role_name = name, .if_lvl = 11, .item_model_id = 403521, .count = 2, .quality = 2});
    const auto& parts = g_chatMsg.back().msg;
    ASSERT_GE(parts.size(), 2u);
    EXPECT_EQ(parts[0].text, name);
    EXPECT_THAT(parts[0].href, HasSubstr("101__nameInfo"));
    const auto item = std::ranges::find_if(
        parts, [](const ChatMessagePart& part) { return part.href.find("3__itemInfo") != std::string::npos; });
    ASSERT_NE(item, parts.end());
    EXPECT_THAT(item->text, HasSubstr("]*2"));
    EXPECT_EQ(item->color, "#66ff33");

    const std::size_t lines = g_chatMsg.size();
    s2c_dispatch_all.deliver(Packet_s2c_rare_treasure_broadcast{.role_name = "x", .item_model_id = 1});
    EXPECT_EQ(g_chatMsg.size(), lines) << "no such item";
}

// The heroes get the fruits on the pet's base values only; the pet screen applies them to base and suits together.
TEST_F(PetReplies, TheHeroesAndThePetScreenSumTheFruitsApart) {
    havePet({.pet_id = PET, .pet_lvl = 12, .skill_lvl = 1, .halo_lvl = 4});
    g_petSuitInfo.own_pet_suits = {{1, 0}};
    // Five of the fruit that adds 2 % to each attribute and 1 to the speed.
    g_leadHero.Zhuguo = {{403522, 15}};

    const PetBattleAttributes heroes = getPetPro(), screen = petPanelSums();
    // Halo level 4 gives attack 100; the bought suit adds 200 and speed 25; the pet's level 12 gives speed 12.
    EXPECT_DOUBLE_EQ(attrValue(heroes.attributes, 0), 100 * 1.1 + 200);
    EXPECT_DOUBLE_EQ(attrValue(screen.attributes, 0), (100 + 200) * 1.1);
    EXPECT_DOUBLE_EQ(heroes.speed, 12 + 25 + 1);
    EXPECT_DOUBLE_EQ(screen.speed, heroes.speed);

    g_otherHeroInfo =
        OtherPlayerHeroes{.pet_id = PET, .pet_halo_lvl = 4, .pet_suit = {{1, 0}}, .Zhuguo = {{403522, 15}}};
    const PetBattleAttributes viewed = getOtherHeroPetPro(*g_otherHeroInfo);
    EXPECT_DOUBLE_EQ(attrValue(viewed.attributes, 0), attrValue(heroes.attributes, 0));
    EXPECT_DOUBLE_EQ(viewed.speed, 25 + 1) << "another player's pet level is not sent";
}

}  // namespace
}  // namespace ink::test
