#include <algorithm>

#include <fmt/ranges.h>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/hallOfFame.h"
#include "game/protocol/protocol_c2s_pkelite.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/activity/DailyLayer.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/championship/ChampionRules.h"
#include "game/screens/championship/ChampionshipLayer.h"
#include "game/screens/halloffame/CelebrityPanel.h"
#include "game/screens/halloffame/ElitePanels.h"
#include "game/screens/halloffame/HallOfFameLayer.h"
#include "game/screens/halloffame/StrategyPopup.h"
#include "game/state/HallOfFameStore.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/ScrollViewGenerator.h"
#include "game/toolkit/Stacking.h"
#include "game/toolkit/TipLayer.h"
#include "platform/shell/InkAlertLayer.h"
#include "sandbox/Belongings.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using testing::FieldsAre;

class HallOfFameJourney : public Journey {
protected:
    HallOfFameJourney() { server.playerKind = sandbox::RoleKind::Veteran; }

    /// From the daily events through the championship screen, as a player goes there.
    HallOfFameLayer& openHall() {
        openHallFromChampionship();
        HallOfFameLayer& hall = waitFor<HallOfFameLayer>();
        waitWhileBusy();
        advance(1);
        return hall;
    }

    void openHallFromChampionship() {
        if (!findOpen<ChampionshipLayer>()) {
            tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
            waitFor<DailyLayer>();
            tap(picture("UI/495_1.png").in(a<DailyLayer>()));
            waitFor<ChampionshipLayer>();
        }
        tap(text("champion.label.hallOfFame").in(a<ChampionshipLayer>()));
        settle();
    }

    ElitePanels& ladder(const HallOfFameLayer& hall) {
        EXPECT_NE(hall.ladder(), nullptr);
        return *hall.ladder();
    }

    void watchFight() {
        waitFor<SingleBattleLayer>();
        tap("battle.label.result");
        tap("common.label.conform");
        waitUntilGone(a<SingleBattleLayer>());
    }
};

TEST_BOTH_EDITIONS(HallOfFameJourney, WorshipsBeatsTheEliteClaimsABoxAndWatchesAnotherFight) {
    enterGame();
    HallOfFameLayer& hall = openHall();
    EXPECT_THAT(server.receivedTypes(), testing::IsSupersetOf({C2S_PKELITE_ENTER, C2S_PKELITE_QUERY_INFO}));
    // The veteran faces the fifth elite of the first difficulty, worshipped twice: half of 47500, less a fifth.
    ElitePanels& panels = ladder(hall);
    EXPECT_EQ(panels.strengthShown()->shownText(), "19000");
    EXPECT_EQ(panels.scoreShown()->shownText(), "20/24");
    EXPECT_TRUE(panels.hasNextFigure());
    // The elite stands at its figure's own size.
    ASSERT_NE(panels.currentFigureShown(), nullptr);
    EXPECT_EQ(panels.currentFigureShown()->scaleX(), 1);
    EXPECT_FALSE(panels.boxIsReady());
    EXPECT_EQ(panels.rewardCells(), 4);
    screenshot("halloffame/ladder");

    // The last free worship, then one for 5 gold after the question.
    tap(*panels.worshipButton());
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_C2S_PkElite_Worship>().index, 5);
    EXPECT_EQ(panels.strengthShown()->shownText(), "16625");
    const double golds = g_leadHero.golds;
    tap(*panels.worshipButton());
    advance(1);
    // The question is a little smaller than the alerts' own texts.
    const auto& question =
        dynamic_cast<const Label&>(waitFor(containing(commonText("halloffame.worship_1")).in(a<InkAlertLayer>())));
    EXPECT_EQ(question.layout().fontSize, 11.5);
    screenshot("halloffame/worship");
    tap("common.label.yes");
    waitWhileBusy();
    advance(1);
    EXPECT_EQ(g_leadHero.golds, golds - 5);
    EXPECT_EQ(hall.goldText().text(), formatWhole(golds - 5));
    EXPECT_EQ(currentElite()->worship_times, 4);
    expectSamePurse();

    // The win moves the veteran on and reaches the second box. The money won is told by the fight's result, not by a
    // tip before the fight is seen.
    tips.clear();
    tap(*panels.challengeButton());
    EXPECT_THAT(server.last<Packet_C2S_PkElite_Fight>(), FieldsAre(1, 5));
    waitFor<SingleBattleLayer>();
    const std::string money = commonText("common.label.money");
    EXPECT_TRUE(std::ranges::none_of(tips, [&](const std::string& tip) { return tip.starts_with(money); }))
        << fmt::format("{}", fmt::join(tips, " | "));
    watchFight();
    waitUntil([&] { return hallOfFame.ladder->index == 6 && hall.ladder() && hall.ladder()->boxIsReady(); });
    ElitePanels& after = ladder(hall);
    EXPECT_EQ(after.scoreShown()->shownText(), "24/24");
    tap(*after.boxButton());
    waitWhileBusy();
    advance(2);
    EXPECT_EQ(server.last<Packet_C2S_PkElite_GetReward>().box_id, 1);
    EXPECT_EQ(after.scoreShown()->shownText(), "24/32");
    EXPECT_FALSE(after.boxIsReady());
    EXPECT_EQ(hall.moneyText().text(), formatWhole(g_leadHero.money));
    expectSamePurse();

    // Another player's fight against the sixth elite.
    tap(*after.fightMethodLink());
    waitWhileBusy();
    StrategyPopup& strategies = waitFor<StrategyPopup>();
    EXPECT_THAT(server.last<Packet_C2S_PkElite_QueryReport>(), FieldsAre(1, 6));
    ASSERT_EQ(strategies.viewButtons().size(), 3U);
    // The list lies in front of the windows of the scene, as the other lists of fights do.
    EXPECT_EQ(strategies.zOrder(), Z_POPUP);
    screenshot("halloffame/strategies");
    tap(*strategies.viewButtons().front());
    watchFight();
    EXPECT_TRUE(shows(a<HallOfFameLayer>()));

    // Back on the championship, whose bar shows the money that the box brought.
    tap(picture("UI/ui_7_56_1.png").in(a<HallOfFameLayer>()));
    waitUntilGone(a<HallOfFameLayer>());
    EXPECT_TRUE(shows(text(formatWhole(g_leadHero.money)).in(a<ChampionshipLayer>())));
}

TEST_BOTH_EDITIONS(HallOfFameJourney, TheCelebritiesArrowsNameTheGroupOfTheFirstCard) {
    enterGame();
    openHall();
    tap("halloffame.celebrityThisWeek");
    CelebrityPanel& panel = waitFor<CelebrityPanel>();
    waitWhileBusy();
    advance(1);
    ASSERT_EQ(panel.cardCount(), 32);
    // The row of four stands in the middle of the window, between its arrows.
    ASSERT_NE(panel.row(), nullptr);
    EXPECT_EQ(panel.row()->screenBounds().center(), SCREEN.center());
    EXPECT_EQ(panel.backArrow()->screenBounds().center().y, SCREEN.center().y);
    EXPECT_EQ(panel.onArrow()->screenBounds().center().y, SCREEN.center().y);
    screenshot("halloffame/celebrities");
    std::vector<std::string> titles;
    for (int press = 0; press < 7; ++press) {
        tap(*panel.onArrow());
        titles.push_back(panel.title()->text());
    }
    const auto group = [](int n) { return numberedText("halloffame.masterRankingTop_", n); };
    EXPECT_THAT(titles, testing::ElementsAre(group(1), group(1), group(1), group(2), group(2), group(3), group(4)));
    EXPECT_FALSE(panel.onArrow()->isEnabled());
    EXPECT_TRUE(panel.backArrow()->isEnabled());
    screenshot("halloffame/celebritiesEnd");
    // And back to the first card, four at a time.
    titles.clear();
    for (int press = 0; press < 7; ++press) {
        tap(*panel.backArrow());
        titles.push_back(panel.title()->text());
    }
    EXPECT_THAT(titles, testing::ElementsAre(group(3), group(2), group(2), group(1), group(1), group(1), group(1)));
    EXPECT_FALSE(panel.backArrow()->isEnabled());
    EXPECT_TRUE(panel.onArrow()->isEnabled());

    // A drag of the row names the group of the card it leaves first, like the arrows.
    ASSERT_NE(panel.row(), nullptr);
    for (int times = 0; times < 12; ++times) drag(*panel.row(), {-300, 0});
    settle();
    const int first = panel.row()->firstShown();
    EXPECT_GE(first, 24);
    EXPECT_EQ(panel.title()->text(), group(celebrityGroup(first)));
    tapAt({452, 26});
    waitUntilGone(a<CelebrityPanel>());
    EXPECT_TRUE(shows(a<HallOfFameLayer>()));
}

TEST_BOTH_EDITIONS(HallOfFameJourney, RefusalsSpeakAndAClosedHallLetsNobodyIn) {
    enterGame();
    // The hall's refusal of the entry closes it before the ladder is asked for, also with the code that says nothing.
    for (const std::int8_t code : {3, 8}) {
        SCOPED_TRACE(code);
        server.answerWith<Packet_C2S_PkElite_Enter>(Packet_s2c_PkElite_Enter{HallOfFameResult{code}});
        HallOfFameLayer::load();
        settle();
        waitWhileBusy();
        EXPECT_EQ(static_cast<bool>(tipped("FAME_ERROR_3")), code == 3);
        EXPECT_FALSE(shows(a<HallOfFameLayer>()));
        EXPECT_EQ(server.count<Packet_C2S_PkElite_QueryInfo>(), 0);
    }
    // An entry that is never answered closes the empty hall when its wait ends, and the championship beneath takes
    // taps again; the late answer opens nothing.
    server.ignore<Packet_C2S_PkElite_Enter>();
    openHallFromChampionship();
    EXPECT_TRUE(shows(a<HallOfFameLayer>()));
    advance(REPLY_TIMEOUT + 1);
    EXPECT_FALSE(shows(a<HallOfFameLayer>()));
    push(Packet_s2c_PkElite_Enter{HallOfFameResult::Ok});
    EXPECT_FALSE(shows(a<HallOfFameLayer>()));
    EXPECT_EQ(server.count<Packet_C2S_PkElite_QueryInfo>(), 0);
    // A hall opened again after an entry's wait ended is answered by its own entry: the late refusal of the first one
    // neither speaks nor closes it.
    openHallFromChampionship();
    advance(REPLY_TIMEOUT + 1);
    ASSERT_FALSE(shows(a<HallOfFameLayer>()));
    openHallFromChampionship();
    push(Packet_s2c_PkElite_Enter{HallOfFameResult{2}});
    EXPECT_FALSE(tipped("FAME_ERROR_2"));
    EXPECT_TRUE(shows(a<HallOfFameLayer>()));
    push(Packet_s2c_PkElite_Enter{HallOfFameResult::Ok});
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_PkElite_QueryInfo>(), 1);
    tapAt({452, 26});
    waitUntilGone(a<HallOfFameLayer>());
    tap(text("CHAMPIONSHIP_1").in(a<ChampionshipLayer>()));
    tapClose(a<ChampionRuleDialog>());
    server.restore<Packet_C2S_PkElite_Enter>();

    // A refused ladder closes the hall too.
    server.answerWith<Packet_C2S_PkElite_QueryInfo>(Packet_s2c_PkElite_QueryInfo{.result = HallOfFameResult{8}});
    HallOfFameLayer::load();
    settle();
    waitWhileBusy();
    EXPECT_FALSE(shows(a<HallOfFameLayer>()));
    server.restore<Packet_C2S_PkElite_QueryInfo>();

    // A code with no words of its own builds the ladder again from a fresh ladder.
    const int asked = server.count<Packet_C2S_PkElite_QueryInfo>();
    HallOfFameLayer& hall = openHall();
    server.answerWith<Packet_C2S_PkElite_Worship>(Packet_s2c_PkElite_Worship{.result = HallOfFameResult{9}});
    tap(*ladder(hall).worshipButton());
    waitWhileBusy();
    advance(1);
    EXPECT_EQ(server.count<Packet_C2S_PkElite_QueryInfo>(), asked + 2);
    EXPECT_EQ(countOf(a<ElitePanels>()), 1);
    server.restore<Packet_C2S_PkElite_Worship>();

    // A worship of an elite whom the ladder no longer holds is told that there is no such elite.
    hallOfFame.ladder->index = 9;
    tap(*ladder(hall).worshipButton());
    waitWhileBusy();
    EXPECT_TRUE(tipped("FAME_ERROR_4"));
    askFameLadder();
    waitWhileBusy();
    ASSERT_EQ(hallOfFame.ladder->index, 5);

    // Code 8 shows nothing; code 6 names the next box's score.
    server.answerWith<Packet_C2S_PkElite_Worship>(Packet_s2c_PkElite_Worship{.result = HallOfFameResult{8}});
    tap(*ladder(hall).worshipButton());
    waitWhileBusy();
    EXPECT_FALSE(tipped("FAME_ERROR_8"));
    tap(*ladder(hall).boxButton());
    EXPECT_TRUE(tipped(commonText("FAME_ERROR_6", 24)));
    EXPECT_EQ(server.count<Packet_C2S_PkElite_GetReward>(), 0);
    // Beside it the box's contents, the money first and written as the items are.
    EXPECT_TRUE(shows(text(writesWordsApart() ? "Bạc*1500000" : "银两*1500000").in(a<TipLayer>())));

    // A hall closed to the role in the meantime refuses the week's elites: the panel keeps its frame without cards.
    server.player().state<sandbox::RoleRecord>().level = 1;
    tap(text("halloffame.celebrityThisWeek"));
    CelebrityPanel& panel = waitFor<CelebrityPanel>();
    waitWhileBusy();
    EXPECT_TRUE(tipped("FAME_ERROR_1"));
    EXPECT_EQ(panel.title(), nullptr);
    tapAt({452, 26});
    waitUntilGone(a<CelebrityPanel>());
    EXPECT_TRUE(shows(a<HallOfFameLayer>()));
}

// A challenge that is not answered in time opens the button again when its wait ends, and the next press fights
// again; each answer is booked by its own challenge.
TEST_F(HallOfFameJourney, AnUnansweredChallengeLetsThePlayerChallengeAgain) {
    enterGame();
    HallOfFameLayer& hall = openHall();
    server.holdReplies();
    tap(*ladder(hall).challengeButton());
    EXPECT_EQ(server.count<Packet_C2S_PkElite_Fight>(), 1);
    advance(REPLY_TIMEOUT + 1);
    tap(*ladder(hall).challengeButton());
    EXPECT_EQ(server.count<Packet_C2S_PkElite_Fight>(), 2) << "the button is live again";
    // The late answer plays the first fight; the second, for the elite just beaten, finds him gone.
    server.releaseReplies();
    watchFight();
    waitWhileBusy();
    EXPECT_TRUE(tipped("FAME_ERROR_4"));
}

// A box claimed once the player has closed the hall and come back: the hall opened since shows the next box, without
// the opening effect.
TEST_F(HallOfFameJourney, ABoxClaimedAfterTheHallWasOpenedAgainOpensNothingThere) {
    enterGame();
    openHall();
    EliteLadderInfo ready = *hallOfFame.ladder;
    ready.score = 24;
    server.answerWith<Packet_C2S_PkElite_QueryInfo>(ready);
    const auto reopen = [this] {
        tap(picture("UI/ui_7_56_1.png").in(a<HallOfFameLayer>()));
        waitUntilGone(a<HallOfFameLayer>());
        return &openHall();
    };
    HallOfFameLayer* hall = reopen();
    ASSERT_TRUE(ladder(*hall).boxIsReady());
    server.ignore<Packet_C2S_PkElite_GetReward>();
    tap(*ladder(*hall).boxButton());
    advance(11);
    hall = reopen();
    push(Packet_s2c_PkElite_GetReward{.result = HallOfFameResult::Ok, .box_id = 1});
    EXPECT_FALSE(shows(picture("Effect/1320225_2")));
    EXPECT_FALSE(ladder(*hall).boxIsReady());
    EXPECT_EQ(ladder(*hall).scoreShown()->shownText(), "24/32");
}

// The week's elites that a panel asked for, answered once the player has closed it and opened another: the new panel
// draws the answer to its own question only.
TEST_F(HallOfFameJourney, ACelebritiesPanelOpenedAgainDrawsTheAnswerToItsOwnQuestion) {
    enterGame();
    openHall();
    server.ignore<Packet_C2S_PkElite_QueryElites>();
    const auto openPanel = [this] {
        tap(text("halloffame.celebrityThisWeek").in(a<HallOfFameLayer>()));
        return &waitFor<CelebrityPanel>();
    };
    openPanel();
    advance(REPLY_TIMEOUT + 1);
    tap(picture("UI/ui_7_56_1.png").in(a<CelebrityPanel>()));
    waitUntilGone(a<CelebrityPanel>());
    CelebrityPanel* panel = openPanel();
    EXPECT_EQ(server.count<Packet_C2S_PkElite_QueryElites>(), 2);

    const auto elites = [](int count) {
        Packet_s2c_PkElite_QueryElites reply{.result = HallOfFameResult::Ok, .count = static_cast<std::int8_t>(count)};
        for (int at = 1; at <= count; ++at) reply.elites.push_back({.name = fmt::format("Elite{}", at)});
        return reply;
    };
    push(elites(1));
    EXPECT_EQ(panel->title(), nullptr) << "the closed panel's answer";
    push(elites(6));
    waitUntil([&] { return panel->cardCount() == 6; });
}

// The week's elites refused once the panel's wait gave up, the player still on it: nothing is told, and the panel
// keeps its frame without cards.
TEST_F(HallOfFameJourney, ACelebritiesRefusalAfterTheWaitGaveUpTellsNothing) {
    enterGame();
    openHall();
    server.ignore<Packet_C2S_PkElite_QueryElites>();
    tap(text("halloffame.celebrityThisWeek").in(a<HallOfFameLayer>()));
    CelebrityPanel& panel = waitFor<CelebrityPanel>();
    advance(REPLY_TIMEOUT + 1);
    push(Packet_s2c_PkElite_QueryElites{.result = HallOfFameResult{3}});
    EXPECT_FALSE(tipped("FAME_ERROR_3"));
    EXPECT_EQ(panel.title(), nullptr);
    EXPECT_TRUE(shows(a<CelebrityPanel>()));
}

TEST_BOTH_EDITIONS(HallOfFameJourney, AFullScoreEndsTheChallengesAndALadderWithoutElitesShowsNoPanels) {
    enterGame();
    Packet_s2c_PkElite_QueryInfo full{
        .result = HallOfFameResult::Ok, .level = 3, .index = 32, .free_worship_times = 0, .score = 96, .cur_reward = 9};
    full.elites = {
        EliteInfo{.server = "S9", .name = "Wu", .hero_id = 100003, .potential = 90000, .rank = 1, .level = 3}};
    server.answerWith<Packet_C2S_PkElite_QueryInfo>(full);
    HallOfFameLayer& hall = openHall();
    ElitePanels& panels = ladder(hall);
    EXPECT_EQ(panels.scoreShown()->shownText(), "96/96");
    EXPECT_FALSE(panels.challengeButton()->isEnabled());
    EXPECT_FALSE(panels.hasNextFigure());
    EXPECT_EQ(panels.rewardCells(), 0);
    EXPECT_FALSE(shows("FAME_5"));
    tap(*panels.boxButton());
    EXPECT_TRUE(tipped("halloffame.gotAllRewardsAlready"));
    screenshot("halloffame/full");
    tapAt({452, 26});
    waitUntilGone(a<HallOfFameLayer>());

    // Nobody left to face: the frame stands, the panels do not.
    full.elites.clear();
    server.answerWith<Packet_C2S_PkElite_QueryInfo>(full);
    HallOfFameLayer& bare = openHall();
    EXPECT_EQ(ladder(bare).challengeButton(), nullptr);
    EXPECT_TRUE(shows("halloffame.celebrityThisWeek"));
}

class NewRoleHallOfFameJourney : public Journey {};

TEST_BOTH_EDITIONS(NewRoleHallOfFameJourney, ANewRoleFindsTheHallClosed) {
    enterGame();
    HallOfFameLayer::load();
    settle();
    EXPECT_TRUE(tipped("FAME_ERROR"));
    EXPECT_FALSE(shows(a<HallOfFameLayer>()));
    EXPECT_EQ(server.count<Packet_C2S_PkElite_Enter>(), 0);
}

}  // namespace
}  // namespace ink::test
