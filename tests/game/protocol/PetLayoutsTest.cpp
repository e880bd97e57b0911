#include <gtest/gtest.h>

#include "game/protocol/protocol_c2s_fish.h"
#include "game/protocol/protocol_s2c_fish.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

constexpr std::string_view PET_100000 = "a0860100 0c00 28000000 1500 1e000000 0500 14000000";

// The pet query's list ends the message: of three pets the first is kept and the count stays as sent. A refusal keeps
// the record's fields but means no pet.
TEST(PetLayouts, ThePetQueryKeepsItsFirstPetAndTheCountAsSent) {
    const auto three = fromBytes<Packet_S2C_PetQueryInfoResult>(
        std::string("00 a0860100 0300 ") + std::string(PET_100000) + " " + std::string(PET_100000) + " 01020304");
    EXPECT_EQ(three.info.pet_count, 3);
    ASSERT_EQ(three.info.pet_info.size(), 1u);
    EXPECT_EQ(three.info.pet_info.at(100000), (PetInfo{.pet_id = 100000,
                                                       .pet_lvl = 12,
                                                       .pet_exp = 40,
                                                       .skill_lvl = 21,
                                                       .skill_exp = 30,
                                                       .halo_lvl = 5,
                                                       .halo_exp = 20}));

    const auto none = fromBytes<Packet_S2C_PetQueryInfoResult>("00 00000000 0000");
    EXPECT_TRUE(none.info.pet_info.empty());
    EXPECT_EQ(hexOf(none), hex("00 00000000 0000"));
}

// The suit list ends the message too; the feed replies stop after a refusal, and the automatic one's pet fields follow
// its list of fish kinds, so a list above its cap is read whole and its first rows kept.
TEST(PetLayouts, SuitsAndFeedingsHaveTheirFieldsInPlace) {
    const auto suits = fromBytes<Packet_S2C_PetSuitInfoResult>("01000000 02000000 01000000 00 6b270000 03");
    EXPECT_EQ(suits.suits.dressed_pet_suit, 1);
    EXPECT_EQ(suits.suits.own_pet_suits, (std::vector<OwnedPetSuit>{{1, 0}, {10091, 3}}));

    EXPECT_EQ(hexOf(Packet_S2C_PetFeedFishResult{.result = PetFeedResult{3}, .pet_id = 1}), "03");
    EXPECT_EQ(hexOf(Packet_S2C_PetFeedFishResult{.pet_id = 100000, .fish_cost_count = 1, .gains = {10, 8, 5}}),
              hex("00 a0860100 01000000 0a000000 08000000 05000000"));

    const auto auto_fed = fromBytes<Packet_S2C_PetAutoFeedFishResult>(
        "00 01000000 6c270600 02000000 a0860100 14000000 10000000 0a000000");
    EXPECT_EQ(auto_fed.fish_info, (std::vector<FishStock>{{403308, 2}}));
    EXPECT_EQ(auto_fed.pet_id, 100000);
    EXPECT_EQ(auto_fed.gains.halo_exp, 10);
    std::string crowded = "00 0b000000";
    for (int kind = 1; kind <= 11; ++kind) crowded += " 6c270600 01000000";
    const auto all_kinds =
        fromBytes<Packet_S2C_PetAutoFeedFishResult>(crowded + " a0860100 14000000 10000000 0a000000");
    EXPECT_EQ(std::ssize(all_kinds.fish_info), MAX_FEED_COUNT);
    EXPECT_EQ(all_kinds.pet_id, 100000) << "the pet follows the rows beyond the cap";
    EXPECT_EQ(all_kinds.gains.halo_exp, 10);

    // A suit purchase carries the new gold total only on success; a speed-up carries its gold whatever its result.
    EXPECT_EQ(hexOf(Packet_S2C_BuyPetSuitResult{.result = BuyPetSuitResult::NotEnoughGold, .gold = 5}), "03");
    EXPECT_EQ(fromBytes<Packet_s2c_Fishing_SpeedUp_Result>("00 1e000000").gold, 30);
}

// A batch of baits sends its count as given and every entry, also one set back to 0.
TEST(PetLayouts, ABaitBatchSendsEveryEntry) {
    const Packet_c2s_FishBuyBait batch{.bait_type_count = 2, .baits = {{400418, 0}, {400419, 12}}};
    EXPECT_EQ(hexOf(batch), hex("0200 221c0600 00000000 231c0600 0c000000"));
    EXPECT_EQ(fromBytes<Packet_c2s_FishBuyBait>(hexOf(batch)).baits.size(), 2u);

    const auto broadcast =
        fromBytes<Packet_s2c_rare_treasure_broadcast>("0600 e998bfe99d92 1900 02000000 b11a0600 01000000 02000000");
    EXPECT_EQ(broadcast.role_name, "阿青");
    EXPECT_EQ(broadcast.if_lvl, 25);
    EXPECT_EQ(broadcast.item_model_id, 400049);
    EXPECT_EQ(broadcast.quality, 2);
}

}  // namespace
}  // namespace ink::test
