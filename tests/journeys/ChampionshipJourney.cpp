#include <fmt/format.h>

#include "game/channel/ChannelRecord.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_champion.h"
#include "game/protocol/protocol_s2c_champion.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/activity/DailyLayer.h"
#include "game/screens/battle/FightResultNode.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/championship/BracketPanel.h"
#include "game/screens/championship/BracketReports.h"
#include "game/screens/championship/ChampionRules.h"
#include "game/screens/championship/ChampionScoreLayer.h"
#include "game/screens/championship/ChampionshipLayer.h"
#include "game/screens/championship/EliminationRecord.h"
#include "game/screens/championship/PairingPopup.h"
#include "game/screens/championship/UploadPopup.h"
#include "game/screens/city/SceneLayer.h"
#include "game/state/ChampionStore.h"
#include "game/state/ChampionshipChoices.h"
#include "game/state/ChatBus.h"
#include "game/state/RoleStore.h"
#include "game/tables/TableFolders.h"
#include "game/tables/xml_champion.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/ItemPager.h"
#include "game/toolkit/ProgressHUD.h"
#include "platform/base/Files.h"
#include "platform/engine/ScrollView.h"
#include "sandbox/Belongings.h"
#include "sandbox/Championship.h"
#include "tests/journeys/ChampionshipWay.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using ChampionshipJourney = ChampionshipWay;

TEST_BOTH_EDITIONS(ChampionshipJourney, FollowsThePromotionSwitchesMatchesAndUploadsAfterClearingTheCooldown) {
    enterGame();
    openChampionship();
    settle();
    EXPECT_EQ(server.count<Packet_c2s_ChampionQueryChampionInfo>(), 1);
    EXPECT_EQ(server.count<Packet_c2s_ChampionEnter>(), 1);
    EXPECT_EQ(server.count<Packet_c2s_ChampionPromotionNodesInfo>(), 2) << "once for the stage, once on entering";
    EXPECT_EQ(server.last<Packet_c2s_ChampionPromotionPlayersInfo>().matchID, JUNIOR_MATCH);
    EXPECT_TRUE(shows(containing(commonText("champion.promotion.des"))));
    EXPECT_TRUE(shows(text(commonText("CHAMPIONSHIP_14", commonText("CHAMPIONSHIP_16")))));
    const BracketPanel& bracket = waitFor<ChampionshipLayer>().bracketPanel();
    ASSERT_NE(bracket.slot(40), nullptr);
    EXPECT_EQ(bracket.slot(40)->color(), (Color{0, 255, 0})) << "the player's own name";
    EXPECT_NE(bracket.slot(41)->text().find('.'), std::string::npos) << "name and server";
    EXPECT_TRUE(bracket.isLit(40, 20));
    EXPECT_FALSE(bracket.isLit(41, 20));
    EXPECT_FALSE(bracket.isLit(20, 10)) << "not fought yet";
    // Only the decided links are drawn: the first round's, and none of the rounds after it nor of the final.
    EXPECT_EQ(countOf(picture("UI/ui_13_627_1.png").in(a<BracketPanel>())),
              static_cast<int>(std::ranges::count_if(tournament().winners[JUNIOR_MATCH], [](const auto& node) {
                  return node.first >= 16 && node.second > 0;
              })));
    EXPECT_EQ(countOf(picture("UI/ui_13_627_4.png").in(a<BracketPanel>())), 0);
    EXPECT_EQ(countOf(picture("UI/ui_13_627_5.png").in(a<BracketPanel>())), 0);
    // The right half's elbows are mirrored toward the middle; the straight lines into the final are not.
    for (const auto& [child, node, mirrored] :
         {std::tuple{2, 1, false}, {3, 1, false}, {4, 2, false}, {6, 3, true}, {48, 24, true}, {32, 16, false}}) {
        ASSERT_NE(bracket.link(child, node), nullptr) << child;
        EXPECT_EQ(bracket.link(child, node)->isFlippedX(), mirrored) << child << " into " << node;
    }
    screenshot("championship/promotion");

    // With the first round alone decided, the reports list it, the tab after it lists nothing, the rounds ahead are
    // out of reach, and the bar's fill is uncovered a sixth of the way up.
    tap(picture("UI/684_1.png"));
    BracketReports& reports = waitFor<BracketReports>();
    EXPECT_EQ(reports.listedRound(), 16);
    EXPECT_EQ(reports.rowCount(), 16);
    const ScrollView& pairings = reports.pairingList();
    EXPECT_NEAR(pairings.content().children().front()->screenBounds().top(), pairings.screenBounds().top(), 0.01)
        << "the first pairing at the list's top";
    EXPECT_TRUE(shows(picture("UI/540_5.png").in(a<BracketReports>())));
    EXPECT_TRUE(shows(picture("UI/539.png").in(a<BracketReports>())));
    for (int tab = 1; tab <= 6; ++tab) {
        const int face = tab == 5 ? 2 : tab == 6 ? 1 : 3;
        EXPECT_TRUE(shows(picture(fmt::format("UI/542_{}_{}.png", face, tab)).in(a<BracketReports>()))) << tab;
    }
    EXPECT_DOUBLE_EQ(reports.progressBar().height(), 212.0 / 6);
    EXPECT_DOUBLE_EQ(reports.progressBar().children().front()->height(), 212) << "uncovered, not squeezed";
    screenshot("championship/reports-first-round");
    // The tab that lists nothing leaves the list's scroll size as it was; a pairing decided in the other match lists
    // the round under way again.
    tap(picture("UI/542_1_6.png"));
    EXPECT_EQ(reports.listedRound(), 32);
    EXPECT_EQ(reports.rowCount(), 0);
    EXPECT_DOUBLE_EQ(pairings.content().height(), 16 * 52.0);
    push(Packet_S2C_ChampionPromotionPkEnd{.matchID = MASTER_MATCH, .nodeID = 10, .winID = 20});
    EXPECT_EQ(reports.listedRound(), 16);
    EXPECT_EQ(reports.rowCount(), 16);
    tap(picture("UI/ui_7_55_1.png").in(a<BracketReports>()));
    waitUntilGone(a<BracketReports>());

    // Winners that point in a circle draw what they can and hang nothing.
    push(Packet_S2C_ChampionPromotionPkEnd{.matchID = JUNIOR_MATCH, .nodeID = 1, .winID = 2});
    push(Packet_S2C_ChampionPromotionPkEnd{.matchID = JUNIOR_MATCH, .nodeID = 2, .winID = 1});
    EXPECT_TRUE(bracket.isLit(2, 1));
    EXPECT_TRUE(shows(a<ChampionshipLayer>()));

    // Once the pairings are fought, the line tells how far the player has come.
    push(Packet_S2C_ChampionUpdateServerStatus{JUNIOR_MATCH, ChampionStage::PromotionFights});
    EXPECT_TRUE(shows(
        text(joinWords({commonText("CHAMPIONSHIP_34"), commonText("CHAMPIONSHIP_16"), commonText("CHAMPIONSHIP_29")}))))
        << "won the first pairing";

    tap(picture("UI/ui_7_171_1.png"));
    settle();
    EXPECT_EQ(server.last<Packet_c2s_ChampionPromotionPlayersInfo>().matchID, MASTER_MATCH);
    EXPECT_EQ(championState.info->currentMatch, MASTER_MATCH);
    const int asked = server.count<Packet_c2s_ChampionPromotionPlayersInfo>();
    tap(picture("UI/ui_7_171_1.png"));
    settle();
    EXPECT_EQ(server.count<Packet_c2s_ChampionPromotionPlayersInfo>(), asked) << "the match already shown";

    // The upload waits out the half hour left of the veteran's cooldown, or pays it off.
    tap("CHAMPIONSHIP_2");
    waitFor<UploadPopup>();
    EXPECT_TRUE(shows(containing("00:29:").in(a<UploadPopup>())));
    screenshot("championship/upload");
    tap(text("CHAMPIONSHIP_10").in(a<UploadPopup>()));
    EXPECT_EQ(server.count<Packet_c2s_ChampionUpdate>(), 0) << "no upload while the cooldown runs";

    const double gold = g_leadHero.golds;
    tap(picture("UI/ui_4_36_1.png").in(a<UploadPopup>()));
    EXPECT_TRUE(shows(text(commonText("champion.tip.clearCD", "", 3))));
    tap("common.alert.notip");
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_ChampionClearCDTime>(), 1);
    EXPECT_EQ(g_leadHero.golds, gold - 3);
    EXPECT_FALSE(g_clearChampionUploadCD.asks());
    EXPECT_FALSE(shows(containing("00:29:").in(a<UploadPopup>())));
    expectSamePurse();

    tap(text("CHAMPIONSHIP_10").in(a<UploadPopup>()));
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_ChampionUpdate>(), 1);
    EXPECT_TRUE(tipped("CHAMPIONSHIP_7"));
    EXPECT_TRUE(shows(text("01:00:00").in(a<UploadPopup>())));

    // Ticked and confirmed: the next clear pays at once.
    tap(picture("UI/ui_4_36_1.png").in(a<UploadPopup>()));
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_ChampionClearCDTime>(), 2);
    EXPECT_EQ(g_leadHero.golds, gold - 3 - 6);
    tapClose(a<UploadPopup>());

    tap(picture("UI/ui_7_55_1.png").in(a<ChampionshipLayer>()));
    waitFor<SceneLayer>();
    EXPECT_EQ(server.count<Packet_c2s_ChampionExist>(), 1);
}

// A first-round pairing whose second player is not among the match's players says so in place of his name and has
// no report button; one without its first player has no row. A match with no pairing set has every round tab out of
// reach, an empty bar and an empty list.
TEST_F(ChampionshipJourney, TheReportsLeaveOutPairingsWithoutTheirFirstPlayerAndRoundsNotSet) {
    tournament().winners[MASTER_MATCH].clear();
    enterGame();
    openChampionship();
    settle();
    tap(picture("UI/684_1.png"));
    BracketReports& reports = waitFor<BracketReports>();
    ASSERT_EQ(reports.rowCount(), 16);
    const int buttons = countOf(text("battle.label.report").in(a<BracketReports>()));

    ChampionBracket& shown = championState.brackets[JUNIOR_MATCH];
    shown.players.erase(33);
    shown.players.erase(34);
    push(Packet_S2C_ChampionPromotionPkEnd{.matchID = JUNIOR_MATCH, .nodeID = 16, .winID = 0});
    EXPECT_EQ(reports.listedRound(), 16);
    EXPECT_EQ(reports.rowCount(), 15) << "node 17 lost its first player";
    EXPECT_EQ(countOf(text("champion.grade.tip").in(a<BracketReports>())), 1);
    // The list shows four rows at a time: the first of them has lost its button, and the rows below moved up.
    EXPECT_EQ(countOf(text("battle.label.report").in(a<BracketReports>())), buttons - 1);

    tap(picture("UI/ui_7_171_1.png").in(a<BracketReports>()));
    settle();
    ASSERT_EQ(championState.info->currentMatch, MASTER_MATCH);
    EXPECT_EQ(reports.rowCount(), 0);
    EXPECT_DOUBLE_EQ(reports.progressBar().height(), 0);
    EXPECT_FALSE(shows(picture("UI/539.png").in(a<BracketReports>())));
    for (int tab = 1; tab <= 6; ++tab) {
        EXPECT_TRUE(shows(picture(fmt::format("UI/542_3_{}.png", tab)).in(a<BracketReports>()))) << tab;
    }
}

// The upload popup switches between its two faces as the cooldown runs out, as an upload starts it and as the
// player's run ends, while it stays open.
TEST_F(ChampionshipJourney, TheUploadPopupFollowsTheCooldownWhileItIsOpen) {
    enterGame();
    openChampionship();
    settle();
    tap("CHAMPIONSHIP_2");
    waitFor<UploadPopup>();
    const auto& words = dynamic_cast<const Label&>(waitFor(text("CHAMPIONSHIP_10").in(a<UploadPopup>())));
    const Node* holder = words.parent();
    while (holder && !dynamic_cast<const Button*>(holder)) holder = holder->parent();
    ASSERT_NE(holder, nullptr);
    const auto& upload = dynamic_cast<const Button&>(*holder);
    const Target clear = picture("UI/ui_4_36_1.png").in(a<UploadPopup>());
    EXPECT_FALSE(upload.isEnabled());
    EXPECT_TRUE(shows(clear));

    // "Don't ask again" counts only with a yes.
    tap(clear);
    tap("common.alert.notip");
    tap("common.label.no");
    settle();
    EXPECT_TRUE(g_clearChampionUploadCD.asks());
    EXPECT_EQ(server.count<Packet_c2s_ChampionClearCDTime>(), 0);

    const double gold = g_leadHero.golds;
    g_leadHero.golds = 2;
    tap(clear);
    tap("common.label.yes");
    settle();
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));
    EXPECT_EQ(server.count<Packet_c2s_ChampionClearCDTime>(), 0) << "three gold for the half hour left";
    g_leadHero.golds = gold;

    jump(30 * 60);
    advance(1);
    EXPECT_TRUE(upload.isEnabled()) << "the cooldown has run out";
    EXPECT_FALSE(shows(clear));
    EXPECT_FALSE(shows(containing("00:").in(a<UploadPopup>())));

    tap(text("CHAMPIONSHIP_10").in(a<UploadPopup>()));
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_ChampionUpdate>(), 1);
    EXPECT_TRUE(shows(text("01:00:00").in(a<UploadPopup>())));
    EXPECT_FALSE(upload.isEnabled());
    EXPECT_TRUE(shows(clear));

    // Knocked out: the run is over, and so is its cooldown.
    push(
        Packet_S2C_ChampionEleminationPkEnd{.fight = {.pkResult = 0, .tarName = "Nobody", .reportID = 7}, .isDead = 1});
    EXPECT_TRUE(upload.isEnabled());
    EXPECT_FALSE(shows(clear));
    EXPECT_EQ(championState.info->upload.left(), 0);
}

TEST_BOTH_EDITIONS(ChampionshipJourney, ReadsTheOwnEliminationFightsReplaysOneAndSeesANewOneJoin) {
    enterGame();
    openChampionship();
    settle();
    tap("CHAMPIONSHIP_3");
    EliminationRecord& record = waitFor<EliminationRecord>();
    EXPECT_EQ(server.count<Packet_c2s_ChampionQueryEleminationReport>(), 1);
    EXPECT_EQ(record.rowCount(), 3);
    EXPECT_EQ(countOf(text("0:1").in(a<EliminationRecord>())), 1) << "the second fight was lost";
    EXPECT_EQ(countOf(text("CHAMPIONSHIP_21").in(a<EliminationRecord>())), 2);
    screenshot("championship/record");

    tap(text("CHAMPIONSHIP_22").in(a<EliminationRecord>()));
    waitFor<SingleBattleLayer>();
    EXPECT_EQ(server.web.count("&server_id=s1"), 1) << "from the championship's host, with the player's server";
    tap("battle.label.result");
    waitFor<ChampionResultPopup>();
    tap("battle.label.exit");
    waitUntilGone(a<SingleBattleLayer>());
    EXPECT_TRUE(shows(a<EliminationRecord>()));

    // A fight that ends while the list is open joins it, and asks for nothing.
    push(Packet_S2C_ChampionEleminationPkEnd{.fight = {.pkResult = 2, .tarName = "Nobody", .reportID = 5}});
    EXPECT_EQ(record.rowCount(), 4);
    EXPECT_EQ(server.count<Packet_c2s_ChampionQueryEleminationReport>(), 1);
    tap(text("common.label.close").in(a<EliminationRecord>()));
    waitUntilGone(a<EliminationRecord>());

    // With the list closed, the next one opens it anew.
    push(Packet_S2C_ChampionEleminationPkEnd{.fight = {.pkResult = 1, .tarName = "Nobody", .reportID = 6}});
    waitFor<EliminationRecord>();
    EXPECT_EQ(server.count<Packet_c2s_ChampionQueryEleminationReport>(), 2);
}

TEST_BOTH_EDITIONS(ChampionshipJourney, AppliesWhileTheApplicationIsOpenAndFollowsTheStages) {
    takeApplications();
    enterGame();
    openChampionship();
    settle();
    EXPECT_TRUE(shows(containing(commonText("champion.apply.des"))));
    tap("CHAMPIONSHIP_2");
    waitFor<UploadPopup>();
    EXPECT_FALSE(UploadPopup::mayUpload());
    EXPECT_FALSE(shows(text("00:00:00").in(a<UploadPopup>()))) << "no cooldown for a player who has not applied";
    tapClose(a<UploadPopup>());

    tap(picture("UI/537.png"));
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_ChampionApply>(), 1);
    EXPECT_TRUE(tipped("CHAMPIONSHIP_6"));
    EXPECT_TRUE(shows(text(joinWords({commonText("CHAMPIONSHIP_12"), commonText("CHAMPIONSHIP_16")}))));
    EXPECT_TRUE(shows(picture("UI/538.png"))) << "the apply button, off for good";
    EXPECT_FALSE(shows(picture("UI/537.png")));

    // The elimination fights begin with a countdown to the next one.
    push(Packet_S2C_ChampionUpdateServerStatus{JUNIOR_MATCH, ChampionStage::EliminationFights});
    // Vietnamese heads the news with the championship and its match.
    const std::string match = commonText("CHAMPIONSHIP_16"), title = commonText("champion.label.title");
    EXPECT_TRUE(tipped(edition == Edition::Vietnamese
                           ? joinWords({title, match, "：", commonText("champion.status.tip3")})
                           : joinWords({match, title, commonText("champion.status.tip3")})));
    push(Packet_S2C_ChampionPkRoundNtf{.matchID = JUNIOR_MATCH, .matchType = 1, .roundTimes = 1, .fightTimes = 1});
    EXPECT_FALSE(shows(text("05:00")) || shows(text("04:59"))) << "the countdown's first second comes a second later";
    advance(2.5);
    EXPECT_TRUE(shows(text("04:58")));
    // The stage text keeps its two blanks before the countdown, however often the countdown starts.
    EXPECT_TRUE(shows(
        text((edition == Edition::Vietnamese ? joinWords({match, "：", uncapitalized(commonText("CHAMPIONSHIP_42"))})
                                             : match + commonText("CHAMPIONSHIP_42")) +
             "  ")));
    EXPECT_TRUE(shows(text("CHAMPIONSHIP_13")));
    screenshot("championship/elimination");

    tap("CHAMPIONSHIP_1");
    waitFor<ChampionRuleDialog>();
    screenshot("championship/rules");
    tap(text("common.label.close").in(a<ChampionRuleDialog>()));
    waitUntilGone(a<ChampionRuleDialog>());

    // A stage without fights empties the time at once; the count goes on, and shows again at its next second.
    push(Packet_S2C_ChampionUpdateServerStatus{JUNIOR_MATCH, ChampionStage::Elimination});
    EXPECT_TRUE(shows(containing(commonText("champion.elemination.des"))));
    EXPECT_FALSE(shows(containing("04:5"))) << "emptied with the stage";
    advance(1);
    EXPECT_TRUE(shows(containing("04:5"))) << "the count that went on";
    // A stage without words keeps the two blanks before the count that goes on.
    push(Packet_S2C_ChampionUpdateServerStatus{JUNIOR_MATCH, ChampionStage::None});
    EXPECT_TRUE(shows(text("  "))) << "the blanks without a stage text";
    advance(1);
    EXPECT_TRUE(shows(containing("04:5"))) << "the count after the blanks";
    push(Packet_S2C_ChampionUpdateServerStatus{JUNIOR_MATCH, ChampionStage::Elimination});

    // The promotion has no fight to count down to: the running countdown goes blank and stays so.
    push(Packet_S2C_ChampionUpdateServerStatus{JUNIOR_MATCH, ChampionStage::Promotion});
    EXPECT_FALSE(shows(containing("04:5"))) << "emptied with the stage";
    waitWhileBusy();
    advance(1.5);
    EXPECT_TRUE(shows(containing(commonText("champion.promotion.des"))));
    EXPECT_FALSE(shows(containing("04:5"))) << "the elimination's countdown, stopped";
    EXPECT_EQ(championState.info->stage.left(), 0);
    push(Packet_S2C_ChampionUpdateServerStatus{JUNIOR_MATCH, ChampionStage::PromotionFights});
    advance(1.5);
    EXPECT_FALSE(shows(containing("04:")) || shows(containing("05:00")))
        << "no time left to the next fight until a round says so";
}

TEST_BOTH_EDITIONS(ChampionshipJourney, BelowLevelSixtyTheApplicationIsRefusedHere) {
    takeApplications();
    record().level = 59;
    enterGame();
    openChampionship();
    settle();
    tap(picture("UI/537.png"));
    EXPECT_TRUE(tipped("CHAMPIONSHIP_ERROR_51"));
    EXPECT_EQ(server.count<Packet_c2s_ChampionApply>(), 0);
    // The server refuses such a role as well.
    applyForChampionship(ChampionshipLayer::asker());
    waitWhileBusy();
    EXPECT_TRUE(tipped("CHAMPIONSHIP_ERROR_51"));
    EXPECT_EQ(championState.info->applyedMatchID, 0);
}

// Asked for anew from over the open championship (the hall of fame's ways lead back to it) and never answered, the
// championship is empty: the screen left under it applies and asks for nothing until an answer fills it again.
TEST_F(ChampionshipJourney, AnEmptiedChampionshipAppliesAndAsksForNothing) {
    takeApplications();
    enterGame();
    openChampionship();
    settle();
    server.ignore<Packet_c2s_ChampionQueryChampionInfo>();
    ChampionshipLayer::load();
    advance(REPLY_TIMEOUT + 1);
    ASSERT_FALSE(championState.info);
    tap(picture("UI/537.png").in(a<ChampionshipLayer>()));
    settle();
    EXPECT_EQ(server.count<Packet_c2s_ChampionApply>(), 0);
    // Nor does the other match wait behind the busy indicator for a bracket that it does not ask for.
    tap(picture("UI/ui_7_171_1.png").in(a<ChampionshipLayer>()));
    settle();
    EXPECT_FALSE(shows(a<ProgressHUD>()));
    EXPECT_TRUE(shows(a<ChampionshipLayer>()));
}

// A role that has not applied may still ask once the application is over, and the server says that it is.
TEST_BOTH_EDITIONS(ChampionshipJourney, AnApplicationAfterItsStageIsRefused) {
    tournament().applied = 0;
    tournament().ownPlace = 0;
    enterGame();
    openChampionship();
    settle();
    tap(picture("UI/537.png"));
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_ChampionApply>(), 1);
    EXPECT_TRUE(tipped("CHAMPIONSHIP_ERROR_6"));
    EXPECT_EQ(championState.info->applyedMatchID, 0);
    EXPECT_TRUE(shows(picture("UI/537.png"))) << "the apply button, still live";
    EXPECT_EQ(tournament().applied, 0);
}

TEST_BOTH_EDITIONS(ChampionshipJourney, UploadsATeamAndFollowsTheBracketToTheFinalsReport) {
    // The bracket holds the potential of the player's last upload, which the next one brings up to date.
    tournament().players[JUNIOR_MATCH].at(40 - FIRST_PLAYER_PLACE).potential = 1;
    enterGame();
    openChampionship();
    settle();
    tap("CHAMPIONSHIP_2");
    waitFor<UploadPopup>();
    tap(picture("UI/ui_4_36_1.png").in(a<UploadPopup>()));
    tap("common.label.yes");
    waitWhileBusy();
    tap(text("CHAMPIONSHIP_10").in(a<UploadPopup>()));
    waitWhileBusy();
    EXPECT_EQ(tournament().uploads, 4);
    EXPECT_EQ(championState.brackets[JUNIOR_MATCH].players.at(40).potential,
              sandbox::formationPotential(server.player()));
    tapClose(a<UploadPopup>());

    // The tournament plays out; the player's run ends in the quarter-finals.
    tournament().setStage(ChampionStage::Ended);
    push(Packet_S2C_ChampionUpdateServerStatus{JUNIOR_MATCH, ChampionStage::Ended});
    tap(picture("UI/ui_7_171_1.png"));
    waitWhileBusy();
    tap(picture("UI/ui_7_170_1.png"));
    waitWhileBusy();
    ASSERT_EQ(championState.info->currentMatch, JUNIOR_MATCH);
    ASSERT_NE(championState.brackets[JUNIOR_MATCH].node(FINAL_NODE), nullptr);
    EXPECT_TRUE(shows(text(
        joinWords({commonText("CHAMPIONSHIP_35"), commonText("CHAMPIONSHIP_16"), commonText("CHAMPIONSHIP_30")}))));
    EXPECT_TRUE(championState.info->isDead);
    const BracketPanel& bracket = waitFor<ChampionshipLayer>().bracketPanel();
    EXPECT_TRUE(bracket.isLit(3, 1)) << "the final went to the other half";
    EXPECT_TRUE(bracket.isLit(20, 10));
    EXPECT_FALSE(bracket.isLit(10, 5)) << "the player lost there";
    const ChampionPlayer crowned = *championState.brackets[JUNIOR_MATCH].holder(FINAL_NODE);
    const std::string crownedName = crowned.characName + "." + crowned.serverName;
    EXPECT_EQ(bracket.winnerText(), crownedName);
    screenshot("championship/ended");
    // A final said to be won from a half whose pairing is undecided leaves the champion as he was.
    const ChampionNode semi = *championState.brackets[JUNIOR_MATCH].node(2);
    const ChampionNode final = *championState.brackets[JUNIOR_MATCH].node(FINAL_NODE);
    push(Packet_S2C_ChampionPromotionPkEnd{.matchID = JUNIOR_MATCH, .nodeID = 2, .winID = 0});
    push(Packet_S2C_ChampionPromotionPkEnd{.matchID = JUNIOR_MATCH, .nodeID = 1, .winID = 2});
    EXPECT_EQ(bracket.winnerText(), crownedName);
    push(Packet_S2C_ChampionPromotionPkEnd{
        .matchID = JUNIOR_MATCH, .nodeID = 2, .winID = static_cast<std::uint8_t>(semi.winID)});
    push(Packet_S2C_ChampionPromotionPkEnd{
        .matchID = JUNIOR_MATCH, .nodeID = 1, .winID = static_cast<std::uint8_t>(final.winID)});

    tap(picture("UI/684_1.png"));
    BracketReports& reports = waitFor<BracketReports>();
    EXPECT_EQ(reports.listedRound(), 1) << "the final, once it is decided";
    EXPECT_EQ(reports.rowCount(), 1);
    // The chosen tab wears its own drawing of the round's name.
    const auto caption = [this](int state, int tab) {
        return shows(picture(fmt::format("UI/542_{}_{}.png", state, tab)).in(a<BracketReports>()));
    };
    EXPECT_TRUE(caption(2, 1));
    EXPECT_FALSE(caption(1, 1));
    screenshot("championship/reports");
    tap(picture("UI/542_1_4.png"));
    EXPECT_EQ(reports.listedRound(), 8);
    EXPECT_EQ(reports.rowCount(), 8);
    EXPECT_TRUE(caption(2, 4));
    EXPECT_TRUE(caption(1, 1));

    tap(picture("UI/542_1_1.png"));
    tap(text("battle.label.report").in(a<BracketReports>()));
    PairingPopup& pairing = waitFor<PairingPopup>();
    EXPECT_EQ(server.last<Packet_c2s_ChampionQueryPromotionReport>().nodeID, 1);
    EXPECT_EQ(countOf(text("TRAVEL_7_1").in(a<PairingPopup>())), 4);
    EXPECT_TRUE(pairing.winMarks().left || pairing.winMarks().right) << "three wins take the final";
    EXPECT_FALSE(pairing.closeButton().isVisible()) << "the labelled button alone closes it";
    screenshot("championship/final");

    tap(text("TRAVEL_7_1").in(a<PairingPopup>()));
    waitFor<SingleBattleLayer>();
    EXPECT_EQ(server.web.count("&server_id=s1"), 1);
    // The final's replay is fought by its two finalists, not by the player's formation.
    const std::map<int, int>& decided = tournament().winners[JUNIOR_MATCH];
    const auto finalist = [&](int place) {
        while (place < FIRST_PLAYER_PLACE) place = decided.at(place);
        return tournament().players[JUNIOR_MATCH].at(static_cast<std::size_t>(place - FIRST_PLAYER_PLACE)).characName;
    };
    EXPECT_TRUE(shows(text(finalist(2)).in(a<SingleBattleLayer>())));
    EXPECT_TRUE(shows(text(finalist(3)).in(a<SingleBattleLayer>())));
    EXPECT_FALSE(shows(text(g_leadHero.rolename).in(a<SingleBattleLayer>())));
    tap("battle.label.result");
    waitFor<ChampionResultPopup>();
    tap("battle.label.exit");
    waitUntilGone(a<SingleBattleLayer>());
    tap(text("common.label.close").in(a<PairingPopup>()));
    tap(picture("UI/ui_7_55_1.png").in(a<BracketReports>()));
    waitUntilGone(a<BracketReports>());
    EXPECT_TRUE(shows(a<ChampionshipLayer>()));
}

/// Whether a line of the system chat holds every one of these texts.
bool systemChatSays(std::initializer_list<std::string> texts) {
    return std::ranges::any_of(g_chatMsg, [&](const ChatMessage& line) {
        std::string words;
        for (const ChatMessagePart& part : line.msg) words += part.text;
        return line.channel_id == ChatChannel::CC_SYSTEM && std::ranges::all_of(texts, [&](const std::string& text) {
                   return words.find(text) != std::string::npos;
               });
    });
}

std::string announcement(int id) {
    return g_championConfig->ntfs.at(id).msg;
}

// While the elimination fights, the server fights a round every five minutes: each of the player's fights opens his
// list with it, the countdown starts again, and after the last round the bracket's stage begins, with its news on the
// system chat.
TEST_BOTH_EDITIONS(ChampionshipJourney, WatchesTheEliminationRoundsUntilThePromotion) {
    tournament().setStage(ChampionStage::EliminationFights);
    enterGame();
    openChampionship();
    settle();
    advance(2.5);
    EXPECT_TRUE(shows(containing("04:5"))) << "to the first round";

    for (int round = 1; round <= 2; ++round) {
        advance(300);
        EliminationRecord& record = waitFor<EliminationRecord>();
        EXPECT_EQ(record.rowCount(), 3 + round);
        EXPECT_EQ(server.count<Packet_c2s_ChampionQueryEleminationReport>(), round);
        if (round == 2) screenshot("championship/elimination-round");
        tap(text("common.label.close").in(a<EliminationRecord>()));
        waitUntilGone(a<EliminationRecord>());
        advance(2.5);
        EXPECT_TRUE(shows(containing("04:5"))) << "to the next round, after round " << round;
        const std::string junior = commonText("CHAMPIONSHIP_16"), fights = commonText("CHAMPIONSHIP_42");
        EXPECT_TRUE(shows(containing(edition == Edition::Vietnamese ? joinWords({junior, "：", uncapitalized(fights)})
                                                                    : junior + fights)))
            << "of the player's own match";
    }
    EXPECT_EQ(countOf(text("0:1").in(a<EliminationRecord>())), 0);

    const std::string junior = commonText("CHAMPIONSHIP_16"), master = commonText("CHAMPIONSHIP_17");
    EXPECT_FALSE(systemChatSays({junior, announcement(4)}));
    advance(300);
    EXPECT_EQ(waitFor<EliminationRecord>().rowCount(), 6) << "the last round's fight";
    EXPECT_EQ(championState.info->stageOf(JUNIOR_MATCH), ChampionStage::Promotion);
    EXPECT_EQ(championState.info->stageOf(MASTER_MATCH), ChampionStage::Promotion);
    const std::string title = commonText("champion.label.title"), promotion = commonText("champion.status.tip4");
    EXPECT_TRUE(tipped(edition == Edition::Vietnamese ? joinWords({title, junior, "：", promotion})
                                                      : joinWords({junior, title, promotion})));
    EXPECT_TRUE(systemChatSays({junior, commonText("CHAMPIONSHIP_37")}));
    EXPECT_TRUE(systemChatSays({junior, announcement(4)}));
    EXPECT_TRUE(systemChatSays({master, announcement(4)}));
    EXPECT_FALSE(championState.info->isDead) << "the veteran is one of the 32";
    tap(text("common.label.close").in(a<EliminationRecord>()));
    waitUntilGone(a<EliminationRecord>());
    EXPECT_TRUE(shows(containing(commonText("champion.promotion.des"))));

    // The promotion's fights wait for their hour: nothing more comes.
    const int asked = server.count<Packet_c2s_ChampionQueryEleminationReport>();
    advance(600);
    EXPECT_EQ(server.count<Packet_c2s_ChampionQueryEleminationReport>(), asked);
}

// A player who has applied but is not among the 32 when the elimination ends is out.
TEST_F(ChampionshipJourney, IsOutWhenTheEliminationEndsWithoutHim) {
    tournament().ownPlace = 0;
    tournament().setStage(ChampionStage::EliminationFights);
    tournament().eliminationRounds = 2;
    enterGame();
    openChampionship();
    settle();
    EXPECT_FALSE(championState.info->isDead);
    advance(300);
    waitFor<EliminationRecord>();
    EXPECT_TRUE(championState.info->isDead);
    EXPECT_TRUE(shows(text("CHAMPIONSHIP_15")));
}

// The bracket's fights: a round every five minutes lights the pairings it decides, the player's loss puts him out, the
// news of the final comes before it, and the final names both matches' champions on the system chat.
TEST_BOTH_EDITIONS(ChampionshipJourney, WatchesThePromotionRoundsToTheChampions) {
    tournament().setStage(ChampionStage::PromotionFights);
    enterGame();
    openChampionship();
    settle();
    const BracketPanel& bracket = waitFor<ChampionshipLayer>().bracketPanel();
    EXPECT_TRUE(bracket.isLit(20, 10)) << "the second round, fought";
    EXPECT_FALSE(bracket.isLit(11, 5));
    EXPECT_FALSE(championState.info->isDead);

    advance(300);
    EXPECT_TRUE(bracket.isLit(11, 5)) << "the quarter-final that the player lost";
    EXPECT_FALSE(bracket.isLit(10, 5));
    EXPECT_TRUE(bracket.isLit(8, 4));
    EXPECT_TRUE(championState.info->isDead);
    ASSERT_NE(championState.brackets[MASTER_MATCH].node(7), nullptr) << "the other match fights too";
    advance(2.5);
    EXPECT_TRUE(shows(text("04:58")));
    screenshot("championship/promotion-round");

    const std::string junior = commonText("CHAMPIONSHIP_16");
    // The round's text takes two lines in both editions; the time goes on from its last word.
    const auto* stage = dynamic_cast<const Label*>(Target("the stage text", [&](const Node& node) {
                                                       const auto* label = dynamic_cast<const Label*>(&node);
                                                       return label && label->text().ends_with("  ") &&
                                                              label->text().find(junior) != std::string::npos;
                                                   }).find());
    const Node* clock = text("04:58").find();
    ASSERT_TRUE(stage && clock);
    EXPECT_GE(stage->layout().lines.size(), 2U);
    const Point lastWord = stage->toScreen(stage->characterPosition(std::string::npos));
    const Rect time = visibleArea(*clock);
    EXPECT_NEAR(time.x, lastWord.x, 1);
    EXPECT_NEAR(time.center().y, lastWord.y, 2);
    advance(300);
    EXPECT_TRUE(bracket.isLit(4, 2));
    EXPECT_TRUE(systemChatSays({junior, announcement(6)})) << "the final is next";
    EXPECT_FALSE(bracket.isLit(3, 1));

    advance(300);
    EXPECT_TRUE(bracket.isLit(3, 1));
    EXPECT_EQ(championState.info->stageOf(JUNIOR_MATCH), ChampionStage::Ended);
    const ChampionPlayer* champion = championState.brackets[JUNIOR_MATCH].holder(1);
    ASSERT_NE(champion, nullptr);
    EXPECT_TRUE(systemChatSays({champion->characName + champion->serverName}));
    EXPECT_TRUE(systemChatSays({junior, announcement(7)}));
    EXPECT_TRUE(systemChatSays({commonText("CHAMPIONSHIP_17"), announcement(7)}));
    screenshot("championship/champions");
}

// The score shop: the last one of a good is bought for championship score and its button goes dark; a good for
// supreme score is bought, which leaves the championship score alone; one that costs more than the player holds is
// refused before anything is sent.
TEST_BOTH_EDITIONS(ChampionshipJourney, BuysFromTheScoreShopWithEitherScore) {
    tournament().promotionScore = 60;
    enterGame();
    ChampionshipLayer& screen = openChampionship();
    settle();
    tap(picture("UI/682_1.png"));
    ChampionScoreLayer& shop = waitFor<ChampionScoreLayer>();
    EXPECT_EQ(shop.currentTab(), 1);
    EXPECT_EQ(shop.goods().pageCount(), 2) << "eighteen goods, twelve to a page";
    EXPECT_TRUE(shows(commonText("seller.label.rest", 1)));
    EXPECT_TRUE(shows(picture("UI/champion_shop_right.png")));
    EXPECT_TRUE(shows(picture("UI/champion_shop_left.png"))) << "both marks, as there is more than one page";
    screenshot("championship/shop");

    // The first good has one left.
    tap(text("ROULETTE_MALL_1").in(a<ChampionScoreLayer>()).nth(0));
    const std::string item = g_items.at(400241).itemName;
    const std::string price = amountOfUnit(20, "ASSET_CHAMPION_SCORE");
    EXPECT_TRUE(shows(commonText("champion.score.tip", "", price, item)));
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_c2s_ChampionBuy>().itemID, 400241);
    EXPECT_TRUE(tipped("recurite.exchange.success"));
    EXPECT_EQ(championState.info->championScore, 840u);
    EXPECT_EQ(tournament().championScore, 840u);
    EXPECT_TRUE(shows(commonText("seller.label.rest", 0)));
    Node* caption = &waitFor(text("ROULETTE_MALL_1").in(a<ChampionScoreLayer>()).nth(0));
    while (caption && !dynamic_cast<Button*>(caption)) caption = caption->parent();
    ASSERT_TRUE(caption);
    EXPECT_FALSE(dynamic_cast<Button*>(caption)->isEnabled()) << "none left";
    tap(text("ROULETTE_MALL_1").in(a<ChampionScoreLayer>()).nth(0));
    EXPECT_FALSE(shows(commonText("champion.score.tip", "", price, item))) << "a good with none left is not offered";
    EXPECT_EQ(server.count<Packet_c2s_ChampionBuy>(), 1);

    // The supreme score's goods.
    tap(text("ASSET_CHAMPION_SUPREME_SCORE").in(a<ChampionScoreLayer>()));
    EXPECT_EQ(shop.currentTab(), 2);
    EXPECT_EQ(shop.goods().pageCount(), 2) << "fifteen goods";
    // The goods of quality 3 and 4 on the first page are crystals and materials: only equipment glows.
    EXPECT_EQ(countOf(picture("Effect/1320053").in(a<ChampionScoreLayer>())), 0);
    EXPECT_EQ(countOf(picture("Effect/1320054").in(a<ChampionScoreLayer>())), 0);
    tap(text("ROULETTE_MALL_1").in(a<ChampionScoreLayer>()).nth(0));
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_c2s_ChampionBuy>().itemID, 400249);
    // Everyone online reads of an exchange of a good that the table marks, and only of that one, with a link to it.
    const auto toldOf = [](int itemId) {
        const std::string link = "[" + g_items.at(itemId).itemName + "]";
        return std::ranges::any_of(g_chatMsg, [&](const ChatMessage& line) {
            return std::ranges::count(line.msg, link, &ChatMessagePart::text) == 1;
        });
    };
    EXPECT_TRUE(toldOf(400249));
    EXPECT_FALSE(toldOf(400241));
    EXPECT_EQ(championState.info->promotionScore, 50u);
    EXPECT_EQ(championState.info->championScore, 840u) << "the answer carries both scores, but only one paid";
    EXPECT_TRUE(shows(commonText("seller.label.rest", 4)));
    screenshot("championship/shop-supreme");

    // The twelfth good costs 65, more than the 50 left.
    tap(text("ROULETTE_MALL_1").in(a<ChampionScoreLayer>()).nth(11));
    tap("common.label.yes");
    EXPECT_TRUE(tipped("CHAMPIONSHIP_ERROR_9"));
    EXPECT_EQ(server.count<Packet_c2s_ChampionBuy>(), 2);

    tapClose(a<ChampionScoreLayer>());
    waitUntilGone(a<ChampionScoreLayer>());
    advance(1);
    EXPECT_TRUE(shows(text("840").in(screen)));
    EXPECT_TRUE(shows(text("50").in(screen)));
}

// A good that the table prices in both scores sells for championship score, so it is listed on that tab alone.
TEST_F(ChampionshipJourney, AGoodPricedInBothScoresIsListedOnTheChampionshipTabAlone) {
    auto table = readFile(packagedTables("zh") / "xml_champion.table");
    ASSERT_TRUE(table);
    const auto second = table->find("promotion_cost = 0,", table->find("item_id = 400220,"));
    ASSERT_NE(second, std::string::npos);
    table->replace(second, 19, "promotion_cost = 5,");
    // An update in the client's cache takes the place of the packaged table.
    writeFile(dataFolder() / "Caches" / "XML_DATA" / "xml_champion.table", *table);
    enterGame();
    ASSERT_EQ(g_championConfig->exchangeItems.at(2).promotion_cost, 5);
    openChampionship();
    settle();
    tap(picture("UI/682_1.png"));
    ChampionScoreLayer& shop = waitFor<ChampionScoreLayer>();
    tap(text("ASSET_CHAMPION_SUPREME_SCORE").in(a<ChampionScoreLayer>()));
    drag(waitFor<ItemPager>(), {-90, 0});
    advance(0.3);
    ASSERT_EQ(shop.goods().page(), 1);
    EXPECT_NE(shop.goods().findCell(14), nullptr);
    EXPECT_EQ(shop.goods().findCell(15), nullptr) << "the fifteen goods for supreme score, and not the other";
}

}  // namespace
}  // namespace ink::test
