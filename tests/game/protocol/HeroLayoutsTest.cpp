/*
 * Checks the hero messages against hand-written bytes: requests are written with hexOf, and the
 * replies that carry lists are read with fromBytes. Hero records vary in length because their
 * effect lists lie inside them, so miscounting one list misplaces whatever comes after it. For
 * that reason the bodies put another hero or more fields behind a list and check that these still
 * arrive intact.
 */
#include <gtest/gtest.h>

#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

// 1.0 and 2.0 as eight-byte IEEE doubles, lowest byte first: 3ff0000000000000 becomes
// 000000000000f03f. Both values are exact in binary, so the tests can compare them with plain
// equality.
constexpr std::string_view ONE = "000000000000f03f";
constexpr std::string_view TWO = "0000000000000040";

// The length counts the letters alone: 0c00 is 12, and 18 zeros fill the rest of the field.
TEST(HeroLayouts, TheRequestsWriteTheirFieldsInOrder) {
    // A name travels after an empty server id, with its length, in a field of thirty bytes.
    EXPECT_EQ(hexOf(Packet_C2S_GetTargetHeroesDetailByName{"abcdefghijkl"}),
              hex("0000" + zeros(30) + "0c00 6162636465666768696a6b6c" + zeros(18)));
    EXPECT_EQ(hexOf(Packet_C2S_HeroInviteNtf{100027, 0x0102}), hex("bb860100 0201000000000000"));
    EXPECT_EQ(hexOf(Packet_C2S_HeroUpFormationNtf{7, 4}), hex("07000000 04"));
    EXPECT_EQ(hexOf(Packet_C2S_ExchangeHeroPosNtf{1, 7}), hex("01 07"));
    EXPECT_EQ(hexOf(Packet_C2S_UpgradeHero{5, 6, HeroUpgradePayment::GoldForMissingCards}),
              hex("05000000 06000000 01000000"));
}

// The count 3300 announces 51 effects of nine bytes. The last one is dropped but must still be
// read past: otherwise the next hero would start nine bytes early and take its id from 03000000,
// giving 3 instead of 9.
TEST(HeroLayouts, TheRosterKeepsFiftyEffectsAndReadsTheNextHeroWhereItLies) {
    const std::string effect = std::string("03") + std::string(ONE);
    const std::string first = "01000000 02000000 03000000 04000000 ff 00 05000000 03 3300" + repeated(effect, 51);
    const std::string second = "09000000 0a000000 00000000 00000000 04 01 00000000 00 0000";
    const auto roster = fromBytes<Packet_S2C_GetAllHeroResult>("02" + first + second);
    ASSERT_EQ(roster.heroes.size(), 2U);
    const OwnedHero& dismissed = roster.heroes[0];
    EXPECT_EQ(dismissed.level, 2);
    EXPECT_EQ(dismissed.exp, 3);
    EXPECT_EQ(dismissed.train_time, 4);
    // The position byte ff means no place in the formation; the second hero's 04 is a real one.
    EXPECT_FALSE(dismissed.isInFormation());
    EXPECT_FALSE(dismissed.recruited);
    EXPECT_EQ(dismissed.recruited_time, 5);
    // The byte 03 sets both flags at once, so the state is a set of bits, not a choice between
    // them.
    EXPECT_EQ(dismissed.inherit_state, OwnedHero::GAVE_INHERITANCE | OwnedHero::TOOK_INHERITANCE);
    EXPECT_EQ(dismissed.effects.size(), 50U);
    EXPECT_EQ(dismissed.effects.back().effect, 1.0);
    EXPECT_EQ(roster.heroes[1].id, 9);
    EXPECT_EQ(roster.heroes[1].pos, 4);
    EXPECT_TRUE(roster.heroes[1].recruited);
}

// A hero ends in four effect lists, each with its own two-byte count, and an empty list still
// sends 0000. Just the middle hero has bonuses, in its second list, so entries put into a wrong
// list or given to the first hero show up.
TEST(HeroLayouts, AnotherPlayersHeroesKeepEachEffectListWithItsHero) {
    const auto hero = [](const std::string& id, const std::string& lists) {
        return id + "14000000 00000000 ffff 00000000 0000 e8030000" + lists;
    };
    const std::string groupBonuses = "0200 01" + std::string(ONE) + "02" + std::string(TWO);
    const std::string noBonuses = "0000 0000 0000 0000";
    const std::string body = "0100 73 0200 00000000 05000000 00000000 0000 0000 0000 0200 6162 0000 0300" +
                             hero("01000000", noBonuses) + hero("02000000", "0000" + groupBonuses + "0000 0000") +
                             hero("03000000", noBonuses) + "06000000 02 0000 0000 00";
    const OtherPlayerHeroes player = fromBytes<Packet_S2C_GetTargetHeroesInfoResult>(body).player;
    EXPECT_EQ(player.server_name, "s");
    EXPECT_EQ(player.innerforce_lvl, 2);
    EXPECT_EQ(player.arena_rank, 5);
    EXPECT_EQ(player.charac_name, "ab");
    ASSERT_EQ(player.heroes.size(), 3U);
    EXPECT_EQ(player.heroes[1].potential, 1000);
    ASSERT_EQ(player.heroes[1].hg_effects.size(), 2U);
    EXPECT_EQ(player.heroes[1].hg_effects[1].type, 2);
    EXPECT_EQ(player.heroes[1].hg_effects[1].effect, 2.0);
    for (const OtherPlayerHero& each : player.heroes) {
        EXPECT_TRUE(each.effects.empty() && each.hc_effects.empty() && each.gw_effects.empty());
    }
    EXPECT_TRUE(player.heroes[0].hg_effects.empty());
    EXPECT_EQ(player.innerForceRound, 6);
    EXPECT_EQ(player.fashion_id, 2);
    EXPECT_FALSE(player.beauty.has_value()) << "nothing follows a player without the companion";

    // The items follow the seven-byte page header directly, with no count of their own.
    const auto page = fromBytes<Packet_S2C_GetTargetHeroesItemsResult>(
        "01 04000000 0000 0b000000 03000000 02000000 04 0100 0500" + std::string(TWO) + "0302");
    EXPECT_TRUE(page.header.isLast());
    EXPECT_EQ(page.header.offset, 4);
    ASSERT_EQ(page.items.size(), 1U);
    EXPECT_EQ(page.items[0].hero_id, 2);
    EXPECT_EQ(page.items[0].quality, 4);
    EXPECT_EQ(page.items[0].stone_id, 0x0203);
}

TEST(HeroLayouts, AnUpgradeResultCarriesItsPaymentOrItsReason) {
    // After the first four numbers the reply splits: a success goes on with gold, card type and
    // card count, a failure with its reason alone. The fields of the other branch keep their
    // defaults, as card_count 0 shows.
    const auto upgraded =
        fromBytes<Packet_S2C_UpgradeHeroResult>("05000000 06000000 01000000 01000000 c8000000 ab1a0600 02000000");
    EXPECT_EQ(upgraded.result, UpgradeHeroResult::Upgraded);
    EXPECT_EQ(upgraded.need_golds, 200);
    EXPECT_EQ(upgraded.card_type, 400043);
    EXPECT_EQ(upgraded.card_count, 2);
    const auto failed = fromBytes<Packet_S2C_UpgradeHeroResult>("05000000 06000000 00000000 00000000 03000000");
    EXPECT_EQ(failed.failed_reason, 3);
    EXPECT_EQ(failed.card_count, 0);
    EXPECT_EQ(hexOf(Packet_S2C_BuyTopVipResult{BuyTopVipResult::Bought, 2.0, 9}),
              hex("00" + std::string(TWO) + "09000000"));
    EXPECT_EQ(hexOf(Packet_S2C_BuyStaminaResult{5, 6, 1}), hex("0500 0600 01"));
}

}  // namespace
}  // namespace ink::test
