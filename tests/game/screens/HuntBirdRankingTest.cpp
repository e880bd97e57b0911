#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_huntbird.h"
#include "game/screens/huntbird/HuntBirdRanking.h"
#include "game/state/HuntBirdStore.h"
#include "game/tables/TextEdition.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_huntBirds.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/TipLayer.h"
#include "platform/engine/Label.h"
#include "platform/engine/Scene.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

class HuntBirdRankingTest : public Journey {
protected:
    HuntBirdRankingTest() {
        launchBare();
        huntBirdState.entered = true;
        huntBirdState.info = HuntBirdInfo{.event = Countdown::startingNow(3600)};
    }

    /// The ranking tab over a reply whose rows hold these places in this order, each named after its place.
    ScoreOrderLayer& rankingWith(int ownPlace, const std::vector<int>& places) {
        Packet_s2c_HuntBird_ScoreRank reply{.role_score = 120, .role_rank = ownPlace};
        for (const int place : places) {
            reply.rankPlayersInfo.push_back(
                {.rank = static_cast<std::int16_t>(place), .name = "p" + std::to_string(place)});
        }
        ScoreOrderLayer& ranking = runningScene().add<ScoreOrderLayer>();
        s2c_dispatch_all.deliver(reply);
        return ranking;
    }
};

// Places 1 to 3 hold their own tiers and the first of places 4 to 10 the fourth, in the reply's order; a tier that
// nobody holds keeps its waiting words. The player's place reads as a number only among the ten.
TEST_F(HuntBirdRankingTest, EachTierShowsTheFirstPlayerOfItsPlaces) {
    const std::string nobody = commonText("HUNT_BIRD_29"), unranked = commonText("HUNT_BIRD_38");
    struct Case {
        int ownPlace;
        std::vector<int> places;
        std::vector<std::string> holders;
        bool placeShown;
    };
    const std::vector<Case> cases{
        {10, {1, 2, 3, 5, 6}, {"p1", "p2", "p3", "p5"}, true},
        {0, {7, 4}, {nobody, nobody, nobody, "p7"}, false},
        {11, {1, 2}, {"p1", "p2", nobody, nobody}, false},
        {1, {0, 11, 3}, {nobody, nobody, "p3", nobody}, true},
    };
    for (const Case& test : cases) {
        ScoreOrderLayer& ranking = rankingWith(test.ownPlace, test.places);
        for (int tier = 1; tier <= 4; ++tier) {
            EXPECT_EQ(ranking.holderName(tier).text(), test.holders.at(tier - 1)) << test.ownPlace << " tier " << tier;
        }
        const std::string& place = ranking.placeLine().text();
        EXPECT_EQ(place.find(std::to_string(test.ownPlace)) != std::string::npos, test.placeShown) << place;
        EXPECT_EQ(place.find(unranked) != std::string::npos, !test.placeShown) << place;
        ranking.removeFromParent();
        settle();
    }
}

// A ranking that comes once the tab gave up waiting for it is kept for the top ten, and the tab stays empty.
TEST_F(HuntBirdRankingTest, ARankingAnsweredAfterTheWaitLeavesTheTabEmpty) {
    ScoreOrderLayer& ranking = runningScene().add<ScoreOrderLayer>();
    advance(21);
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_ScoreRank{
        .role_score = 120, .role_rank = 1, .rankPlayersInfo = {{.rank = 1, .name = "p1"}}});
    settle();
    ASSERT_TRUE(huntBirdState.ranking);
    EXPECT_EQ(huntBirdState.ranking->rankPlayersInfo.size(), 1U);
    EXPECT_FALSE(shows(picture("UI/ui_13_694.png").in(ranking)));
}

// The reward area of a tier tells each of its rewards as name*count, in the table's order; the first tier gives five.
TEST_F(HuntBirdRankingTest, ATiersRewardAreaTellsItsRewards) {
    const auto named = [](int item, int count) { return g_items.at(item).itemName + "*" + std::to_string(count); };
    const std::vector<std::pair<int, std::string>> cases{
        {1, named(401007, 1) + ", " + named(401047, 1) + ", " + named(401032, 150) + ", " + named(401145, 30) + ", " +
                named(400241, 2000)},
        {4, named(401031, 1) + ", " + named(401044, 1) + ", " + named(401032, 20) + ", " + named(401145, 5) + ", " +
                named(400241, 500)},
    };
    ScoreOrderLayer& ranking = rankingWith(1, {1});
    settle();
    for (const auto& [tier, rewards] : cases) {
        // The list shows the first tiers; the last comes into view with the down arrow.
        if (tier == 4) {
            tap(picture("UI/ui_7_28_1.png").in(ranking));
            advance(1);
        }
        const Target rewardAreas = picture("UI/573.png").in(ranking);
        tap(rewardAreas.nth(tier == 4 ? countOf(rewardAreas) - 1 : tier - 1));
        EXPECT_TRUE(shows(text(rewards).in(a<TipLayer>()))) << tier << ": " << rewards;
        tapAt({5, 5});
        settle();
    }
}

// The four tiers run a little past the list's view: one press of the down arrow reaches the last, and one of the up
// arrow the first, each arrow hiding at its own end.
TEST_F(HuntBirdRankingTest, OnePressOfAnArrowReachesEachEndOfTheTiers) {
    ScoreOrderLayer& ranking = rankingWith(1, {1});
    settle();
    const Target up = picture("UI/ui_7_27_1.png").in(ranking), down = picture("UI/ui_7_28_1.png").in(ranking);
    const auto arrows = [&] { return std::pair{static_cast<bool>(shows(up)), static_cast<bool>(shows(down))}; };
    EXPECT_EQ(arrows(), std::pair(false, true)) << "at the first tier";
    tap(down);
    advance(1);
    EXPECT_EQ(arrows(), std::pair(true, false)) << "at the last tier";
    tap(up);
    advance(1);
    EXPECT_EQ(arrows(), std::pair(false, true)) << "back at the first tier";
}

// A tier's title stands clear of its place badge and of its least score, so that neither hides a part of the other.
TEST_F(HuntBirdRankingTest, ATiersTitleStandsClearOfItsBadgeAndScore) {
    ScoreOrderLayer& ranking = rankingWith(1, {1});
    settle();
    for (int tier = 1; tier <= 3; ++tier) {
        const Rect title = picture(fmt::format("Effect/132018{}", 5 - tier)).in(ranking).all().at(0)->screenBounds();
        const Rect badge = picture(fmt::format("UI/572_{}.png", tier)).in(ranking).all().at(0)->screenBounds();
        const Rect least = text(commonText("HUNT_BIRD_19", *g_huntBird->rankMinScore.find(tier)))
                               .in(ranking)
                               .all()
                               .at(0)
                               ->screenBounds();
        EXPECT_FALSE(title.intersects(badge)) << tier;
        EXPECT_FALSE(title.intersects(least)) << tier;
    }
}

// The top ten's heads name their columns, with no colon after the names' head, which is a caption elsewhere.
TEST_F(HuntBirdRankingTest, TheTopTensHeadsNameTheirColumns) {
    huntBirdState.ranking = Packet_s2c_HuntBird_ScoreRank{.rankPlayersInfo = {{.rank = 1, .name = "p1", .score = 9}}};
    openScreen<HuntBirdTopTen>();
    settle();
    for (const std::string& head :
         std::vector<std::string>{commonText("rank.label.ranking"), asServedInTextEdition("山庄", "Sơn trang"),
                                  commonText("dailytask.label.score"), std::string("p1")}) {
        EXPECT_TRUE(shows(text(head).in(a<HuntBirdTopTen>()))) << head;
    }
}

}  // namespace
}  // namespace ink::test
