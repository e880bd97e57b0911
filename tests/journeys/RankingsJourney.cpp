/*
 * Plays the leaderboards and the ranking activity as a player would and checks both what the
 * windows show and which requests reach the sandbox server. Each case enters the game as the
 * veteran, opens a window, taps, lets the exchange settle, and then reads the recorded packets and
 * the visible nodes. A case that needs figures of its own prepares the server's answer before the
 * tap that asks, or silences the request and pushes the answer itself. Late answers are played by
 * holding the replies, letting the player's wait run out, moving on elsewhere and then releasing
 * them. The server's request counts run on through a case, so a later expectation includes the
 * requests of the earlier steps.
 */
#include <limits>

#include "game/formulas/rankActivity.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/protocol/protocol_c2s_rankactivity.h"
#include "game/screens/bag/TargetHeroInfoLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/rankings/FightRankLayer.h"
#include "game/screens/rankings/FightRankList.h"
#include "game/screens/rankings/RankLayer.h"
#include "game/state/RankActivityStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_rank.h"
#include "game/toolkit/Scenes.h"
#include "platform/engine/ScrollView.h"
#include "sandbox/Belongings.h"
#include "sandbox/OtherPlayers.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using RankingsJourney = Journey;

TEST_BOTH_EDITIONS(RankingsJourney, TheLeaderboardsTurnTheirPagesAndLeadToAPlayersHeroes) {
    enterGameAsVeteran();
    openFromWelfareHub("UI/295.png");
    auto& boards = waitFor<RankLayer>();
    EXPECT_EQ(boards.tag(), RANK_LAYER_TAG);
    EXPECT_EQ(server.last<Packet_C2S_RankQueryRank>().cType, RankKind::Level);
    // The own ranks come by a request of their own, sent once as the dialog opens, beside the one
    // for the first page.
    EXPECT_EQ(server.count<Packet_C2S_RankQuerySelfRank>(), 1);
    EXPECT_TRUE(shows(text("1/3").in(a<RankLayer>())));
    EXPECT_TRUE(
        shows(text(commonText("common.label.level") + ": " + std::to_string(g_leadHero.level)).in(a<RankLayer>())))
        << "a colon and a blank after the caption, in both editions";
    // The own ranks stand beside the board: the power rank is one that no row of the first level page shows.
    const auto board = sandbox::leaderboard(server.session(), RankKind::CombatPower);
    // The place is looked up in the sandbox's own board by role id, so the expected number follows
    // the sandbox's data and is not written down here.
    const auto own = std::ranges::find(board, record().roleid, &sandbox::BoardPlace::id);
    ASSERT_NE(own, board.end());
    // A condition for the next check: a place of 6 or less could also be the number of a row in
    // view, and finding it would then prove nothing about the own ranks.
    EXPECT_GT(own->place, 6);
    EXPECT_TRUE(shows(text(std::to_string(own->place)).in(a<RankLayer>()))) << "the own power rank";
    // A list whose rows all fit is at its start and at its end at once, so the two being true
    // together would mean that there is nothing to scroll.
    EXPECT_FALSE(boards.list().isAtStart() && boards.list().isAtEnd()) << "ten rows scroll";
    screenshot("rankings/level");

    tap(text("rank.label.tower").in(a<RankLayer>()).nth(0));
    settle();
    EXPECT_EQ(server.last<Packet_C2S_RankQueryRank>().cType, RankKind::Tower) << "the tower asks its own board";
    EXPECT_TRUE(shows(text("26").in(a<RankLayer>()))) << "25 floors climbed show from 1";
    tap(picture("UI/pager_previous_1.png").in(a<RankLayer>()));
    // The requests so far are the level page on opening and the tower's first page. A count still
    // at 2 shows that the tap on the previous-page button sent nothing; the next-page tap below
    // makes it 3.
    EXPECT_EQ(server.count<Packet_C2S_RankQueryRank>(), 2) << "nothing before the first page";
    tap(picture("UI/pager_next_1.png").in(a<RankLayer>()));
    settle();
    EXPECT_EQ(server.last<Packet_C2S_RankQueryRank>().iPage, 2);
    EXPECT_TRUE(shows(text("2/3").in(a<RankLayer>())));
    // The shown board's tab is disabled: it neither asks again nor turns back to the first page.
    tap(text("rank.label.tower").in(a<RankLayer>()).nth(0));
    settle();
    // Still the 3 of before: level, tower page 1 and tower page 2. A fourth would mean that the
    // tab of the shown board had asked again.
    EXPECT_EQ(server.count<Packet_C2S_RankQueryRank>(), 3);
    EXPECT_TRUE(shows(text("2/3").in(a<RankLayer>())));

    tap(text("rank.label.arena").in(a<RankLayer>()).nth(0));
    settle();
    EXPECT_EQ(server.last<Packet_C2S_RankQueryRank>().cType, RankKind::Arena);
    // The tower stood on page 2 when the arena was chosen, so this shows that the page number does
    // not carry over from one board to the next.
    EXPECT_EQ(server.last<Packet_C2S_RankQueryRank>().iPage, 1);
    screenshot("rankings/arena");

    // The rules tell what the trend compares.
    tap(text(g_rank->label).in(a<RankLayer>()));
    // The rules are a longer text, so a part of it is looked for, in the wording of the edition
    // being played.
    EXPECT_TRUE(shows(containing(edition == Edition::Vietnamese ? "Xu hướng so với hạng của ngày hôm trước"
                                                                : "趋势与前一日的名次相比")
                          .in(a<RankRuleLayer>())));
    screenshot("rankings/rules");
    tap(text("common.label.close").in(a<RankRuleLayer>()));

    const std::string rival = townsName("燕归人");
    tap(text(rival).in(a<RankLayer>()));
    settle();
    // The heroes are asked for by the player's name as the row shows it, which is why the tapped
    // text and the packet's field must be equal.
    EXPECT_EQ(server.last<Packet_C2S_GetTargetHeroesDetailByName>().charac_name, rival);
    waitFor<TargetHeroInfoLayer>();
}

// The tower's board shows a value one higher than it is sent, as 25 climbed floors show as 26. At
// the largest 64-bit number that addition has no room left, and this case holds the display to the
// number itself.
TEST_F(RankingsJourney, ATowerFloorAtTheTopOfTheRangeIsShownAsItIsRatherThanWrapped) {
    enterGameAsVeteran();
    openFromWelfareHub("UI/295.png");
    waitFor<RankLayer>();
    constexpr std::int64_t TOP = std::numeric_limits<std::int64_t>::max();
    // The answer must be in place before the tab is tapped, since the tap sends the request. Its
    // board has to be the one being chosen: a page for another board is kept off the list, as a
    // later case checks.
    server.answerWith<Packet_C2S_RankQueryRank>(Packet_S2C_RankQueryRankResult{
        .cResult = RankQueryResult::Found,
        .iPageNo = 1,
        .iPageTotal = 1,
        .cRankType = RankKind::Tower,
        .rows = {{.iRank = 1, .lValue = TOP, .sName = townsName("燕归人")}, {.iRank = 2, .lValue = TOP - 1}}});
    tap(text("rank.label.tower").in(a<RankLayer>()).nth(0));
    settle();
    // The second row holds TOP - 1 and shows one more, which is TOP. The first row holds TOP and
    // stays there, so the same 9223372036854775807 stands twice.
    EXPECT_EQ(countOf(text(std::to_string(TOP)).in(a<RankLayer>())), 2) << "the highest floor, and the one below it";
    // A wrapped sum would read -9223372036854775808; its leading digits are enough to recognise
    // it.
    EXPECT_FALSE(shows(containing("-92233720368547").in(a<RankLayer>())));
}

// A row's name marks the inner-force round with its disc, and takes a tap anywhere across its column.
TEST_F(RankingsJourney, ARowsNameShowsTheRoundOnItsDiscAndTakesATapAcrossItsColumn) {
    enterGameAsVeteran();
    openFromWelfareHub("UI/295.png");
    waitFor<RankLayer>();
    const std::string rival = townsName("燕归人");
    // The row carries an inner level of 30 and a round of 2. The disc's picture ends in the
    // round's number, so the checks below look for the one ending in 2.
    server.answerWith<Packet_C2S_RankQueryRank>(Packet_S2C_RankQueryRankResult{
        .cResult = RankQueryResult::Found,
        .iPageNo = 1,
        .iPageTotal = 1,
        .cRankType = RankKind::CombatPower,
        .rows = {{.iRank = 1, .lValue = 900, .sName = rival, .iInnerLvl = 30, .inner_round = 2}}});
    tap(text("common.label.fight").in(a<RankLayer>()).nth(0));
    settle();
    EXPECT_TRUE(shows(picture("UI/ui_4_216_2.png").in(a<RankLayer>())));
    EXPECT_FALSE(shows(picture("UI/ui_4_183_2.png").in(a<RankLayer>())));

    const Node* name = text(rival).in(a<RankLayer>()).find();
    ASSERT_NE(name, nullptr);
    // The bounds are copied before the tap, so the point is worked out from where the name stood
    // and not from a node that the tap may change.
    const Rect shown = name->screenBounds();
    // The point lies 80 to the right of the name's left edge and halfway up its height: on the
    // row's line, but past the drawn text and disc. A touch area as narrow as the text would miss
    // it.
    tapAt({shown.x + 80, shown.center().y});
    settle();
    EXPECT_EQ(server.count<Packet_C2S_GetTargetHeroesDetailByName>(), 1) << "beyond the name and its disc";
    EXPECT_EQ(server.last<Packet_C2S_GetTargetHeroesDetailByName>().charac_name, rival);
}

// Each own rank stands in its board's row with the trend of its state; the evil value, fourth of the six, has none.
TEST_F(RankingsJourney, TheOwnRanksFillFiveRowsAndLeaveTheEvilValueOut) {
    enterGameAsVeteran();
    openFromWelfareHub("UI/295.png");
    waitFor<RankLayer>();
    // The server's own answer to the opening must have arrived first; coming after the pushed
    // ranks, it would replace the numbers that are checked below.
    settle();
    std::vector<SelfRank> ranks;
    // Type 0 gets rank 901 and type 5 gets 906, so a number tells its board. The state is the
    // remainder by 3: types 0 to 5 get 0, 1, 2, 0, 1, 2, and the fourth, 904, is the evil value's.
    for (int type = 0; type <= 5; ++type)
        ranks.push_back({static_cast<RankKind>(type), 901 + type, static_cast<std::int8_t>(type % 3)});
    push(Packet_S2C_RankQuerySelfRankResult{ranks});
    for (const char* shown : {"901", "902", "903", "905", "906"})
        EXPECT_TRUE(shows(text(shown).in(a<RankLayer>()))) << shown;
    EXPECT_FALSE(shows(text("904").in(a<RankLayer>()))) << "the evil value has no row";
    // Among the own rows only, whose trend stands level with its rank: the list's rows have trends of their own.
    const Target ownRows = picture("UI/ui_13_354.png").in(a<RankLayer>());
    // State 0 goes with the picture ending in 1, state 1 with 2 and state 2 with 3. So 901, 902
    // and 903 cover the three states, and 906, state 2 again, checks a row below the evil value's
    // gap.
    for (const auto& [rank, trend] : {std::pair{"901", "UI/ui_4_130_1.png"}, std::pair{"902", "UI/ui_4_130_2.png"},
                                      std::pair{"903", "UI/ui_4_130_3.png"}, std::pair{"906", "UI/ui_4_130_3.png"}}) {
        const Node* shownRank = text(rank).in(ownRows).find();
        // The same trend picture can stand in several own rows, so the one nearest to the rank is
        // taken, and its height is then compared with the rank's.
        const Node* shownTrend = picture(trend).in(ownRows).near(text(rank).in(ownRows)).find();
        // Both nodes are read in the next line, so a missing one has to end the case here.
        ASSERT_TRUE(shownRank && shownTrend) << rank;
        EXPECT_NEAR(shownTrend->screenBounds().center().y, shownRank->screenBounds().center().y, 1) << rank;
    }
}

// The player's own name on a board opens his own hero window, on its first page, and asks the server for nothing.
TEST_F(RankingsJourney, TheOwnNameOnABoardOpensTheOwnHeroWindow) {
    enterGameAsVeteran();
    openFromWelfareHub("UI/295.png");
    waitFor<RankLayer>();
    settle();
    // The search is narrowed to the scrolling list, so that the tap lands on the name in a row and
    // not on the same name elsewhere in the dialog.
    tap(text(g_leadHero.rolename).in(a<ScrollView>().in(a<RankLayer>())));
    settle();
    // The count covers the whole case: the own heroes are already held by the client. The ranking
    // activity's list behaves differently and does ask for the own name.
    EXPECT_EQ(server.count<Packet_C2S_GetTargetHeroesDetailByName>(), 0);
    ASSERT_TRUE(shows(a<BaseLayer>()));
    EXPECT_EQ(waitFor<BaseLayer>().page(), Page::GeneralInfo);
    EXPECT_FALSE(shows(a<TargetHeroInfoLayer>()));
}

// Six rows fit the view; from the seventh the list scrolls. A refused page leaves the rows and the page as they were.
TEST_F(RankingsJourney, APageScrollsFromItsSeventhRowAndARefusedOneLeavesTheListAsItWas) {
    enterGameAsVeteran();
    openFromWelfareHub("UI/295.png");
    auto& boards = waitFor<RankLayer>();
    settle();
    // Builds a found page, first of one, with the given number of rows ranked from 1. Value and
    // name are the same in all rows, as the checks look at the count and the scrolling alone.
    const auto pageOf = [](RankKind board, std::size_t rows) {
        Packet_S2C_RankQueryRankResult page{
            .cResult = RankQueryResult::Found, .iPageNo = 1, .iPageTotal = 1, .cRankType = board};
        for (std::size_t row = 0; row < rows; ++row)
            page.rows.push_back({.iRank = static_cast<std::int32_t>(row + 1), .lValue = 10, .sName = "P"});
        return page;
    };
    // The two page lengths stand on either side of the limit: 6 rows must not be draggable, 7 must
    // be. They go to two different boards because the tab of the board already shown does not ask
    // again.
    const struct {
        const char* tab;
        RankKind board;
        std::size_t rows;
        bool scrolls;
    } pages[] = {{"common.label.fight", RankKind::CombatPower, 6, false},
                 {"rank.label.wealth", RankKind::Wealth, 7, true}};
    for (const auto& shown : pages) {
        server.answerWith<Packet_C2S_RankQueryRank>(pageOf(shown.board, shown.rows));
        tap(text(shown.tab).in(a<RankLayer>()).nth(0));
        settle();
        // The list's content holds one child for each row, so the number of children is the number
        // of rows, with none left over from the page before.
        EXPECT_EQ(boards.list().content().children().size(), shown.rows) << shown.tab;
        EXPECT_EQ(boards.list().isDraggable(), shown.scrolls) << shown.tab;
        EXPECT_TRUE(boards.list().isAtStart()) << shown.tab << ": the first row at the top";
    }

    // The refusal carries its result and no rows, page numbers or board, so a dialog that took it
    // as a page would empty the list and change the page label.
    server.answerWith<Packet_C2S_RankQueryRank>(Packet_S2C_RankQueryRankResult{.cResult = RankQueryResult::Failed});
    tap(text("rank.label.arena").in(a<RankLayer>()).nth(0));
    settle();
    // Shows that the arena was really asked for, so that the unchanged list below comes from the
    // refusal and not from a tap that did nothing.
    EXPECT_EQ(server.last<Packet_C2S_RankQueryRank>().cType, RankKind::Arena);
    // The 7 rows are those of the wealth page, the last one that was found; its 1/1 stays as well.
    EXPECT_EQ(boards.list().content().children().size(), 7U) << "the rows stay";
    EXPECT_TRUE(shows(text("1/1").in(a<RankLayer>())));
    EXPECT_TRUE(tips.empty()) << "no tip";
}

TEST_F(RankingsJourney, APageAnsweredAfterAnotherBoardWasChosenStaysOffIt) {
    enterGameAsVeteran();
    openFromWelfareHub("UI/295.png");
    waitFor<RankLayer>();
    settle();
    // Replies are held from before the tap, so the tower's page is answered but kept back until
    // releaseReplies.
    server.holdReplies();
    tap(text("rank.label.tower").in(a<RankLayer>()).nth(0));
    // Long enough for the busy sign to give up on the tower's page; until then the player cannot
    // touch another tab.
    advance(11);
    // The arena's own page never comes; the tower's comes late, while the arena's tab is chosen.
    server.ignore<Packet_C2S_RankQueryRank>();
    tap(text("rank.label.arena").in(a<RankLayer>()).nth(0));
    EXPECT_EQ(server.last<Packet_C2S_RankQueryRank>().cType, RankKind::Arena);
    server.releaseReplies();
    settle();
    // The page label could not tell the two apart, as the tower's board has three pages too and
    // would also read 1/3. The floor 26 stands on the tower's first page and gives a late page
    // away.
    EXPECT_FALSE(shows(text("26").in(a<RankLayer>()))) << "no floor of the tower's late page under the arena's title";
    EXPECT_TRUE(shows(text("1/3").in(a<RankLayer>()))) << "the page shown before stays";
}

// The next page comes only once the player has given up waiting, closed the leaderboards and opened them again: the
// dialog opened since waits for its own first page and shows none of the old one's.
TEST_F(RankingsJourney, APageAnsweredAfterTheLeaderboardsWereOpenedAgainStaysOffThem) {
    enterGameAsVeteran();
    openFromWelfareHub("UI/295.png");
    waitFor<RankLayer>();
    settle();
    // Settles what the old dialog showed, so that a 2/3 seen later can only come from the page
    // that was asked for next.
    ASSERT_TRUE(shows(text("1/3").in(a<RankLayer>())));
    server.holdReplies();
    tap(picture("UI/pager_next_1.png").in(a<RankLayer>()));
    advance(11);
    tapClose(a<RankLayer>());
    // The old dialog must be gone before the new one is opened, or the search for a RankLayer
    // could find the old one.
    waitUntilGone(a<RankLayer>());
    // Set after the old dialog's request and before the new one's: the held page 2 still comes,
    // while the new dialog's first page gets no answer.
    server.ignore<Packet_C2S_RankQueryRank>();
    openFromWelfareHub("UI/295.png");
    waitFor<RankLayer>();
    server.releaseReplies();
    settle();
    // The three requests are the first opening's, the next page's and the second opening's. The
    // last shows that the new dialog did ask for its own page.
    EXPECT_EQ(server.count<Packet_C2S_RankQueryRank>(), 3);
    EXPECT_FALSE(shows(text("2/3").in(a<RankLayer>()))) << "the old dialog's page";
    // The label of a dialog that has taken no page yet.
    EXPECT_TRUE(shows(text("0/0").in(a<RankLayer>())));
}

TEST_BOTH_EDITIONS(RankingsJourney, TheRankingActivityShowsItsDaysAndClaimsAPastOne) {
    enterGameAsVeteran();
    openFromWelfareHub("UI/655_1.png");
    auto& activity = waitFor<FightRankLayer>();
    // shownDay is empty until the days have come, and the checks below need a chosen day.
    waitUntil([&activity] { return activity.shownDay().has_value(); });
    EXPECT_EQ(server.count<Packet_c2s_RankActivity_CheckReward>(), 1);
    EXPECT_EQ(activity.shownDay(), 3) << "the current day";
    EXPECT_TRUE(shows(containing(":").in(a<FightRankLayer>())));
    // The three days cover the cases of the mark: day 1 is over and its reward unclaimed, day 2 is
    // over and claimed, and day 3 is still running.
    EXPECT_TRUE(activity.showsClaimMark(1));
    EXPECT_FALSE(activity.showsClaimMark(2)) << "claimed";
    EXPECT_FALSE(activity.showsClaimMark(3)) << "running";
    EXPECT_TRUE(activity.claimButton(1).isEnabled()) << "a running day's buttons look ready";
    for (const int place : {1, 2, 3, 4, 5})
        EXPECT_FALSE(shows(text("MAIL_GET_REWARD").in(activity.claimButton(place)))) << "a running day's say nothing";
    for (const int day : {1, 2, 3, 4}) {
        const bool isPast = day < 3;
        // Each face of the button has a node of its own, so the tint has to be set on all three.
        // One left out would show the day untinted as soon as the button changed its state.
        for (const Face face : {Face::Normal, Face::Selected, Face::Disabled}) {
            const Node* shown = activity.dayButton(day)->face(face);
            ASSERT_NE(shown, nullptr) << day;
            EXPECT_EQ(shown->color(), isPast ? Color::BLACK : Color::WHITE)
                << "day " << day << " is tinted only when past";
        }
    }
    screenshot("rankings/activity");
    const auto roundDisc = [](const RankActivityPlayer& player) {
        return picture(fmt::format("UI/ui_4_216_{}.png", player.innerRound));
    };
    // Finds the first player with a round above 0, or null if there is none. The pointer leads
    // into the vector that was passed, so that vector must outlive it and stay unchanged while it
    // is used.
    const auto rounded = [](const std::vector<RankActivityPlayer>& players) {
        const auto found = std::ranges::find_if(players, [](const auto& player) { return player.innerRound > 0; });
        return found == players.end() ? nullptr : &*found;
    };

    tap(activity.claimButton(1));
    // The button looks ready on a running day but its tap sends no claim, so the enabled look
    // alone does not mean that a claim can be made.
    EXPECT_EQ(server.count<Packet_c2s_RankActivity_GetReward>(), 0) << "the day is not over";

    tap(*activity.dayButton(1));
    EXPECT_TRUE(shows(text("MOUNTAIN_VILLA_24").in(a<FightRankLayer>())));
    EXPECT_FALSE(activity.claimButton(1).isEnabled());
    // The reward buttons stand for bands of places and not for single places: a 7th place falls
    // into band 4, so that button can be claimed while the first cannot.
    ASSERT_TRUE(activity.claimButton(4).isEnabled()) << "placed 7th";
    EXPECT_TRUE(shows(text("MAIL_GET_REWARD").in(activity.claimButton(4))));
    EXPECT_EQ(countOf(text("MAIL_GET_REWARD").in(a<FightRankLayer>())), 1);
    screenshot("rankings/activity-claimable");
    tap(activity.claimButton(4));
    settle();
    EXPECT_EQ(server.last<Packet_c2s_RankActivity_GetReward>().day_id, 1);
    EXPECT_FALSE(activity.claimButton(4).isEnabled());
    EXPECT_TRUE(shows(text("dailytask.label.got").in(a<FightRankLayer>())));
    // A successful claim changes both places at once: the band's button turns to claimed and the
    // day's button loses its mark.
    EXPECT_FALSE(activity.showsClaimMark(1));

    tap(*activity.dayButton(5));
    EXPECT_TRUE(shows(text("OPEN_SERVER_RANK_8").in(a<FightRankLayer>())));

    // Goes back to the running day, because the whole ranking is asked for the day that is shown.
    tap(*activity.dayButton(3));
    tap(containing(commonText("OPEN_SERVER_RANK_6")).in(a<FightRankLayer>()));
    auto& list = waitFor<FightRankList>();
    EXPECT_EQ(server.last<Packet_c2s_RankActivity_QueryRank>().day_id, 3);
    EXPECT_EQ(server.last<Packet_c2s_RankActivity_QueryRank>().endTime, 200);
    // The list opens scrolled to the player's own row, so it does not stand at its first row.
    EXPECT_FALSE(list.list().isAtStart()) << "the own row lies further down";
    EXPECT_TRUE(shows(text(g_leadHero.rolename).in(a<FightRankList>())));
    // The whole ranking marks a player's inner-force round with the disc that the activity's places show.
    const RankActivityPlayer* listed = rounded(rankActivity.ranking.rankPlayers);
    // A condition for the next check: without a player who has a round, there would be no disc to
    // look for.
    ASSERT_NE(listed, nullptr);
    EXPECT_TRUE(shows(roundDisc(*listed).in(a<FightRankList>())));
    EXPECT_FALSE(shows(list.closeButton())) << "only its button at the foot closes the list";
    EXPECT_TRUE(shows(text("common.label.close").in(a<FightRankList>())));
    screenshot("rankings/activityList");

    // The lead's own name asks for his heroes as any other does, and they come back as he holds them.
    tap(text(g_leadHero.rolename).in(a<FightRankList>()));
    settle();
    EXPECT_EQ(server.last<Packet_C2S_GetTargetHeroesDetailByName>().charac_name, g_leadHero.rolename);
    waitFor<TargetHeroInfoLayer>();
    EXPECT_FALSE(shows(a<BaseLayer>()));
}

TEST_F(RankingsJourney, AClaimAnsweredAfterAnotherDayWasChosenLeavesThatDaysButtonsAlone) {
    enterGameAsVeteran();
    openFromWelfareHub("UI/655_1.png");
    auto& activity = waitFor<FightRankLayer>();
    waitUntil([&activity] { return activity.shownDay().has_value(); });
    tap(*activity.dayButton(1));
    server.holdReplies();
    tap(activity.claimButton(4));
    // Lets the wait for the claim give up, so that another day can be tapped while the answer is
    // still held.
    advance(31);
    tap(*activity.dayButton(2));
    server.releaseReplies();
    settle();
    EXPECT_EQ(activity.shownDay(), 2);
    EXPECT_FALSE(activity.showsClaimMark(1)) << "the claimed day's mark goes all the same";
    // The one claimed text is day 2's own in band 5. A second would mean that the late answer for
    // day 1 had changed a button of the day now shown.
    EXPECT_EQ(countOf(text("dailytask.label.got").in(a<FightRankLayer>())), 1);
    EXPECT_TRUE(shows(text("dailytask.label.got").in(activity.claimButton(5)))) << "day 2's own claim, of place 150";
    EXPECT_FALSE(activity.claimButton(4).isEnabled());
    // The late claim was booked for its own day, although its buttons were not on show then;
    // choosing that day again draws them from what was booked.
    tap(*activity.dayButton(1));
    EXPECT_FALSE(activity.claimButton(4).isEnabled()) << "day 1 now shows its claim";
    EXPECT_TRUE(shows(text("dailytask.label.got").in(a<FightRankLayer>())));
}

// A place marks its player's inner-force round with the disc, as the whole ranking does.
TEST_F(RankingsJourney, TheActivitysPlacesMarkTheInnerForceRoundWithItsDisc) {
    enterGameAsVeteran();
    // With the server silent the activity goes on waiting, so the pushed days are taken as its
    // answer. Days that it had not asked for would be left aside.
    server.ignore<Packet_c2s_RankActivity_Query_Infos>();
    openFromWelfareHub("UI/655_1.png");
    auto& activity = waitFor<FightRankLayer>();
    const RankActivityPlayer leader{.rank = 1, .playerName = "Leader", .innerRound = 2};
    const RankActivityPlayer follower{.rank = 2, .playerName = "Follower"};
    // The start is the present moment, so day 1 is the running day. The follower is given no round
    // and therefore must show no disc.
    push(Packet_s2c_RankActivity_Query_Infos{
        .cur_day = 1,
        .start = static_cast<std::int32_t>(Clock::seconds()),
        .days = {{.day_id = 1, .type = RANK_LVL, .rankPlayers = {leader, follower}}}});
    waitUntil([&activity] { return activity.shownDay().has_value(); });
    EXPECT_TRUE(shows(picture("UI/ui_4_216_2.png").in(a<FightRankLayer>())));
    EXPECT_EQ(countOf(picture("UI/ui_4_216_2.png").in(a<FightRankLayer>())), 1) << "only the leader has a round";
}

// A place's head box keeps its frame whether it shows a player or stands empty; only the head inside it changes.
TEST_F(RankingsJourney, TheActivitysHeadBoxesKeepTheirFramesAsTheirHeadsComeAndGo) {
    enterGameAsVeteran();
    server.ignore<Packet_c2s_RankActivity_Query_Infos>();
    openFromWelfareHub("UI/655_1.png");
    auto& activity = waitFor<FightRankLayer>();
    const auto frames = [this] { return countOf(picture("UI/ui_4_20.png").in(a<FightRankLayer>())); };
    // Players whose hero the table lacks show the stand-in head.
    const auto heads = [this] { return countOf(picture("HeroHeads/1030084.png").in(a<FightRankLayer>())); };
    // The frames are there before any day is known, so they cannot depend on the players' data.
    EXPECT_EQ(frames(), FightRankLayer::PLACES) << "empty before the days come";

    const std::int32_t start = static_cast<std::int32_t>(Clock::seconds());
    const RankActivityPlayer leader{.rank = 1, .playerName = "Leader"};
    const RankActivityPlayer eighth{.rank = 8, .playerName = "Eighth"};
    push(Packet_s2c_RankActivity_Query_Infos{.cur_day = 1,
                                             .start = start,
                                             .days = {{.day_id = 1, .type = RANK_LVL, .rankPlayers = {leader, eighth}},
                                                      {.day_id = 2, .type = RANK_INNERFORCE}}});
    waitUntil([&activity] { return activity.shownDay().has_value(); });
    EXPECT_EQ(frames(), FightRankLayer::PLACES);
    EXPECT_EQ(heads(), 2);

    tap(*activity.dayButton(RANK_INNERFORCE));
    EXPECT_EQ(frames(), FightRankLayer::PLACES) << "a day without players";
    // The two heads of the first day must be cleared when the day changes, or they would seem to
    // be players of a day that has none.
    EXPECT_EQ(heads(), 0);
}

// Past the last day every day is over: the last one is shown ended, and each day the player placed on and has not
// claimed marks itself.
TEST_F(RankingsJourney, OnceEveryDayIsOverTheLastIsShownEndedAndEachUnclaimedPlaceMarksItsDay) {
    enterGameAsVeteran();
    server.ignore<Packet_c2s_RankActivity_Query_Infos>();
    server.ignore<Packet_c2s_RankActivity_CheckReward>();
    openFromWelfareHub("UI/655_1.png");
    auto& activity = waitFor<FightRankLayer>();
    // Three whole days and 60 seconds ago: the third and last day ended a minute before now, which
    // fits the current day of 4 beyond the three that are sent.
    const auto start = static_cast<std::int32_t>(Clock::seconds() - 3 * SECONDS_PER_DAY - 60);
    push(Packet_s2c_RankActivity_Query_Infos{.cur_day = 4,
                                             .start = start,
                                             .days = {{.day_id = 1, .type = RANK_LVL},
                                                      {.day_id = 2, .type = RANK_INNERFORCE},
                                                      {.day_id = 3, .type = RANK_CULTURE}}});
    settle();
    // The claims go in once the days have settled, as the activity takes no claims that it has not
    // asked for. They follow the days' order: 5th on day 1, 201st on day 2 and 150th on day 3. The
    // 201 is the first place past the last rewarded one.
    push(Packet_s2c_RankActivity_CheckReward{.rewardStats = {{.ranks = 5}, {.ranks = 201}, {.ranks = 150}}});
    waitUntil([&activity] { return activity.shownDay().has_value(); });
    EXPECT_EQ(activity.shownDay(), RANK_CULTURE) << "the last day";
    EXPECT_TRUE(shows(text("MOUNTAIN_VILLA_24").in(a<FightRankLayer>())));
    EXPECT_TRUE(activity.showsClaimMark(1));
    EXPECT_FALSE(activity.showsClaimMark(2)) << "placed past 200";
    EXPECT_TRUE(activity.showsClaimMark(3));
    for (const int day : {1, 2, 3}) EXPECT_EQ(activity.dayButton(day)->face(Face::Normal)->color(), Color::BLACK);
    // Place 150 falls into the fifth band, so of the last day's buttons that one alone can be
    // claimed.
    for (int band = 1; band <= FightRankLayer::PLACES; ++band)
        EXPECT_EQ(activity.claimButton(band).isEnabled(), band == 5) << "placed 150th: band " << band;
}

// The running day counts down once, however often it is chosen, and turns to ended when its window closes.
TEST_F(RankingsJourney, TheRunningDayEndsWhileThePopupIsOpen) {
    enterGameAsVeteran();
    server.ignore<Packet_c2s_RankActivity_Query_Infos>();
    openFromWelfareHub("UI/655_1.png");
    auto& activity = waitFor<FightRankLayer>();
    // The day began a whole day less 5 seconds ago, so its window closes 5 seconds from now, while
    // the popup is open.
    const auto start = static_cast<std::int32_t>(Clock::seconds() - SECONDS_PER_DAY + 5);
    push(Packet_s2c_RankActivity_Query_Infos{
        .cur_day = 1, .start = start, .days = {{.day_id = 1, .type = RANK_LVL}, {.day_id = 2, .type = RANK_PET}}});
    waitUntil([&activity] { return activity.shownDay().has_value(); });
    EXPECT_FALSE(shows(text("MOUNTAIN_VILLA_24").in(a<FightRankLayer>())));
    tap(*activity.dayButton(RANK_PET));
    EXPECT_TRUE(shows(text("OPEN_SERVER_RANK_8").in(a<FightRankLayer>())));
    tap(*activity.dayButton(RANK_LVL));
    // The second tap chooses the day that is already shown, which must not set a second countdown
    // going beside the first.
    tap(*activity.dayButton(RANK_LVL));
    EXPECT_FALSE(shows(text("OPEN_SERVER_RANK_8").in(a<FightRankLayer>())));
    // The 7 seconds run past the 5 that were left, so the countdown reaches its end here.
    advance(7);
    EXPECT_TRUE(shows(text("MOUNTAIN_VILLA_24").in(a<FightRankLayer>())));
    // A countdown still running after the end would replace the ended text within these 2 seconds.
    advance(2);
    EXPECT_TRUE(shows(text("MOUNTAIN_VILLA_24").in(a<FightRankLayer>()))) << "the countdown has stopped";
}

// Days, claims or a claimed reward that the open activity never asked for: it keeps what it shows and asks nothing.
TEST_F(RankingsJourney, TheActivityTakesNoAnswerItDidNotAskFor) {
    enterGameAsVeteran();
    openFromWelfareHub("UI/655_1.png");
    auto& activity = waitFor<FightRankLayer>();
    waitUntil([&activity] { return activity.shownDay().has_value(); });
    tap(*activity.dayButton(1));
    // The unclaimed mark must be there to begin with, since the checks below show that it stays.
    ASSERT_TRUE(activity.showsClaimMark(1));

    // The answer reports a claim that was made, but no claim is waiting here. Taking it would mark
    // a reward as received that the player has yet to claim.
    push(Packet_s2c_RankActivity_GetReward{RankActivityClaimResult::Claimed, 1, 1});
    EXPECT_TRUE(activity.showsClaimMark(1)) << "nothing was claimed";
    EXPECT_TRUE(activity.claimButton(4).isEnabled());
    EXPECT_FALSE(shows(text("dailytask.label.got").in(activity.claimButton(4))));

    push(Packet_s2c_RankActivity_Query_Infos{.cur_day = 1});
    push(Packet_s2c_RankActivity_CheckReward{});
    // A second request would mean that the pushed days had been taken and had led the activity to
    // ask for the claims again.
    EXPECT_EQ(server.count<Packet_c2s_RankActivity_CheckReward>(), 1) << "only the opening's own";
    EXPECT_EQ(activity.shownDay(), 1);
    EXPECT_TRUE(activity.showsClaimMark(1));

    // The player's own claim is still taken.
    tap(activity.claimButton(4));
    settle();
    // The mark goes now because the same kind of answer follows a claim that the player sent
    // himself.
    EXPECT_FALSE(activity.showsClaimMark(1));
    EXPECT_TRUE(shows(text("dailytask.label.got").in(activity.claimButton(4))));
}

TEST_F(RankingsJourney, AWholeRankingAnsweredAfterAnotherDayWasChosenOpensNothing) {
    enterGameAsVeteran();
    openFromWelfareHub("UI/655_1.png");
    auto& activity = waitFor<FightRankLayer>();
    waitUntil([&activity] { return activity.shownDay().has_value(); });
    server.holdReplies();
    tap(containing(commonText("OPEN_SERVER_RANK_6")).in(a<FightRankLayer>()));
    EXPECT_EQ(server.last<Packet_c2s_RankActivity_QueryRank>().day_id, 3);
    // The wait for the ranking has to give up before the player can choose another day; its answer
    // stays held until day 2 is shown.
    advance(31);
    tap(*activity.dayButton(2));
    server.releaseReplies();
    settle();
    EXPECT_EQ(activity.shownDay(), 2);
    // The ranking that comes is day 3's. Opened now, it would lie over day 2 with the players of
    // another day.
    EXPECT_FALSE(shows(a<FightRankList>()));
}

TEST_F(RankingsJourney, AWholeRankingPastNineRowsHintsAtTheRestBelowItsView) {
    enterGameAsVeteran();
    // 9 is the last length without the hint and 10 the first with it. The list is opened directly
    // with rows made here, so no server answer takes part.
    for (const int rows : {9, 10}) {
        RankActivityDayInfo day{.day_id = 3, .type = 3};
        for (int place = 1; place <= rows; ++place)
            day.rankPlayers.push_back(
                {.rank = static_cast<std::int16_t>(place), .playerName = fmt::format("P{}", place)});
        auto& list = openScreen<FightRankList>(day);
        settle();
        const Target hint = picture("UI/ui_4_113_3.png").in(a<FightRankList>());
        // Ends the case when the hint is wrongly there or missing, because the checks below read
        // the found node without testing it for null.
        ASSERT_EQ(shows(hint), rows > 9) << rows << " rows";
        if (rows > 9) {
            // Heights grow upwards: the hint's upper edge may reach the list's lower edge, y, but
            // not go above it.
            EXPECT_LE(hint.find()->screenBounds().top(), list.list().screenBounds().y) << "under the view, not on it";
            // Below the view there is also the close button, so the hint has to fit between the
            // two without covering it.
            EXPECT_FALSE(
                hint.find()->screenBounds().intersects(text("common.label.close").in(list).find()->screenBounds()));
        }
        // The list is taken away before the next round, or the search for the hint could look into
        // the 9-row list and not the new one.
        list.removeFromParent();
        settle();
    }
}
}  // namespace
}  // namespace ink::test
