#include <functional>
#include <optional>

#include <fmt/format.h>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_c2s_minebattle.h"
#include "game/protocol/protocol_c2s_scene.h"
#include "game/protocol/protocol_s2c_minebattle.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/map/MapAvatar.h"
#include "game/screens/minebattle/MineBattleLayer.h"
#include "game/screens/minebattle/MineBattleReport.h"
#include "game/screens/minebattle/MineBattleWidgets.h"
#include "game/state/ChatBus.h"
#include "game/state/MineBattleStore.h"
#include "game/state/RedDots.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_mineBattle.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/TickBox.h"
#include "platform/base/Clock.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

/// The sandbox's first box lies a few steps from the first camp; a player of the other camp stands beyond it.
constexpr std::int32_t NEAR_BOX = 1;
constexpr std::int64_t NEAR_RIVAL = 932003;

/// A player of the camp on a spot of the map, standing with full life unless `dead`.
MineBattlePlayerInfo minePlayer(std::int64_t id, std::int8_t side, std::int16_t x, std::int16_t y, bool dead = false,
                                std::uint8_t reviveSeconds = 0) {
    MineBattlePlayerInfo info{.side = side};
    info.player.charac_id = id;
    info.player.hero_id = 100001;
    info.player.name = "P" + std::to_string(id);
    info.player.src = PlayerPlace{x, y};
    info.player.health = PlayerHealth{.hp = static_cast<std::int8_t>(dead ? 0 : 100), .dead = dead};
    info.player.cooldowns = PlayerCooldowns{.revive_cd = reviveSeconds};
    return info;
}

/// Where the node comes in the drawing of the running scene: a later one paints over an earlier one.
int drawnAt(const Node& node) {
    int count = 0, found = -1;
    const std::function<void(const Node&)> visit = [&](const Node& at) {
        if (&at == &node) found = count;
        ++count;
        for (const Node* child : at.children()) visit(*child);
    };
    visit(runningScene());
    return found;
}

class MineBattleJourney : public Journey {
protected:
    MineBattleLayer& enterFromDailyEvents() {
        tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
        tap(picture("UI/506_1.png"));
        MineBattleLayer& map = waitFor<MineBattleLayer>();
        advance(1);
        return map;
    }
};

// The veteran logs in while the battle runs: he enters it from the daily events, gathers the box by his camp, beats
// a player of the other camp, lists the fight, and the end alert sends him back to the city.
TEST_BOTH_EDITIONS(MineBattleJourney, EntersGathersABoxFightsAndIsSentHomeAtTheEnd) {
    enterGameAsVeteran();
    advance(2);
    EXPECT_TRUE(mineBattleIsRunning());
    EXPECT_TRUE(std::ranges::any_of(g_chatMsg, [](const ChatMessage& line) {
        return line.message.find(commonText("MINE_BATTLE_1_2")) != std::string::npos;
    }));
    EXPECT_TRUE(isButtonMarked(BTN_MINBATTLE)) << "the running battle lights its button from the login on";

    MineBattleLayer& map = enterFromDailyEvents();
    EXPECT_TRUE(isButtonMarked(BTN_MINBATTLE)) << "the daily events keep the mark while the battle runs";
    EXPECT_EQ(server.last<Packet_C2S_Subscene_Enter>().scene_id, SCENE_MINE_BATTLE);
    EXPECT_EQ(server.count<Packet_C2S_MineBattle_GetBattleInfo>(), 1);
    EXPECT_EQ(server.last<Packet_C2S_MineBattle_GetPlayersInfo>().charac_id, 0);
    ASSERT_TRUE(map.ownAvatar());
    EXPECT_EQ(map.ownAvatar()->info.side, 1);
    EXPECT_EQ(map.g_role_list().size(), 6U);
    EXPECT_EQ(map.scoreText(1), "12");
    EXPECT_EQ(map.scoreText(2), "9");
    advance(1.5);
    EXPECT_THAT(map.timeLine().text(), testing::HasSubstr(commonText("MINE_BATTLE_4")));
    // Its caption ends in the edition's colon.
    EXPECT_THAT(map.timeLine().text(), testing::StartsWith(withColon(withoutColon(commonText("MINE_BATTLE_4")))));
    // The time left and the panel's counts read in hours, minutes and seconds.
    EXPECT_THAT(map.timeLine().text(), testing::MatchesRegex(".*00:[0-5][0-9]:[0-5][0-9]"));
    tap(picture("UI/533.png"));
    advance(1);
    EXPECT_TRUE(map.isScorePanelExpanded());
    screenshot("minebattle/entered");

    // The box is out of reach: the figure walks up to it, the box's tip shows, and the bar runs until the gathering
    // is over.
    ASSERT_TRUE(map.boxNode(NEAR_BOX));
    const double moneyBefore = g_leadHero.money;
    tap(*map.boxNode(NEAR_BOX));
    advance(1.5);
    EXPECT_EQ(server.last<Packet_C2S_MineBattle_Start>().source_id, NEAR_BOX);
    ASSERT_TRUE(map.workBar());
    // The bar paints over the map and its head-up display, the time line included, above the figure's head.
    EXPECT_GT(drawnAt(*map.workBar()), drawnAt(map.timeLine()));
    ASSERT_FALSE(map.workBar()->children().empty());
    const Point feet = map.ownAvatar()->parent()->toScreen(map.ownAvatar()->position());
    const Rect barBounds = map.workBar()->children().front()->screenBounds();
    EXPECT_NEAR(barBounds.center().x, feet.x, 1);
    EXPECT_GT(barBounds.y, feet.y);
    // The box's tip lists what it gives with the edition's own comma.
    const MineMaterialConfig& box = g_mineBattle->materials.at(1);
    const std::string comma = edition == Edition::Vietnamese ? ", " : "、";
    EXPECT_TRUE(shows(containing(commonText("common.label.money") + "*" + formatNumber(box.reward.money) + comma +
                                 g_items.at(box.reward.item.id).itemName)));
    screenshot("minebattle/gathering");
    advance(4.5);
    EXPECT_TRUE(tipped(commonText("MINE_BATTLE_7", 1)));
    // The gathering pays what the box's tip offered: the first box is of the first type.
    EXPECT_EQ(g_leadHero.money, moneyBefore + g_mineBattle->materials.at(1).reward.money);
    expectSamePurse();
    expectSameItems();
    EXPECT_FALSE(map.workBar());
    EXPECT_EQ(map.scoreText(1), "13") << "the camp's new score came with the battle info";

    const int starts = server.count<Packet_C2S_MineBattle_Start>();
    const MapAvatar* rival = map.findAvatar(NEAR_RIVAL);
    ASSERT_TRUE(rival);
    // A touch beside the box's tip closes it, and walks the figure there.
    tapAt({60, 150});
    advance(1);
    tap(*rival);
    advance(2);
    EXPECT_EQ(server.last<Packet_C2S_MineBattle_Atk>().target_id, NEAR_RIVAL);
    ASSERT_EQ(map.reports().size(), 1U);
    EXPECT_EQ(map.reports().front().text, commonText("MINE_BATTLE_24_1", rival->info.name));
    EXPECT_EQ(rival->info.state, AvatarState::Dead);
    waitUntil([rival] { return !rival->isLock; });
    EXPECT_TRUE(rival->sprite().picturePath().ends_with("_g")) << "the loser lies where he fell";
    EXPECT_EQ(server.count<Packet_C2S_MineBattle_Start>(), starts);
    screenshot("minebattle/fought");

    tap(picture("UI/534.png"));
    auto& panel = waitFor<MineBattleReport>();
    advance(1);
    EXPECT_TRUE(shows(text(map.reports().front().text).in(panel)));
    screenshot("minebattle/reports");
    // The link plays the fight over the battle, which stays open behind it with the panel.
    tap(containing(commonText("battle.label.report")).in(panel));
    const auto& viewer = waitFor<SingleBattleLayer>();
    EXPECT_EQ(viewer.parent(), &runningScene());
    EXPECT_EQ(findOpen<MineBattleLayer>(), &map);
    tap("battle.label.result");
    tap("common.label.conform");
    waitUntilGone(a<SingleBattleLayer>());
    ASSERT_EQ(findOpen<MineBattleReport>(), &panel);
    tapClose();
    advance(1);
    EXPECT_FALSE(findOpen<MineBattleReport>());

    // A later battle info leaves the count under way alone; when the time is out the line keeps the last second
    // that it told, and the server's end of the battle comes with it.
    const auto& clock = dynamic_cast<const CountdownLabel&>(map.timeLine());
    const int left = clock.left();
    ASSERT_GT(left, 10);
    push(Packet_S2C_MineBattle_GetBattleInfo{.sideAScore = 12, .sideBScore = 9, .battleLeftTime = 2});
    advance(3);
    EXPECT_NEAR(clock.left(), left - 3, 1);
    EXPECT_THAT(map.timeLine().text(), testing::Not(testing::EndsWith("00:00:01")));
    jump(clock.left() - 3);
    advance(2.5);
    EXPECT_THAT(map.timeLine().text(), testing::EndsWith("00:00:01"));
    advance(1.5);
    EXPECT_TRUE(shows(commonText("MINE_BATTLE_18", commonText("MINE_BATTLE_19_1"), commonText("MINE_BATTLE_20_1"))));
    screenshot("minebattle/ended");
    tap("common.label.ok");
    waitFor<SceneLayer>();
    EXPECT_FALSE(isButtonMarked(BTN_MINBATTLE));
}

// The server's countdowns run on its clock: each record of a player tells what is left of them. A won fight takes
// its twenty seconds off the pause after a gathering in the fight's own records; the restore line that it starts
// stays hidden, once it has run out, when the next gathering begins; and a fall shows the revive line with its gold
// revive at once, not the restore of a fight before it.
TEST_BOTH_EDITIONS(MineBattleJourney, EachRecordTellsWhatIsLeftOfTheCountdowns) {
    enterGameAsVeteran();
    advance(2);
    MineBattleLayer& map = enterFromDailyEvents();
    const MapAvatar* rival = map.findAvatar(NEAR_RIVAL);
    ASSERT_TRUE(rival && map.ownAvatar() && map.boxNode(NEAR_BOX));
    const auto& panel = dynamic_cast<const MineCountdownPanel&>(waitFor(a<MineCountdownPanel>()));
    const auto gather = [this, &map] {
        tap(*map.boxNode(NEAR_BOX));
        waitUntil([&map] { return map.workBar() != nullptr; }, 10);
        waitUntil([&map] { return map.workBar() == nullptr; }, 15);
        settle();
    };

    gather();
    const int pause = panel.gatherPauseLeft();
    EXPECT_GT(pause, 25);
    tap(*rival);
    waitUntil([rival] { return rival->info.state == AvatarState::Dead; }, 5);
    ASSERT_EQ(map.ownAvatar()->info.state, AvatarState::Alive) << "the first fight of a visit is won";
    // The panel shows the fight's records at its next second. The attack pause shows its last second as 00:00, as
    // the panel shows a count once a second after lowering it, and its words from the next second on.
    const auto fightPause = [&panel] { return panel.fightCooldown().text(); };
    waitUntil([&] { return fightPause() == "00:00:01"; }, 2);
    EXPECT_LE(panel.gatherPauseLeft(), pause - g_mineBattle->mineIntervalReduceOneKill);
    advance(1);
    EXPECT_EQ(fightPause(), "00:00:00");
    advance(1);
    EXPECT_EQ(fightPause(), commonText("battle.label.allowFight"));
    EXPECT_TRUE(shows(commonText("battle.label.restoreHealthCD")));
    advance(6);
    EXPECT_FALSE(shows(commonText("battle.label.restoreHealthCD")));

    waitUntil([&panel] { return panel.gatherPauseLeft() == 0; }, 15);
    // The panel counts in the map's step, which may end the pause a little before the server's clock does.
    advance(1);
    tap(*map.boxNode(NEAR_BOX));
    waitUntil([&map] { return map.workBar() != nullptr; }, 10);
    EXPECT_EQ(map.ownAvatar()->info.hr_cd, 0);
    advance(1);
    EXPECT_FALSE(shows(commonText("battle.label.restoreHealthCD"))) << "the gathering's notice restarted the restore";
    waitUntil([&map] { return map.workBar() == nullptr; }, 15);

    // He attacks the near rival until a fight goes against him, each time as soon as the rival stands again.
    bool fell = false;
    for (int round = 0; round < 12 && !fell; ++round) {
        waitUntil([rival] { return rival->info.state == AvatarState::Alive && !rival->isLock; }, 20);
        tap(*rival);
        advance(1.5);
        fell = map.ownAvatar()->info.state == AvatarState::Dead;
    }
    ASSERT_TRUE(fell);
    EXPECT_EQ(map.ownAvatar()->info.hr_cd, 0);
    EXPECT_TRUE(shows(commonText("battle.label.recoverCD")));
    EXPECT_TRUE(shows(picture("UI/ui_4_36_1.png")));
    screenshot("minebattle/fallen-revive-line");
}

// Leaving asks first; afterwards the map refuses him for twenty seconds, a second fewer each second.
// Half an hour into the veteran's day the battle still runs, and the daily events still lead into it.
// The server holds the player where his last walk took him: an attack from elsewhere is refused with the tip of
// the wrong place, and the figure is put back where the server has it.
TEST_F(MineBattleJourney, AnAttackFromAPlaceTheServerDoesNotHoldIsRefused) {
    enterGameAsVeteran();
    advance(2);
    MineBattleLayer& map = enterFromDailyEvents();
    const MapAvatar* rival = map.findAvatar(NEAR_RIVAL);
    ASSERT_TRUE(rival && map.ownAvatar());
    // The first blow walks him up to the rival.
    tap(*rival);
    advance(2);
    ASSERT_EQ(map.reports().size(), 1U);
    const int attacks = server.count<Packet_C2S_MineBattle_Atk>();
    // The server hears of a walk to the camp that the figure does not take.
    constexpr std::int16_t AWAY_X = 250, AWAY_Y = 720;
    send(Packet_C2S_MapRoleMove{.x = AWAY_X, .y = AWAY_Y});
    waitUntil([rival] { return rival->info.state == AvatarState::Alive && !rival->isLock; }, 20);
    // The map stands him up at the end of his count, a moment before the server's notice of it.
    advance(1.5);
    tap(*rival);
    advance(1);
    EXPECT_EQ(server.count<Packet_C2S_MineBattle_Atk>(), attacks + 1) << "the rival stood within reach";
    EXPECT_TRUE(tipped("RESULT_MINE_BATTLE_12"));
    EXPECT_EQ(map.reports().size(), 1U) << "no fight to list";
    EXPECT_EQ(map.ownAvatar()->position(), MineBattleLayer::pointToMobile({AWAY_X, AWAY_Y}));
}

// A fight that the player is drawn into on his way stops him where the fight puts him: the mark of where he was going
// goes too.
TEST_F(MineBattleJourney, AFightOnTheWayEndsTheWalkAndItsMark) {
    enterGameAsVeteran();
    advance(2);
    MineBattleLayer& map = enterFromDailyEvents();
    MapAvatar* own = map.ownAvatar();
    ASSERT_TRUE(own);
    tapAt({300, 90});
    ASSERT_TRUE(own->isWalking());
    ASSERT_TRUE(map.showsDestination());

    const Point at = MINE_MAP.pointToWeb(own->position());
    const auto x = static_cast<std::int16_t>(at.x), y = static_cast<std::int16_t>(at.y);
    const std::int8_t side = own->info.side;
    const MineBattlePlayerInfo rival = minePlayer(990001, static_cast<std::int8_t>(3 - side), x + 30, y);
    push(Packet_S2C_MineBattle_PlayerNtf{rival});
    push(Packet_S2C_MineBattle_Atk{.fightResult = MINE_FIGHT_ATTACKER_WON,
                                   .atker = rival,
                                   .target = minePlayer(g_leadHero.roleid, side, x, y, true, 8)});
    EXPECT_FALSE(own->isWalking());
    EXPECT_FALSE(map.showsDestination());
    advance(1);
    EXPECT_EQ(own->info.state, AvatarState::Dead);
    EXPECT_EQ(own->position(), MineBattleLayer::pointToMobile({double(x), double(y)}));
    EXPECT_FALSE(map.showsDestination());
}

// The client refuses an attack on a player of the own camp, and one on a player who stands in a camp's safe area, its
// very edge included; a touch on the open ground while the figure walks up to a rival calls the attack off. Lying, the
// player asks once before a gold revive; ticking "don't ask again" makes the next one go at once.
TEST_F(MineBattleJourney, RefusesMatesAndTheSafeAreasAndRevivesForGoldAsked) {
    enterGameAsVeteran();
    advance(2);
    MineBattleLayer& map = enterFromDailyEvents();
    ASSERT_TRUE(map.ownAvatar());
    const Point at = MINE_MAP.pointToWeb(map.ownAvatar()->position());
    const auto x = static_cast<std::int16_t>(at.x), y = static_cast<std::int16_t>(at.y);
    const std::int8_t side = map.ownAvatar()->info.side, rivals = static_cast<std::int8_t>(3 - side);
    const int attacks = server.count<Packet_C2S_MineBattle_Atk>();

    push(Packet_S2C_MineBattle_PlayerNtf{minePlayer(990001, side, static_cast<std::int16_t>(x + 20), y)});
    tap(*map.findAvatar(990001));
    EXPECT_TRUE(tipped("MINE_BATTLE_14"));

    const MapArea& camp = g_mineBattle->scene.entryArea.at(1);
    const auto edgeX = static_cast<std::int16_t>(camp.right), edgeY = static_cast<std::int16_t>(camp.bottom);
    push(Packet_S2C_MineBattle_PlayerNtf{minePlayer(990002, rivals, edgeX, edgeY)});
    tap(*map.findAvatar(990002));
    advance(3);
    EXPECT_TRUE(tipped("RESULT_MINE_BATTLE_13"));
    EXPECT_EQ(server.count<Packet_C2S_MineBattle_Atk>(), attacks);

    push(Packet_S2C_MineBattle_PlayerNtf{
        minePlayer(990003, rivals, static_cast<std::int16_t>(x + 140), static_cast<std::int16_t>(y - 80))});
    tap(*map.findAvatar(990003));
    advance(0.2);
    ASSERT_TRUE(map.ownAvatar()->isWalking());
    const auto isBare = [&map](Point onScreen) {
        for (const auto& [id, figure] : map.g_role_list())
            if (figure->screenBounds().contains(onScreen)) return false;
        for (std::int32_t box = 1; box < 40; ++box)
            if (map.boxNode(box) && map.boxNode(box)->screenBounds().contains(onScreen)) return false;
        return true;
    };
    Point ground{200, 120};
    while (!isBare(ground) && ground.x < SCREEN.width - 100) ground.x += 20;
    ASSERT_TRUE(isBare(ground));
    tapAt(ground);
    advance(8);
    EXPECT_EQ(server.count<Packet_C2S_MineBattle_Atk>(), attacks) << "the touch called the attack off";

    const Point here = MINE_MAP.pointToWeb(map.ownAvatar()->position());
    const auto hx = static_cast<std::int16_t>(here.x), hy = static_cast<std::int16_t>(here.y);
    const MineBattlePlayerInfo striker = minePlayer(990004, rivals, static_cast<std::int16_t>(hx + 30), hy);
    push(Packet_S2C_MineBattle_PlayerNtf{striker});
    push(Packet_S2C_MineBattle_Atk{.fightResult = MINE_FIGHT_ATTACKER_WON,
                                   .atker = striker,
                                   .target = minePlayer(g_leadHero.roleid, side, hx, hy, true, 8)});
    advance(1.5);
    tap(picture("UI/ui_4_36_1.png"));
    EXPECT_TRUE(shows(containing(commonText("MINE_BATTLE_12", g_mineBattle->clearReviveCdCost))));
    tap("common.alert.notip");
    tap("common.label.yes");
    EXPECT_EQ(server.count<Packet_C2S_MineBattle_ReviveGold>(), 1);
    tap(picture("UI/ui_4_36_1.png"));
    EXPECT_EQ(server.count<Packet_C2S_MineBattle_ReviveGold>(), 2) << "asked no more";
    EXPECT_FALSE(shows("common.alert.notip"));
}

// A player who leaves the battle loses his figure on the map; when he comes back, the notice of him brings a figure at
// his place, with its life bar although the switch has hidden the others'.
TEST_F(MineBattleJourney, APlayerWhoLeavesTheBattleLeavesTheMapAndComesBackAsANewcomer) {
    constexpr std::int64_t FIRST_MINER = 932001;
    enterGameAsVeteran();
    MineBattleLayer& map = enterFromDailyEvents();
    ASSERT_TRUE(map.g_role_list().contains(FIRST_MINER));
    const Point post = map.findAvatar(FIRST_MINER)->position();
    waitUntil([&] { return !map.g_role_list().contains(FIRST_MINER); }, 60);
    EXPECT_FALSE(g_mineBattle_store.players.contains(FIRST_MINER));

    tap(a<TickBox>().in(a<MineCountdownPanel>()));
    waitUntil([&] { return map.g_role_list().contains(FIRST_MINER); }, 60);
    const MapAvatar& back = *map.findAvatar(FIRST_MINER);
    EXPECT_EQ(back.position(), post);
    EXPECT_TRUE(back.hpBar().isVisible());
    EXPECT_EQ(back.info.side, 1);
    screenshot("minebattle/newcomer");
}

TEST_F(MineBattleJourney, StillRunsHalfAnHourIntoTheVeteransDay) {
    enterGameAsVeteran();
    jump(30 * 60);
    advance(2);
    EXPECT_TRUE(mineBattleIsRunning());
    MineBattleLayer& map = enterFromDailyEvents();
    EXPECT_TRUE(map.ownAvatar());
    screenshot("minebattle/half-an-hour-in");
}

TEST_F(MineBattleJourney, LeavesAndWaitsBeforeEnteringAgain) {
    enterGameAsVeteran();
    advance(2);
    enterFromDailyEvents();
    tap(picture("UI/ui_7_55_1.png"));
    EXPECT_TRUE(shows(commonText("MINE_BATTLE_5", 20)));
    tap("common.label.yes");
    waitFor<SceneLayer>();
    advance(1);
    EXPECT_EQ(server.last<Packet_C2S_Scene_Leave>().scene_id, SCENE_MINE_BATTLE);

    const int wait = mineBattleRetryLeft();
    EXPECT_GT(wait, 15);
    MineBattleLayer::show();
    EXPECT_TRUE(tipped(commonText("MINE_BATTLE_3", wait)));
    EXPECT_FALSE(findOpen<MineBattleLayer>());
    advance(5);
    EXPECT_EQ(mineBattleRetryLeft(), wait - 5);
    advance(wait - 5);
    MineBattleLayer::show();
    waitFor<MineBattleLayer>();
}

// A state notice without a wait lets the player try again at once, but the server still holds him off: the map of
// the refused visit stays empty, with nothing of the visit before, neither figures, boxes, scores nor time, and its way
// out still leads home.
TEST_F(MineBattleJourney, AVisitThatTheServerRefusesShowsNothingOfTheOneBefore) {
    enterGameAsVeteran();
    advance(2);
    MineBattleLayer& first = enterFromDailyEvents();
    ASSERT_EQ(first.scoreText(1), "12");
    ASSERT_FALSE(first.timeLine().text().empty());
    tap(picture("UI/ui_7_55_1.png"));
    tap("common.label.yes");
    waitFor<SceneLayer>();
    advance(1);
    push(Packet_S2C_MineBattle_StateNtf{{MINEBATTLE_STATE_START, 0, 0}});
    ASSERT_FALSE(mineBattleEntryRefusal());

    MineBattleLayer& map = enterFromDailyEvents();
    EXPECT_TRUE(tipped("RESULT_MINE_BATTLE_127"));
    EXPECT_EQ(server.count<Packet_C2S_MineBattle_GetBattleInfo>(), 1) << "the refused visit asks for nothing";
    EXPECT_TRUE(map.g_role_list().empty());
    EXPECT_FALSE(map.boxNode(NEAR_BOX));
    EXPECT_EQ(map.scoreText(1), "");
    EXPECT_EQ(map.scoreText(2), "");
    EXPECT_EQ(map.timeLine().text(), "");
    tap(picture("UI/ui_7_55_1.png"));
    tap("common.label.yes");
    waitFor<SceneLayer>();
}

// The time line starts its count on the battle info of the visit and shows the time left from the count's first second
// on: until then it is blank.
TEST_F(MineBattleJourney, TheTimeLeftShowsFromTheFirstSecondOfItsCount) {
    enterGameAsVeteran();
    advance(2);
    Owner watching;
    std::optional<double> toldAt;
    mineBattleInfoChanged.connect(watching, [&toldAt] {
        if (!toldAt) toldAt = Clock::now();
    });
    tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
    tap(picture("UI/506_1.png"));
    MineBattleLayer& map = waitFor<MineBattleLayer>();
    waitUntil([&toldAt] { return toldAt.has_value(); });
    ASSERT_TRUE(g_mineBattle_store.battleInfo);
    ASSERT_GT(g_mineBattle_store.battleInfo->battleLeftTime.left(), 0);
    waitUntil([&toldAt] { return Clock::now() - *toldAt > 0.9; });
    EXPECT_EQ(map.timeLine().text(), "");
    advance(0.3);
    EXPECT_THAT(map.timeLine().text(), testing::HasSubstr(commonText("MINE_BATTLE_4")));
}

// The two miners of the two camps at the far end of the field fight each other now and then, which the player took no
// part in: nobody lists it nor tells him of it. The one of the second camp sets upon the player once the server has him
// within reach, and wins the first time: the player lists the fight as one he lost, the tip tells his pause shortened
// by what the sandbox takes off, and he lies where the server has him.
TEST_F(MineBattleJourney, TheMinersAtTheFarEndFightEachOtherAndSetUponAPlayerWhoComesNear) {
    constexpr std::int64_t WATCHER = 932004, FACING = 932005;
    enterGameAsVeteran();
    advance(2);
    MineBattleLayer& map = enterFromDailyEvents();
    const MapAvatar* watcher = map.findAvatar(WATCHER);
    const MapAvatar* facing = map.findAvatar(FACING);
    ASSERT_TRUE(watcher && facing);
    waitUntil([&] { return watcher->isLock || facing->isLock; }, 15);
    waitUntil([&] { return !watcher->isLock && !facing->isLock; });
    EXPECT_EQ(facing->info.state, AvatarState::Dead) << "the watcher wins the first fight at the far end";
    EXPECT_TRUE(map.reports().empty());

    constexpr std::int16_t NEAR_X = 1820, NEAR_Y = 900;
    send(Packet_C2S_MapRoleMove{.x = NEAR_X, .y = NEAR_Y});
    waitUntil([&] { return !map.reports().empty(); }, 10);
    EXPECT_EQ(map.reports().front().text, commonText("MINE_BATTLE_24_3", watcher->info.name));
    EXPECT_TRUE(tipped(
        commonText("MINE_BATTLE_21", commonText("MINE_BATTLE_20_2"), g_mineBattle->mineIntervalReduceOneKillFail)));
    waitUntil([&] { return !map.ownAvatar()->isLock; });
    EXPECT_EQ(map.ownAvatar()->info.state, AvatarState::Dead);
    EXPECT_EQ(map.ownAvatar()->position(), MineBattleLayer::pointToMobile({NEAR_X, NEAR_Y}));
    advance(1);
    EXPECT_TRUE(shows(commonText("battle.label.recoverCD")))
        << "the panel shows the fight's records at its next second";
    screenshot("minebattle/set-upon");
}

// Fights, revivals and bars as the notices drive them, on players that the test brings onto the map.
TEST_F(MineBattleJourney, FightsRevivalsAndBarsFollowTheNotices) {
    enterGameAsVeteran();
    advance(2);
    MineBattleLayer& map = enterFromDailyEvents();
    ASSERT_TRUE(map.ownAvatar());

    // Whatever `fightResult` says but 2, the target wins. Nobody lists a fight the player took no part in.
    std::int64_t id = 990000;
    for (const std::int8_t outcome : {0, 1, 2}) {
        const MineBattlePlayerInfo attacker = minePlayer(++id, 1, 1400, 700);
        const MineBattlePlayerInfo target = minePlayer(++id, 2, 1430, 700);
        push(Packet_S2C_MineBattle_PlayerNtf{attacker});
        push(Packet_S2C_MineBattle_PlayerNtf{target});
        const bool attackerWins = outcome == MINE_FIGHT_ATTACKER_WON;
        MineBattlePlayerInfo fallen = attackerWins ? target : attacker;
        fallen.player.health = PlayerHealth{.hp = 0, .dead = 1};
        fallen.player.cooldowns = PlayerCooldowns{.revive_cd = 8};
        push(Packet_S2C_MineBattle_Atk{.fightResult = outcome,
                                       .atker = attackerWins ? attacker : fallen,
                                       .target = attackerWins ? fallen : target});
        const MapAvatar* loser = map.findAvatar(fallen.player.charac_id);
        const MapAvatar* winner = map.findAvatar((attackerWins ? attacker : target).player.charac_id);
        ASSERT_TRUE(loser && winner);
        waitUntil([loser] { return !loser->isLock; });
        EXPECT_EQ(loser->info.state, AvatarState::Dead) << int(outcome);
        EXPECT_EQ(winner->info.state, AvatarState::Alive) << int(outcome);
    }
    EXPECT_TRUE(map.reports().empty());

    // The last loser revives in eight steps of life, and stands up when the count is out.
    const MapAvatar* lying = map.findAvatar(id);
    ASSERT_TRUE(lying);
    advance(4.5);
    EXPECT_GT(lying->info.hpPercent, 30);
    EXPECT_LT(lying->info.hpPercent, 70);
    EXPECT_EQ(lying->info.state, AvatarState::Dead);
    advance(5);
    EXPECT_EQ(lying->info.state, AvatarState::Alive);
    EXPECT_DOUBLE_EQ(lying->info.hpPercent, 100);

    // A notice for a figure that fell here stands it up, whatever it says of death.
    const std::int64_t earlier = 990001;
    const MapAvatar* first = map.findAvatar(earlier);
    ASSERT_TRUE(first);
    push(Packet_S2C_MineBattle_PlayerNtf{minePlayer(earlier, 1, 0, 0, true)});
    EXPECT_TRUE(first->sprite().picturePath().ends_with("_dj"));
    EXPECT_EQ(first->position(), MineBattleLayer::pointToMobile({1400, 700})) << "a notice moves nobody";

    // The switch hides the other players' life bars, never the player's own.
    tap(a<TickBox>().in(a<MineCountdownPanel>()));
    EXPECT_FALSE(first->hpBar().isVisible());
    EXPECT_TRUE(map.ownAvatar()->hpBar().isVisible());
    // One who joins meanwhile shows the bar all the same, until the switch is used again.
    push(Packet_S2C_MineBattle_PlayerNtf{minePlayer(++id, 2, 1500, 800)});
    const MapAvatar* joined = map.findAvatar(id);
    ASSERT_TRUE(joined);
    EXPECT_TRUE(joined->hpBar().isVisible());
    tap(a<TickBox>().in(a<MineCountdownPanel>()));
    EXPECT_TRUE(first->hpBar().isVisible());
    EXPECT_TRUE(joined->hpBar().isVisible());

    // The server's walks of the player's own figure do not move it.
    const Point own = map.ownAvatar()->position();
    push(Packet_S2C_MapRoleMove{.charac_id = g_leadHero.roleid, .src_x = 10, .src_y = 600, .dst_x = 900, .dst_y = 900});
    advance(1);
    EXPECT_EQ(map.ownAvatar()->position(), own);

    // Another player's mining bar counts a tenth at a time, and goes when the gathering is over.
    MineBattlePlayerInfo miner = minePlayer(++id, 2, 1600, 900);
    miner.mineCD = miner.maxMineCD = 9;
    push(Packet_S2C_MineBattle_PlayerNtf{miner});
    MapAvatar* gathering = map.findAvatar(id);
    ASSERT_TRUE(gathering);
    advance(0.15);
    EXPECT_TRUE(gathering->mineBar().isVisible());
    EXPECT_NEAR(gathering->mineBar().fraction(), 8.9 / 9, 0.02);
    advance(9.2);
    EXPECT_FALSE(gathering->mineBar().isVisible());

    // The player's own bar of a type-4 box, twelve seconds long, empties in ten. The box lies at the figure's feet.
    const Point feet = MINE_MAP.pointToWeb(map.ownAvatar()->position());
    push(Packet_S2C_MineBattle_MaterialAddNtf{{{.id = 77,
                                                .type = 4,
                                                .x = static_cast<std::int16_t>(feet.x),
                                                .y = static_cast<std::int16_t>(feet.y + 30),
                                                .leftTime = 2}}});
    server.answerWith<Packet_C2S_MineBattle_Start>(Packet_S2C_MineBattle_Start{{MineBattleResult::Ok}});
    MineBattlePlayerInfo self = minePlayer(g_leadHero.roleid, 1, 0, 0);
    self.player.src.reset();
    self.player.health.reset();
    self.mineCD = self.maxMineCD = 12;
    ASSERT_TRUE(map.boxNode(77));
    tap(*map.boxNode(77));
    EXPECT_EQ(server.last<Packet_C2S_MineBattle_Start>().source_id, 77);
    push(Packet_S2C_MineBattle_PlayerNtf{self});
    ASSERT_TRUE(map.workBar());
    advance(0.15);
    EXPECT_EQ(map.workBar()->timeText(), "12");
    advance(9.6);
    EXPECT_TRUE(map.workBar());
    advance(0.4);
    EXPECT_FALSE(map.workBar());
}

// A start answered after the player tapped another box opens no bar for that box; the other box's own answer opens
// its bar, of its own length, and an answer that no start asked for opens nothing.
TEST_F(MineBattleJourney, AStartAnsweredLateOpensNoBarForTheBoxTappedSince) {
    enterGameAsVeteran();
    advance(2);
    MineBattleLayer& map = enterFromDailyEvents();
    ASSERT_TRUE(map.ownAvatar());
    const Point feet = MINE_MAP.pointToWeb(map.ownAvatar()->position());
    const auto boxAt = [](std::int32_t id, std::int8_t type, double x, double y) {
        return MineBattleMaterialInfo{.id = id,
                                      .type = type,
                                      .x = static_cast<std::int16_t>(x),
                                      .y = static_cast<std::int16_t>(y),
                                      .leftTime = 2};
    };
    // A long box at the figure's feet, a short one a walk away.
    push(Packet_S2C_MineBattle_MaterialAddNtf{{boxAt(77, 4, feet.x, feet.y + 30)}});
    push(Packet_S2C_MineBattle_MaterialAddNtf{{boxAt(78, 1, feet.x + 260, feet.y + 30)}});
    server.ignore<Packet_C2S_MineBattle_Start>();
    MineBattlePlayerInfo self = minePlayer(g_leadHero.roleid, 1, 0, 0);
    self.player.src.reset();
    self.player.health.reset();
    self.mineCD = self.maxMineCD = 5;

    ASSERT_TRUE(map.boxNode(77) && map.boxNode(78));
    const int starts = server.count<Packet_C2S_MineBattle_Start>();
    tap(*map.boxNode(77));
    EXPECT_EQ(server.last<Packet_C2S_MineBattle_Start>().source_id, 77);
    // Tapped again while its start waits, on the edge that the box's tip leaves free, the box is not asked for twice.
    const Rect bounds = map.boxNode(77)->screenBounds();
    tapAt({bounds.x + 4, bounds.center().y});
    EXPECT_EQ(server.count<Packet_C2S_MineBattle_Start>(), starts + 1);
    tap(*map.boxNode(78));
    push(Packet_S2C_MineBattle_Start{{MineBattleResult::Ok}});
    push(Packet_S2C_MineBattle_PlayerNtf{self});
    EXPECT_FALSE(map.workBar()) << "the first box's answer came after the second was tapped";
    waitUntil([this] { return server.last<Packet_C2S_MineBattle_Start>().source_id == 78; }, 10);
    push(Packet_S2C_MineBattle_Start{{MineBattleResult::Ok}});
    push(Packet_S2C_MineBattle_PlayerNtf{self});
    ASSERT_TRUE(map.workBar());
    advance(0.15);
    EXPECT_EQ(map.workBar()->timeText(), "5") << "the bar of the second box, not of the first";
    waitUntil([&map] { return map.workBar() == nullptr; }, 10);

    push(Packet_S2C_MineBattle_PlayerNtf{self});
    push(Packet_S2C_MineBattle_Start{{MineBattleResult::Ok}});
    EXPECT_FALSE(map.workBar()) << "no start was waiting for this answer";
    server.restore<Packet_C2S_MineBattle_Start>();
}

// A box in reach still shows what it gives while the pause after a gathering runs; the start is refused here with the
// seconds left, and nothing is asked of the server.
TEST_BOTH_EDITIONS(MineBattleJourney, APauseAfterAGatheringRefusesTheNextWithItsSecondsLeft) {
    enterGameAsVeteran();
    advance(2);
    MineBattleLayer& map = enterFromDailyEvents();
    ASSERT_TRUE(map.ownAvatar());
    const Point feet = MINE_MAP.pointToWeb(map.ownAvatar()->position());
    constexpr std::int32_t BOX_ID = 77;
    constexpr std::int8_t RICHEST = 4;
    push(Packet_S2C_MineBattle_MaterialAddNtf{{{.id = BOX_ID,
                                                .type = RICHEST,
                                                .x = static_cast<std::int16_t>(feet.x),
                                                .y = static_cast<std::int16_t>(feet.y + 30),
                                                .leftTime = 3}}});
    MineBattlePlayerInfo self = minePlayer(g_leadHero.roleid, 1, 0, 0);
    self.player.src.reset();
    self.player.health.reset();
    self.mineInterval = 25;
    push(Packet_S2C_MineBattle_PlayerNtf{self});
    ASSERT_TRUE(map.boxNode(BOX_ID));

    const int starts = server.count<Packet_C2S_MineBattle_Start>();
    tap(*map.boxNode(BOX_ID));
    EXPECT_TRUE(tipped(commonText("MINE_BATTLE_9", 25)));
    EXPECT_EQ(server.count<Packet_C2S_MineBattle_Start>(), starts);
    EXPECT_FALSE(map.workBar());
    // The tip's lines: the reward, the box type's points and the box's uses left.
    const MineMaterialConfig& row = g_mineBattle->materials.at(RICHEST);
    const std::string comma = edition == Edition::Vietnamese ? ", " : "、";
    const std::string reward = commonText("common.label.money") + "*" + formatNumber(row.reward.money) + comma +
                               g_items.at(row.reward.item.id).itemName + "*" + std::to_string(row.reward.item.count);
    for (const std::string& line : compomentsSepByString(commonText("MINE_BATTLE_8", reward, row.score, 3), "<br>"))
        EXPECT_TRUE(shows(text(line))) << line;
    // Each line's caption takes the edition's colon.
    const std::string caption = edition == Edition::Vietnamese ? "Thưởng: " : "奖励：";
    EXPECT_TRUE(shows(text(caption + reward)));
    screenshot("minebattle/paused-box-tip");
}

// As a new player plays it: he uses the near box up, loses a fight and lies until he stands again, leaves in the
// middle of a gathering, and finds on coming back that nothing of it is left running and the camps' scores are those
// the sandbox pays.
TEST_BOTH_EDITIONS(MineBattleJourney, UsesABoxUpFallsRevivesAndLeavesMidGathering) {
    enterGameAsVeteran();
    advance(2);
    MineBattleLayer* map = &enterFromDailyEvents();
    const auto score = [&map] { return std::stoi(map->scoreText(1)); };

    // The near box gives two gatherings, thirty seconds apart; each adds its points to the camp.
    for (int use = 0; use < 2; ++use) {
        ASSERT_TRUE(map->boxNode(NEAR_BOX)) << use;
        const int before = score();
        // The box's tip from the first tap still covers the box's middle: he taps its free edge, which closes the
        // tip and reaches the box.
        const int starts = server.count<Packet_C2S_MineBattle_Start>();
        const Rect bounds = map->boxNode(NEAR_BOX)->screenBounds();
        tapAt({bounds.x + 4, bounds.center().y});
        advance(1.5);
        ASSERT_EQ(server.count<Packet_C2S_MineBattle_Start>(), starts + 1) << use;
        ASSERT_TRUE(map->workBar()) << use;
        waitUntil([&map] { return map->workBar() == nullptr; }, 30);
        settle();
        // The near box is of the first kind; a mate may gather too meanwhile.
        const int points = g_mineBattle->materials.find(1)->score;
        EXPECT_TRUE(tipped(commonText("MINE_BATTLE_7", points))) << use;
        EXPECT_GE(score() - before, points) << use;
        screenshot(fmt::format("minebattle/explore-gathered-{}", use));
        advance(31);
    }
    EXPECT_FALSE(map->boxNode(NEAR_BOX)) << "a box used twice is gone";

    // He attacks the near rival until a fight goes against him; he lies, then stands up with full life.
    // Once, while the rival he beat still lies, he strikes again: the server starts no fight and tells him nothing.
    bool fell = false;
    bool struckFallen = false;
    for (int round = 0; round < 12 && !fell; ++round) {
        const MapAvatar* rival = map->findAvatar(NEAR_RIVAL);
        ASSERT_TRUE(rival);
        waitUntil([rival] { return rival->info.state == AvatarState::Alive && !rival->isLock; }, 20);
        tap(*rival);
        advance(3);
        fell = map->ownAvatar()->info.state == AvatarState::Dead;
        if (!fell && !struckFallen && rival->info.state == AvatarState::Dead) {
            struckFallen = true;
            const int attacks = server.count<Packet_C2S_MineBattle_Atk>();
            const std::size_t fights = map->reports().size();
            tap(*rival);
            advance(0.5);
            EXPECT_EQ(server.count<Packet_C2S_MineBattle_Atk>(), attacks + 1);
            EXPECT_FALSE(tipped("RESULT_MINE_BATTLE_12")) << "the fallen rival is no wrong position";
            EXPECT_EQ(map->reports().size(), fights);
        }
    }
    EXPECT_TRUE(struckFallen);
    screenshot("minebattle/explore-fallen");
    ASSERT_TRUE(fell) << server.count<Packet_C2S_MineBattle_Atk>() << " attacks, " << map->reports().size()
                      << " fights";
    EXPECT_FALSE(map->reports().empty());
    waitUntil([&map] { return map->ownAvatar()->info.state == AvatarState::Alive; }, 15);
    screenshot("minebattle/explore-revived");

    // Off to a box of the field; he leaves while gathering it.
    advance(31);
    const Node* box = nullptr;
    for (std::int32_t id = 2; id < 12 && !box; ++id) box = map->boxNode(id);
    ASSERT_TRUE(box);
    tap(*box);
    waitUntil([&map] { return map->workBar() != nullptr; }, 20);
    screenshot("minebattle/explore-gathering");
    const int stops = server.count<Packet_C2S_MineBattle_Stop>();
    tap(picture("UI/ui_7_55_1.png"));
    tap("common.label.yes");
    waitFor<SceneLayer>();
    // The gathering he left is called off once the server has let him go.
    waitUntil([&] { return server.count<Packet_C2S_MineBattle_Stop>() == stops + 1; }, 5);
    EXPECT_TRUE(g_mineBattle_store.retry.isRunning());

    advance(g_mineBattle->reEntryCd + 1);
    map = &enterFromDailyEvents();
    advance(1);
    EXPECT_FALSE(map->workBar()) << "the gathering he left is over";
    ASSERT_TRUE(map->ownAvatar());
    EXPECT_EQ(map->ownAvatar()->info.state, AvatarState::Alive);
    ASSERT_TRUE(g_mineBattle_store.battleInfo);
    EXPECT_EQ(map->scoreText(1), std::to_string(g_mineBattle_store.battleInfo->sideAScore));
    EXPECT_EQ(map->scoreText(2), std::to_string(g_mineBattle_store.battleInfo->sideBScore));
    screenshot("minebattle/explore-back");
}

}  // namespace
}  // namespace ink::test
