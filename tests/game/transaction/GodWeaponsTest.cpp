/*
 * Checks god weapon packets at three depths: their bytes, what pushed replies book in the client's
 * state, and full round trips through the sandbox. The middle tests push replies by hand and read
 * godWeaponInfo, graveVisit, godWeaponInfoTemp and resultObj, with signals showing what listeners
 * were told. The last test sends requests and calls settle() before it reads any result. State
 * carries over from step to step inside a test, so the order of the packets matters: a later
 * expectation often rests on an earlier reply.
 */
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_godweapon.h"
#include "game/protocol/protocol_s2c_godweapon.h"
#include "game/protocol/protocol_s2c_start.h"
#include "game/state/GodWeaponStore.h"
#include "game/state/GraveStore.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "sandbox/Belongings.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using namespace std::string_literals;
using GodWeapons = Journey;

TEST(GodWeaponLayouts, HoldTheirBytes) {
    // A refusal is its code alone, with no weapon record after it.
    EXPECT_EQ(encode(Packet_S2C_SuppressGodWeapon{SuppressResult::NotEnoughGold}).buffer(), "\1"s);
    // The s suffix gives the literal its full length, so the zero bytes count in the comparison.
    // Result and outcome take one byte each, the report id eight, the weapon and the seal level
    // four each, all little-endian.
    EXPECT_EQ(encode(Packet_S2C_OpenGodWeaponGrave{GraveFightResult::Fought,
                                                   GraveFight{BattleResult::BATTLE_RESULT_TARGET_WIN, 9, 7, 2}})
                  .buffer(),
              "\0"
              "\3"
              "\x09\0\0\0\0\0\0\0"
              "\7\0\0\0"
              "\2\0\0\0"s);
    // The middle four bytes belong to a field this initializer leaves at its default: 0x00061e88,
    // or 401032, low byte first.
    EXPECT_EQ(encode(c2S_SacrificeGodWeapon{.god_weapon_id = 2, .sacrifice_count = 5}).buffer(),
              "\2\0\0\0"
              "\x88\x1e\6\0"
              "\5\0\0\0"s);

    // A list that announces more players than the window holds is read up to the window's room; the rest stays.
    GraveStrategyList many{.weapon_item_id = 1, .seal_level = 2, .player_count = 40};
    many.plays.resize(40, GraveStrategy{.name = "甲", .role_lvl = 3});
    std::string body = encode(Packet_S2C_GodWeaponQueryStrategy{many}).buffer();
    // Only the plays are cut; player_count stays 40, so both encodings share the same head and the
    // shorter one can be compared as a prefix of the longer.
    many.plays.resize(MAX_WEAPON_STRATEGY_COUNT);
    const std::string thirty = encode(Packet_S2C_GodWeaponQueryStrategy{many}).buffer();
    ASSERT_EQ(body.substr(0, thirty.size()), thirty);
    const auto read = decode<Packet_S2C_GodWeaponQueryStrategy>(ProtocolPacket(S2C_GOD_WEAPON_QUERY_STRATEGY, body));
    EXPECT_EQ(read.strategies.plays.size(), MAX_WEAPON_STRATEGY_COUNT);
    // The announced count is kept as it came, so it can exceed the plays read. Code that walks the
    // plays has to go by their size, not by player_count.
    EXPECT_EQ(read.strategies.player_count, 40);
}

TEST_F(GodWeapons, RepliesBookTheNamedWeaponAndTheGoldEvenWithNoWindow) {
    enterGameAsVeteran();
    ASSERT_TRUE(godWeaponInfo);
    EXPECT_EQ(godWeaponInfo->followGodWeaponId, 1);
    ASSERT_EQ(godWeaponInfo->godWeapons.size(), 2U);

    std::vector<int> changed;
    Owner watcher;
    godWeaponChanged.connect(watcher, [&](int id) { changed.push_back(id); });
    int goldChanges = 0;
    // The comparison adds 1 for gold and 0 for other role values, so only gold changes are
    // counted.
    roleValueChanged.connect(watcher, [&](RoleValue value) { goldChanges += value == RoleValue::Gold; });

    const auto gold = static_cast<std::int32_t>(g_leadHero.golds);
    // The fourth value is the gold the role has left, not the price. It equals what is already
    // held here, so no gold change is announced.
    push(Packet_S2C_SuppressGodWeapon{SuppressResult::Done, SuppressedWeapon{1, 4, 30, gold, 3}});
    EXPECT_EQ(goldChanges, 0);
    push(Packet_S2C_SuppressGodWeapon{SuppressResult::Done, SuppressedWeapon{101, 10, 0, gold - 5, 1}});
    EXPECT_EQ(goldChanges, 1);
    EXPECT_EQ(g_leadHero.golds, gold - 5);
    // An unowned weapon still brings the gold.
    push(Packet_S2C_SuppressGodWeapon{SuppressResult::Done, SuppressedWeapon{55, 2, 0, gold - 10, 1}});
    EXPECT_EQ(g_leadHero.golds, gold - 10);

    // The weapon's new level, 5, comes second and its new exp, 80, last. The refusal on the next
    // line must alter neither and announce nothing.
    push(Packet_S2C_SacrificeGodWeapon{SacrificeResult::Done, SacrificedWeapon{1, 5, SACRIFICE_ITEM_ID, 3, 0, 60, 80}});
    push(Packet_S2C_SacrificeGodWeapon{SacrificeResult::NotEnoughItems});
    // This refers into the list that a later packet replaces, so it must not be read after that
    // packet.
    const OwnedGodWeapon& first = godWeaponInfo->godWeapons[0];
    // The count of 3 is from the first suppression; a sacrifice leaves it as it was.
    EXPECT_EQ(std::tie(first.gold_weapon_level, first.exp, first.suppress_count), std::tuple(5, 80, 3));

    push(Packet_S2C_GodWeaponFollow{0});
    EXPECT_EQ(godWeaponInfo->followGodWeaponId, 0);
    // In order: the suppressions of 1 and 101, the sacrifice for 1, then the follow set to 0.
    // Weapon 55 and the refused sacrifice are absent, so neither was announced.
    EXPECT_EQ(changed, (std::vector{1, 101, 1, 0}));

    // A second record of the weapons replaces the first whole.
    push(Packet_S2C_GodWeapons{{.followGodWeaponId = 2, .godWeapons = {{.god_weapon_id = 2, .gold_weapon_level = 1}}}});
    ASSERT_EQ(godWeaponInfo->godWeapons.size(), 1U);
    EXPECT_EQ(godWeaponInfo->followGodWeaponId, 2);
}

TEST_F(GodWeapons, TheGraveBooksItsRepliesWhetherOrNotItIsOpen) {
    enterGame();
    ASSERT_TRUE(godWeaponInfo);
    EXPECT_TRUE(godWeaponInfo->godWeapons.empty());
    std::vector<ReportID> fights;
    Owner watcher;
    graveFightReady.connect(watcher, [&](ReportID id) { fights.push_back(id); });

    push(Packet_S2C_OpenGodWeaponGrave{GraveFightResult::Fought,
                                       GraveFight{BattleResult::BATTLE_RESULT_ATTACKER_WIN, 5, 1, 3}});
    EXPECT_FALSE(resultObj || godWeaponInfoTemp) << "a fight before the seals are known";

    push(Packet_S2C_QueryGodWeaponGrave{1, 2});
    ASSERT_TRUE(graveVisit.godWeaponGraveInfo) << "booked with no grave open";
    // Only a won fight moves the seal; the weapon is the reply's whatever the outcome.
    const struct {
        // The weapon and seal the reply carries, then the grave state expected once it is booked.
        // Starting from {1, 2}, the two fights not won leave it there, the first win takes it to
        // {1, 3} and the second to {2, 0}.
        BattleResult outcome{};
        int weapon{}, seal{};
        GraveSealState after;
    } fightsInTurn[] = {
        {BattleResult::BATTLE_RESULT_TARGET_WIN, 1, 3, {1, 2}},
        {BattleResult::BATTLE_RESULT_DOGFALL, 1, 3, {1, 2}},
        {BattleResult::BATTLE_RESULT_ATTACKER_WIN, 1, 3, {1, 3}},
        {BattleResult::BATTLE_RESULT_ATTACKER_WIN, 2, 0, {2, 0}},
    };
    for (const auto& fight : fightsInTurn) {
        // Stands in for the player's request. Each fight reply uses up one, so every push in this
        // loop needs its own.
        ASSERT_TRUE(graveVisit.fightsAsked.begin({}));
        push(Packet_S2C_OpenGodWeaponGrave{GraveFightResult::Fought,
                                           GraveFight{fight.outcome, 7, fight.weapon, fight.seal}});
        const GraveSealState& grave = *graveVisit.godWeaponGraveInfo;
        EXPECT_EQ(std::tie(grave.god_weapon_id, grave.seal_level),
                  std::tie(fight.after.god_weapon_id, fight.after.seal_level));
        ASSERT_TRUE(godWeaponInfoTemp && resultObj);
        EXPECT_EQ(godWeaponInfoTemp->seal_level, fight.after.seal_level);
        // The result keeps the reply's own seal level even when the grave does not move: after the
        // lost fight it holds 3 while the grave stays at 2.
        EXPECT_EQ(resultObj->seal_level, fight.seal);
    }
    // The fight pushed before the seals were known is not among these four.
    EXPECT_EQ(fights.size(), 4U);
    // A fight asked for again after its time-out: the refusal answers the first, and the second's fight is played.
    const GraveBattleResult pullOut = *resultObj;
    ASSERT_TRUE(graveVisit.fightsAsked.begin({}));
    // Goes past the time-out so that a second request is accepted while the first is still
    // unanswered.
    Clock::advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(graveVisit.fightsAsked.begin({}));
    push(Packet_S2C_OpenGodWeaponGrave{GraveFightResult{3}});
    EXPECT_EQ(fights.size(), 4U);
    push(Packet_S2C_OpenGodWeaponGrave{GraveFightResult::Fought,
                                       GraveFight{BattleResult::BATTLE_RESULT_TARGET_WIN, 9, 2, 1}});
    EXPECT_EQ(fights, (std::vector<ReportID>{7, 7, 7, 7, 9}));
    push(Packet_S2C_OpenGodWeaponGrave{GraveFightResult::Fought,
                                       GraveFight{BattleResult::BATTLE_RESULT_TARGET_WIN, 8, 2, 1}});
    EXPECT_EQ(fights.size(), 5U) << "a third answer has nothing asked";
    resultObj = pullOut;

    // The won pull-out frees the weapon before the one that the reply names.
    ASSERT_TRUE(gainFreedGodWeapon(*resultObj));
    ASSERT_EQ(godWeaponInfo->godWeapons.size(), 1U);
    const OwnedGodWeapon& freed = godWeaponInfo->godWeapons[0];
    // The saved result names weapon 2 at seal 0, so weapon 1 is the one freed, and it joins the
    // list at level 1 with no exp.
    EXPECT_EQ(std::tie(freed.god_weapon_id, freed.gold_weapon_level, freed.exp), std::tuple(1, 1, 0));
}

// A won pull-out whose freed weapon the table lacks frees nothing, and its result still ends the fight on show.
TEST_F(GodWeapons, AWonPullOutOfAnUnknownWeaponStillEndsItsFight) {
    enterGame();
    ASSERT_TRUE(godWeaponInfo);
    godWeaponInfoTemp = GraveSealState{999, 0};
    resultObj = GraveBattleResult{999, BattleResult::BATTLE_RESULT_ATTACKER_WIN, 0};
    // Closing the result is what claims the weapon and clears both records. They are set by hand
    // above, so no fight has to be played first.
    graveResultClosed.emit();
    EXPECT_TRUE(godWeaponInfo->godWeapons.empty());
    EXPECT_FALSE(godWeaponInfoTemp || resultObj);
}

TEST_F(GodWeapons, TheSandboxRaisesAndRefusesAsTheRoleAllows) {
    enterGameAsVeteran();
    const double gold = g_leadHero.golds;
    send(c2S_SuppressGodWeapon{1});
    settle();
    // A reference into the list, read again after each settle(): the replies below have to change
    // this weapon in place.
    const OwnedGodWeapon& sword = godWeaponInfo->godWeapons[0];
    EXPECT_EQ(std::tie(sword.exp, sword.suppress_count), std::tuple(470, 3));
    EXPECT_EQ(g_leadHero.golds, gold - 5);

    // Enough items to cross a level: every tenth strikes twice.
    const int held = getCurrentItemCount(SACRIFICE_ITEM_ID);
    ASSERT_GE(held, 20);
    send(c2S_SacrificeGodWeapon{.god_weapon_id = 1, .sacrifice_count = 20});
    settle();
    // Twenty sacrifices strike 22 times at 20 exp each, which is 440. With the 470 already there
    // that makes 910; the level takes 900, leaving level 4 with 10 exp.
    EXPECT_EQ(std::tie(sword.gold_weapon_level, sword.exp), std::tuple(4, 470 + 22 * 20 - 900));
    send(c2S_SacrificeGodWeapon{.god_weapon_id = 1, .sacrifice_count = held});
    settle();
    // Only held - 20 items remain, so asking for held is too many. The request is refused whole
    // rather than cut to what is left.
    EXPECT_EQ(getCurrentItemCount(SACRIFICE_ITEM_ID), held - 20);
    EXPECT_EQ(sword.gold_weapon_level, 4);

    // Empties the sandbox's record, not the client's copy, so the refusal has to come from the
    // sandbox's own check.
    record().golds = 0;
    send(c2S_SuppressGodWeapon{1});
    send(c2S_GodWeaponFollow{1});
    settle();
    EXPECT_EQ(sword.suppress_count, 3);
    // Weapon 1 was already the followed one when the veteran entered, so asking to follow it again
    // turns following off. That request goes through although there is no gold.
    EXPECT_EQ(godWeaponInfo->followGodWeaponId, 0);
}

}  // namespace
}  // namespace ink::test
