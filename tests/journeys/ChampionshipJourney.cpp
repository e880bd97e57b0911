#include "game/protocol/protocol_c2s_champion.h"
#include "game/protocol/protocol_s2c_champion.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/activity/DailyLayer.h"
#include "game/screens/championship/BracketPanel.h"
#include "game/screens/championship/ChampionRules.h"
#include "game/screens/championship/ChampionshipLayer.h"
#include "game/screens/championship/UploadPopup.h"
#include "game/screens/city/SceneLayer.h"
#include "game/state/ChampionStore.h"
#include "game/state/ChampionshipChoices.h"
#include "game/state/RoleStore.h"
#include "sandbox/Belongings.h"
#include "sandbox/Championship.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

class ChampionshipJourney : public Journey {
protected:
    ChampionshipJourney() { server.playerKind = sandbox::RoleKind::Veteran; }

    sandbox::Championship& tournament() { return server.player().state<sandbox::Championship>(); }

    /// From the daily events, as a player goes there.
    ChampionshipLayer& openChampionship() {
        tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
        waitFor<DailyLayer>();
        tap(picture("UI/495_1.png").in(a<DailyLayer>()));
        return waitFor<ChampionshipLayer>();
    }
};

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
    screenshot("championship/promotion");

    // Winners that point in a circle draw what they can and hang nothing.
    push(Packet_S2C_ChampionPromotionPkEnd{.matchID = JUNIOR_MATCH, .nodeID = 1, .winID = 2});
    push(Packet_S2C_ChampionPromotionPkEnd{.matchID = JUNIOR_MATCH, .nodeID = 2, .winID = 1});
    EXPECT_TRUE(bracket.isLit(2, 1));
    EXPECT_TRUE(shows(a<ChampionshipLayer>()));

    // Once the pairings are fought, the line tells how far the player has come.
    push(Packet_S2C_ChampionUpdateServerStatus{JUNIOR_MATCH, ChampionStage::PromotionFights});
    EXPECT_TRUE(
        shows(text(commonText("CHAMPIONSHIP_34") + commonText("CHAMPIONSHIP_16") + commonText("CHAMPIONSHIP_29"))))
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

TEST_BOTH_EDITIONS(ChampionshipJourney, AppliesWhileTheApplicationIsOpenAndFollowsTheStages) {
    tournament().applied = 0;
    tournament().ownPlace = 0;
    tournament().setStage(ChampionStage::Application);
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
    EXPECT_TRUE(shows(text(commonText("CHAMPIONSHIP_12") + commonText("CHAMPIONSHIP_16"))));
    EXPECT_TRUE(shows(picture("UI/538.png"))) << "the apply button, off for good";
    EXPECT_FALSE(shows(picture("UI/537.png")));

    // The elimination fights begin with a countdown to the next one.
    push(Packet_S2C_ChampionUpdateServerStatus{JUNIOR_MATCH, ChampionStage::EliminationFights});
    EXPECT_TRUE(tipped(commonText("CHAMPIONSHIP_16") + commonText("champion.label.title") +
                       commonText("champion.status.tip3")));
    push(Packet_S2C_ChampionPkRoundNtf{.matchID = JUNIOR_MATCH, .matchType = 1, .roundTimes = 1, .fightTimes = 1});
    advance(2.5);
    EXPECT_TRUE(shows(text("04:58")));
    EXPECT_TRUE(shows(text("CHAMPIONSHIP_13")));
    screenshot("championship/elimination");

    tap("CHAMPIONSHIP_1");
    waitFor<ChampionRuleDialog>();
    screenshot("championship/rules");
    tap(text("common.label.close").in(a<ChampionRuleDialog>()));
    waitUntilGone(a<ChampionRuleDialog>());
}

TEST_BOTH_EDITIONS(ChampionshipJourney, BelowLevelSixtyTheApplicationIsRefusedHere) {
    tournament().applied = 0;
    tournament().ownPlace = 0;
    tournament().setStage(ChampionStage::Application);
    record().level = 59;
    enterGame();
    openChampionship();
    settle();
    tap(picture("UI/537.png"));
    EXPECT_TRUE(tipped("CHAMPIONSHIP_ERROR_51"));
    EXPECT_EQ(server.count<Packet_c2s_ChampionApply>(), 0);
}

}  // namespace
}  // namespace ink::test
