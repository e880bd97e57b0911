/*
 * Tests the championship's client state: what the player may ask for, and how the server's answers
 * change championState. A test asks through functions such as buyChampionGood or
 * askChampionBracket, delivers an answer packet through s2c_dispatch_all, then reads the state,
 * the recorded events and the raised tips. Many answers do not say which match or shop row they
 * belong to, so they are paired with the requests in the order of asking, and one that nobody
 * asked for is dropped. Whether an answer is also told to the player depends on the screen that
 * asked and on whether the championship is being watched. The last test needs none of this and
 * checks the card marks from a list of fights.
 */
#include <algorithm>
#include <functional>
#include <optional>

#include <gmock/gmock.h>

#include "game/protocol/Chunks.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_champion.h"
#include "game/protocol/protocol_s2c_champion.h"
#include "game/state/ChampionStore.h"
#include "game/state/ChatBus.h"
#include "game/tables/TableFolders.h"
#include "game/tables/xml_champion.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "tests/game/state/SentAgain.h"
#include "tests/game/state/StateTest.h"
#include "tests/game/tables/RulesTest.h"

namespace ink::test {
namespace {

class ChampionRules : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // Level 80 belongs to the junior match, which reaches up to level 90; tests that expect
        // JUNIOR_MATCH after an opening or an application rely on it.
        g_leadHero.level = 80;
        // Only the kind of change is kept, in order, so tests can compare whole sequences and
        // notice an event too many.
        championChanged.connect(listener, [this](const ChampionEvent& event) { events.push_back(event.change); });
    }

    /// Loads the championship as the screen does, and answers it.
    void open(const Packet_S2C_ChampionQueryChampionInfo& info = {.applyedMatchID = 1}) {
        // Loading first is what makes the delivered info count as an opening; the same packet
        // without it is only a refresh. A failed assertion leaves this helper alone, and the
        // calling test goes on.
        ASSERT_TRUE(loadChampionship());
        s2c_dispatch_all.deliver(info);
    }

    /// A bracket of the applied match with the player at `place` and these winners by node.
    void bracketOf(int place, const std::map<int, int>& winners) {
        // Reads championState.info, so open() has to come first. The bracket itself is created
        // here if there is none yet.
        ChampionBracket& bracket = championState.brackets[championState.info->applyedMatchID];
        bracket.players[place] = {.playerIndex = static_cast<std::uint8_t>(place), .characID = g_leadHero.roleid};
        for (const auto& [node, winner] : winners) {
            // A node stores its own number and the number of the place or node that won it.
            // Entries are added to those already there, so a caller who wants a fresh bracket must
            // clear it first.
            bracket.nodes[node] = {static_cast<std::int8_t>(node), static_cast<std::int8_t>(winner)};
        }
    }

    /// The championship's screen that asks, while it is open.
    Asker asking() { return screen ? Asker(*screen) : Asker{}; }

    // Stands for the open screen. emplace() ends the old owner and starts another, as when the
    // player leaves and comes back; reset() closes it, and asking() then returns an Asker tied to
    // no screen.
    std::optional<Owner> screen{std::in_place};
    std::vector<ChampionChange> events;
    /// The match and the left player of each pairing's fights booked.
    std::vector<std::pair<int, int>> answered;
};

TEST_F(ChampionRules, TheInfoHoldsBothMatchesAndWritesTheShopStock) {
    ASSERT_FALSE(g_championConfig->exchangeItems.empty());
    const ChampionGood& listed = g_championConfig->exchangeItems.at(1);
    const ChampionGood* unlisted =
        g_championConfig->exchangeItems.size() > 1 ? &g_championConfig->exchangeItems.at(2) : nullptr;
    // Only the first row's item is listed, with 3 left. A second row with another item must fall
    // back to the count in its table.
    open({.leftUploadTime = 600, .items = {{listed.item_id, 3}}});
    ASSERT_TRUE(championState.info);
    EXPECT_EQ(championState.info->stageOf(JUNIOR_MATCH), ChampionStage::None);
    EXPECT_NE(championState.info->match(MASTER_MATCH), nullptr) << "a match count of 0 still holds both";
    EXPECT_EQ(championState.info->upload.left(), 600);
    EXPECT_EQ(championStockLeft(1), 3);
    if (unlisted && unlisted->item_id != listed.item_id) {
        EXPECT_EQ(championStockLeft(2), unlisted->count);
    }
    EXPECT_EQ(events, std::vector{ChampionChange::Opened});

    // The master match is not the one for level 80, so finding it still shown after the next
    // answer proves that a refresh does not choose the match again.
    chooseChampionMatch(MASTER_MATCH);
    events.clear();
    s2c_dispatch_all.deliver(Packet_S2C_ChampionQueryChampionInfo{});
    EXPECT_EQ(championStockLeft(1), 3) << "an item that a later answer does not list keeps its stock";
    EXPECT_EQ(championState.info->currentMatch, MASTER_MATCH) << "an answer that opens nothing keeps the shown match";
    open();
    EXPECT_EQ(championState.info->currentMatch, JUNIOR_MATCH) << "a new opening shows the match of the level";
}

TEST_F(ChampionRules, TwoRowsThatSellTheSameItemEachKeepTheirOwnStock) {
    // Rows 1 and 2 both sell the first row's item, with stocks of 10 and 999.
    const EditedTable edited("xml_champion", "item_id = 400220,", "item_id = 400241,");
    // Makes sure that the edit took hold: with two different items the rest would pass without
    // testing anything.
    ASSERT_EQ(g_championConfig->exchangeItems.at(2).item_id, g_championConfig->exchangeItems.at(1).item_id);

    open();
    ASSERT_TRUE(buyChampionGood(1));
    // The answer names neither item nor row. The row comes from the purchase that is waiting, so
    // row 1 goes from 10 to 9 and row 2 stays at 999.
    s2c_dispatch_all.deliver(Packet_S2C_ChampionBuy{.result = ChampionAnswer::Done});
    EXPECT_EQ(championStockLeft(1), 9);
    EXPECT_EQ(championStockLeft(2), 999) << "the other row of the item keeps its stock";

    // The info names items only: every row of an item that it lists takes the count, and a purchase lowers the row
    // offered.
    s2c_dispatch_all.deliver(Packet_S2C_ChampionQueryChampionInfo{.items = {{400241, 3}}});
    EXPECT_EQ(championStockLeft(1), 3);
    EXPECT_EQ(championStockLeft(2), 3);
    // Buying from the second row this time shows that the lowered row is the one asked for, not
    // simply the first that sells the item.
    ASSERT_TRUE(buyChampionGood(2));
    s2c_dispatch_all.deliver(Packet_S2C_ChampionBuy{.result = ChampionAnswer::Done});
    EXPECT_EQ(championStockLeft(1), 3);
    EXPECT_EQ(championStockLeft(2), 2);
}

TEST_F(ChampionRules, BracketAnswersGoToTheMatchThatWasAskedFor) {
    open();
    // One request is answered by two packets, the players and the nodes, and neither of them names
    // its match.
    askChampionBracket(MASTER_MATCH);
    championState.info->currentMatch = JUNIOR_MATCH;  // the player switched back meanwhile
    s2c_dispatch_all.deliver(Packet_S2C_ChampionPlayersInfo{{{.playerIndex = 40, .characID = 9}}});
    s2c_dispatch_all.deliver(Packet_S2C_ChampionNodesInfo{{{20, 40}}});
    EXPECT_EQ(championState.brackets[MASTER_MATCH].players.size(), 1u);
    EXPECT_EQ(championState.brackets[MASTER_MATCH].nodes.size(), 1u);
    EXPECT_TRUE(championState.brackets[JUNIOR_MATCH].players.empty());

    // The request for the master match has had its nodes already, so this second list has nothing
    // to answer and must not be added.
    s2c_dispatch_all.deliver(Packet_S2C_ChampionNodesInfo{{{21, 42}}});
    EXPECT_EQ(championState.brackets[MASTER_MATCH].node(21), nullptr) << "an answer that nobody asked for";

    // The end of a fight names its match itself, so it is booked without a request, and not in the
    // bracket last asked for.
    s2c_dispatch_all.deliver(Packet_S2C_ChampionPromotionPkEnd{.matchID = JUNIOR_MATCH, .nodeID = 16, .winID = 32});
    ASSERT_NE(championState.brackets[JUNIOR_MATCH].node(16), nullptr);
    s2c_dispatch_all.deliver(Packet_S2C_ChampionPromotionPkEnd{.matchID = 3, .nodeID = 16, .winID = 32});
    // Looks with contains(), as the index operator would create the very entry whose absence is
    // checked. Match 3 must not leave even an empty bracket behind.
    EXPECT_FALSE(championState.brackets.contains(3));
}

TEST_F(ChampionRules, AnswersThatComeAfterTheirTimeOutEachBookWhatTheyAnswer) {
    // The server answers in order: a match asked for, timed out and followed by another keeps its own players and
    // pairings, and the later answers are not lost.
    open();
    // Both requests are open at once. The first pair of answers belongs to the master match and
    // the second to the junior one, though the junior match was asked for last.
    askChampionBracket(MASTER_MATCH);
    askChampionBracket(JUNIOR_MATCH);
    s2c_dispatch_all.deliver(Packet_S2C_ChampionPlayersInfo{{{.playerIndex = 40, .characID = 9}}});
    s2c_dispatch_all.deliver(Packet_S2C_ChampionNodesInfo{{{20, 40}}});
    s2c_dispatch_all.deliver(Packet_S2C_ChampionPlayersInfo{{{.playerIndex = 33, .characID = 8}}});
    s2c_dispatch_all.deliver(Packet_S2C_ChampionNodesInfo{{{16, 33}}});
    EXPECT_TRUE(championState.brackets[MASTER_MATCH].players.contains(40));
    EXPECT_NE(championState.brackets[MASTER_MATCH].node(20), nullptr);
    EXPECT_TRUE(championState.brackets[JUNIOR_MATCH].players.contains(33));
    EXPECT_FALSE(championState.brackets[JUNIOR_MATCH].players.contains(40));
    EXPECT_NE(championState.brackets[JUNIOR_MATCH].node(16), nullptr);

    // Two purchases, the first answered after its time-out: each lowers the stock of its own row.
    const auto& goods = g_championConfig->exchangeItems;
    int first = 0, second = 0;
    // Finds two rows that cost something, have stock and sell different items. The last position
    // is included in the walk.
    for (int row = goods.FIRST; row <= goods.lastPosition(); ++row) {
        if (goods.at(row).champion_cost <= 0 || goods.at(row).count <= 0) continue;
        if (first && goods.at(row).item_id == goods.at(first).item_id) continue;
        (first == 0 ? first : second) = row;
        if (second) break;
    }
    ASSERT_TRUE(first && second);
    const int firstStock = championStockLeft(first), secondStock = championStockLeft(second);
    Clock::drive(1000);
    ASSERT_TRUE(buyChampionGood(first));
    EXPECT_FALSE(buyChampionGood(second)) << "one at a time";
    // A waiting purchase blocks the next one until REPLY_TIMEOUT has passed. After that the second
    // is sent, but the first stays on record, since its answer may still come.
    Clock::advance(REPLY_TIMEOUT);
    const bool sentAgain = buyChampionGood(second);
    // The clock is released before the assertion, because a failed ASSERT leaves the test at once
    // and would leave the clock driven for those that follow.
    Clock::release();
    ASSERT_TRUE(sentAgain);
    // curChampionScore is a total, not an amount spent: after 70 and then 40 the score is 40.
    s2c_dispatch_all.deliver(Packet_S2C_ChampionBuy{.result = ChampionAnswer::Done, .curChampionScore = 70});
    s2c_dispatch_all.deliver(Packet_S2C_ChampionBuy{.result = ChampionAnswer::Done, .curChampionScore = 40});
    EXPECT_EQ(championStockLeft(first), firstStock - 1);
    EXPECT_EQ(championStockLeft(second), secondStock - 1);
    EXPECT_EQ(championState.info->championScore, 40u);
}

TEST_F(ChampionRules, PairingFightsAreBookedForThePairingAndMatchThatAskedForThem) {
    open();
    // Node n is fed by 2n and 2n + 1, so the left player of pairing 16 is 32 and that of pairing
    // 17 is 34. The nodes are planted because a pairing that the shown bracket lacks cannot be
    // asked for.
    championState.brackets[JUNIOR_MATCH].nodes[16] = {16, 32};
    championState.brackets[MASTER_MATCH].nodes[17] = {17, 34};
    sendAgainAfterTheTimeOut(
        {.what = "a pairing's fights",
         .send =
             [](bool later) {
                 // The player left the list, chose the other match and asked again.
                 if (later) championState.info->currentMatch = MASTER_MATCH;
                 return askPairingFights(later ? 17 : 16);
             },
         .answer =
             [this](bool later) {
                 // The report carries the left player's index but no match. The match checked
                 // below therefore comes from the request that was remembered, not from
                 // currentMatch, which has moved on to the master match by then.
                 s2c_dispatch_all.deliver(
                     Packet_S2C_ChampionQueryPromotionReport{.atkIndex = static_cast<std::int8_t>(later ? 34 : 32)});
                 if (championState.pairingFights)
                     answered.emplace_back(championState.pairingAnswered.matchID,
                                           championState.pairingFights->atkIndex);
             },
         .expectBoth =
             [this] {
                 // The list has three entries because each delivery notes what is booked at that
                 // moment. The last repeats the second, as nothing changed, and the count of two
                 // events confirms it.
                 EXPECT_EQ(answered, (std::vector<std::pair<int, int>>{
                                         {JUNIOR_MATCH, 32}, {MASTER_MATCH, 34}, {MASTER_MATCH, 34}}))
                     << "the third answer, which nothing asked for, books nothing";
                 EXPECT_EQ(std::ranges::count(events, ChampionChange::PairingFights), 2);
             }});
    // The master bracket is the shown one by now and holds only node 17.
    EXPECT_FALSE(askPairingFights(5)) << "a pairing that the shown bracket lacks";
}

TEST_F(ChampionRules, TheGradeClimbsThePlayersWinsThroughTheFeeders) {
    open();
    struct Case {
        const char* what;
        std::map<int, int> winners;
        int grade;
        bool out;
    };
    // The grade starts at 32 and halves with each win. From place 40 the way leads through nodes
    // 20, 10, 5, 2 and 1, each half the number before. In the fourth case 40 wins node 20 (16) and
    // 20 wins node 10 (8), but node 5 goes to 11 instead of 10, so the player is out at 8. An
    // undecided node ends the climb without putting him out. A winner other than the place or node
    // he came from counts as a loss, which covers the last two cases.
    const Case cases[]{
        {"nothing decided", {}, 32, false},
        {"lost the first pairing", {{20, 41}}, 32, true},
        {"won the first, the next not set", {{20, 40}}, 16, false},
        {"won two, lost the third", {{20, 40}, {10, 20}, {5, 11}}, 8, true},
        {"in the final", {{20, 40}, {10, 20}, {5, 10}, {2, 5}}, 2, false},
        {"champion", {{20, 40}, {10, 20}, {5, 10}, {2, 5}, {1, 2}}, 1, false},
        {"a node that names itself", {{20, 20}}, 32, true},
        {"a win for a place that does not feed the node", {{20, 40}, {10, 40}}, 16, true},
    };
    for (const Case& test : cases) {
        // bracketOf only adds nodes, so the winners of the case before would otherwise still
        // count.
        championState.brackets[JUNIOR_MATCH] = {};
        bracketOf(40, test.winners);
        const ChampionGrade grade = findSelfGrade(championState, g_leadHero.roleid);
        EXPECT_TRUE(grade.found) << test.what;
        EXPECT_EQ(grade.grade, test.grade) << test.what;
        EXPECT_EQ(grade.out, test.out) << test.what;
    }
    // Without a place in the bracket there is no grade to find, even though the nodes still stand.
    championState.brackets[JUNIOR_MATCH].players.clear();
    EXPECT_FALSE(findSelfGrade(championState, g_leadHero.roleid).found);
}

TEST_F(ChampionRules, TheBracketHolderWalksFeedersOnlyAndEndsOnACycle) {
    ChampionBracket bracket;
    bracket.players[40] = {.playerIndex = 40, .characName = "A"};
    // The walk goes down from a node to its winner until it reaches a player: 5 was won by 10, 10
    // by 20 and 20 by place 40, which is "A".
    bracket.nodes = {{20, {20, 40}}, {10, {10, 20}}, {5, {5, 10}}};
    ASSERT_NE(bracket.holder(5), nullptr);
    EXPECT_EQ(bracket.holder(5)->characName, "A");
    EXPECT_EQ(bracket.holder(2), nullptr) << "undecided";
    // Only 2n and 2n + 1 may win node n. Node 1 names itself, node 2 names 1 and node 3 names 2,
    // none of them a feeder. Following such entries could circle for ever, so the walk has to give
    // up with null.
    bracket.nodes = {{1, {1, 1}}, {2, {2, 1}}, {3, {3, 2}}};
    EXPECT_EQ(bracket.holder(1), nullptr);
    EXPECT_EQ(bracket.holder(3), nullptr);
}

TEST_F(ChampionRules, TheOwnFightsJoinFromTheirChunksAndALoneEmptyChunkListsNone) {
    open();
    Packet_S2C_ChampionQueryEleminationReport whole;
    whole.reports = {{.pkResult = 2, .atkName = "Yan", .tarName = "Mo", .reportID = 7},
                     {.pkResult = 1, .atkName = "Yan", .tarName = "Lu", .reportID = 8}};
    const std::vector<ProtocolPacket> chunks = packetsOf(whole, 9);
    // Three chunks at the least, so that there is a middle one that neither starts nor ends the
    // reply.
    ASSERT_GE(chunks.size(), 3u);
    for (std::size_t at = 0; at + 1 < chunks.size(); ++at) s2c_dispatch_all.dispatch(chunks[at]);
    // Unset and empty mean different things here: unset is no full answer yet, empty is an answer
    // that lists no fights.
    EXPECT_FALSE(championState.eliminationFights) << "nothing before the last chunk";
    s2c_dispatch_all.dispatch(chunks.back());
    ASSERT_TRUE(championState.eliminationFights);
    ASSERT_EQ(championState.eliminationFights->size(), 2u);
    EXPECT_EQ(championState.eliminationFights->at(1).tarName, "Lu");

    // A chunk that carries nothing lists no fights at once, though it is not marked as the last.
    events.clear();
    ProtocolPacket lone(S2C_CHAMPION_QUERY_ELEMINATION_REPORT);
    // is_end is 0 on purpose. A reader that waited for the end mark would never report the empty
    // list.
    writeRecord(lone, PacketSegmentHeader{.is_end = 0, .offset = 0, .data_len = 0});
    s2c_dispatch_all.dispatch(lone);
    ASSERT_TRUE(championState.eliminationFights);
    EXPECT_TRUE(championState.eliminationFights->empty());
    EXPECT_THAT(events, testing::ElementsAre(ChampionChange::EliminationFights));

    // And the next reply starts anew.
    for (const ProtocolPacket& chunk : chunks) s2c_dispatch_all.dispatch(chunk);
    EXPECT_EQ(championState.eliminationFights->size(), 2u);
}

TEST_F(ChampionRules, ApplyingTakesTheMatchOfTheLevelAndARefusalShowsItsCode) {
    // Levels 90 and 91 stand on either side of the border between the two matches. Each round
    // opens with a lost run, so that the answer has something to clear.
    for (const auto& [level, match] : {std::pair{90, JUNIOR_MATCH}, std::pair{91, MASTER_MATCH}}) {
        g_leadHero.level = level;
        open({.isDead = 1});
        ASSERT_TRUE(applyForChampionship(asking()));
        // The second call comes before any answer, and it is the waiting request that refuses it.
        EXPECT_FALSE(applyForChampionship(asking())) << "one at a time";
        s2c_dispatch_all.deliver(Packet_S2C_ChampionApply{ChampionResult::Done});
        EXPECT_EQ(championState.info->applyedMatchID, match) << level;
        EXPECT_FALSE(championState.info->isDead);
    }
    raisedTips.clear();
    ASSERT_TRUE(applyForChampionship(asking()));
    s2c_dispatch_all.deliver(Packet_S2C_ChampionApply{static_cast<ChampionResult>(3)});
    // The number of the refusal becomes part of the text's key, so a new code needs only a new
    // text.
    EXPECT_EQ(raisedTips, std::vector{commonText("CHAMPIONSHIP_ERROR_3")});

    // A code that the texts have no words for is told as an unknown error, not as "nil".
    raisedTips.clear();
    ASSERT_TRUE(applyForChampionship(asking()));
    s2c_dispatch_all.deliver(Packet_S2C_ChampionApply{static_cast<ChampionResult>(77)});
    EXPECT_EQ(raisedTips, std::vector{commonText("common.label.unknowError")});
}

TEST_F(ChampionRules, ApplyUploadAndClearBookEachAnswerThatWasAskedForAndOnlyThose) {
    // A lost run, 300 gold and no cooldown: each of the three answers below would change one of
    // these if it were booked without a request.
    open({.isDead = 1});
    g_leadHero.golds = 300;
    s2c_dispatch_all.deliver(Packet_S2C_ChampionApply{ChampionResult::Done});
    s2c_dispatch_all.deliver(Packet_S2C_ChampionUpdate{ChampionAnswer::Done});
    s2c_dispatch_all.deliver(Packet_S2C_ChampionClearCDTime{ChampionResult::Done, 5});
    EXPECT_EQ(championState.info->applyedMatchID, 0) << "answers that nobody asked for";
    EXPECT_TRUE(championState.info->isDead);
    EXPECT_EQ(championState.info->upload.left(), 0);
    EXPECT_EQ(g_leadHero.golds, 300);
    EXPECT_TRUE(raisedTips.empty());

    sendAgainAfterTheTimeOut(
        {.what = "an application",
         .send = [this](bool) { return applyForChampionship(asking()); },
         .answer =
             [](bool later) {
                 s2c_dispatch_all.deliver(
                     Packet_S2C_ChampionApply{later ? static_cast<ChampionResult>(3) : ChampionResult::Done});
             },
         .expectBoth =
             [this] {
                 // The first application went through and the second was refused. The refusal must
                 // not undo the match that was booked, and both are told in the order in which
                 // they came.
                 EXPECT_EQ(championState.info->applyedMatchID, JUNIOR_MATCH);
                 EXPECT_EQ(raisedTips, (std::vector{commonText("CHAMPIONSHIP_6"), commonText("CHAMPIONSHIP_ERROR_3")}));
             }});
    raisedTips.clear();
    sendAgainAfterTheTimeOut(
        {.what = "a clearing",
         .send = [this](bool) { return clearChampionUploadCooldown(asking()); },
         .answer =
             [](bool later) {
                 s2c_dispatch_all.deliver(Packet_S2C_ChampionClearCDTime{ChampionResult::Done, later ? 80 : 90});
             },
         .expectBoth = [] { EXPECT_EQ(g_leadHero.golds, 80) << "the later total"; }});

    // Answers that come after the player left the championship, or while he looks at one opened anew, are booked
    // without a word.
    const auto askThenReopen = [this](const std::function<bool()>& ask) {
        EXPECT_TRUE(ask());
        screen.emplace();
    };
    askThenReopen([this] { return uploadChampionTeam(asking()); });
    s2c_dispatch_all.deliver(Packet_S2C_ChampionUpdate{ChampionAnswer::Done});
    EXPECT_EQ(championState.info->upload.left(), UPLOAD_COOLDOWN_SECONDS);
    askThenReopen([this] { return applyForChampionship(asking()); });
    s2c_dispatch_all.deliver(Packet_S2C_ChampionApply{static_cast<ChampionResult>(3)});
    askThenReopen([this] { return clearChampionUploadCooldown(asking()); });
    s2c_dispatch_all.deliver(Packet_S2C_ChampionClearCDTime{static_cast<ChampionResult>(2), 50});
    // A purchase is booked too, its stock and its score, and tells of itself as little.
    const int stock = championStockLeft(1);
    ASSERT_GT(stock, 0);
    askThenReopen([this] { return buyChampionGood(1, asking()); });
    s2c_dispatch_all.deliver(
        Packet_S2C_ChampionBuy{.result = ChampionAnswer::Done, .curChampionScore = 7, .curPromotionScore = 7});
    EXPECT_EQ(championStockLeft(1), stock - 1);
    screen.reset();
    // With no screen at all the request carries an empty Asker, and a refusal that comes in time
    // stays silent too.
    ASSERT_TRUE(buyChampionGood(1, asking()));
    s2c_dispatch_all.deliver(Packet_S2C_ChampionBuy{.result = static_cast<ChampionAnswer>(4)});
    // The tips were last cleared before the two clearings, so this covers those as well as the
    // upload, the refusals and the purchases since.
    EXPECT_TRUE(raisedTips.empty());

    // One that comes once the player gave up waiting stays silent over the shop still open; once the shop has closed,
    // a purchase is told, and so is a refusal.
    Clock::drive(1000);
    // Four purchases, each answered after the time-out. The two answered with the screen still
    // open add no tip; the two answered after it closed add the refusal first and then the
    // success, in the order of the inner loop.
    for (const bool closes : {false, true}) {
        for (const ChampionAnswer result : {static_cast<ChampionAnswer>(4), ChampionAnswer::Done}) {
            screen.emplace();
            ASSERT_TRUE(buyChampionGood(1, asking()));
            Clock::advance(REPLY_TIMEOUT + 1);
            if (closes) screen.reset();
            s2c_dispatch_all.deliver(Packet_S2C_ChampionBuy{.result = result});
        }
    }
    Clock::release();
    EXPECT_EQ(raisedTips, (std::vector{commonText("CHAMPIONSHIP_ERROR_4"), commonText("recurite.exchange.success")}));

    // An upload, an application or a clearing likewise, but only while the player is on a championship screen: once he
    // left it, it is not told.
    const struct {
        std::function<bool()> ask;
        std::function<void(bool done)> answer;
        // The tips expected from all rounds together, the refusal before the success because the
        // rounds run in that order.
        std::vector<std::string> told;
    } lateOnes[]{
        {[this] { return uploadChampionTeam(asking()); },
         [](bool done) {
             s2c_dispatch_all.deliver(Packet_S2C_ChampionUpdate{done ? ChampionAnswer::Done : ChampionAnswer{4}});
         },
         {commonText("CHAMPIONSHIP_ERROR_4"), commonText("CHAMPIONSHIP_7")}},
        {[this] { return applyForChampionship(asking()); },
         [](bool done) {
             s2c_dispatch_all.deliver(Packet_S2C_ChampionApply{done ? ChampionResult::Done : ChampionResult{3}});
         },
         {commonText("CHAMPIONSHIP_ERROR_3"), commonText("CHAMPIONSHIP_6")}},
        // A clearing has no tip of its own: only its refusal is told.
        {[this] { return clearChampionUploadCooldown(asking()); },
         [](bool done) {
             s2c_dispatch_all.deliver(
                 Packet_S2C_ChampionClearCDTime{done ? ChampionResult::Done : ChampionResult{2}, 40});
         },
         {commonText("CHAMPIONSHIP_ERROR_2")}},
    };
    // Each request goes through eight rounds: watched or not, screen closed or not, refused or
    // done. Tips come only from the two rounds in which the championship is watched and the asking
    // screen has closed, so a tip from one of the other six would make the list too long.
    for (const auto& late : lateOnes) {
        raisedTips.clear();
        Clock::drive(1000);
        for (const bool watching : {true, false}) {
            watchChampionship(watching);
            for (const bool closes : {false, true}) {
                for (const bool done : {false, true}) {
                    screen.emplace();
                    ASSERT_TRUE(late.ask());
                    Clock::advance(REPLY_TIMEOUT + 1);
                    if (closes) screen.reset();
                    late.answer(done);
                }
            }
        }
        // Watching and the driven clock outlast a round, so both are put back before the next
        // request is tried.
        watchChampionship(false);
        Clock::release();
        EXPECT_EQ(raisedTips, late.told);
    }
}

TEST_F(ChampionRules, UploadAndClearSetTheCooldownAndTheRunsEndEndsIt) {
    open({.applyedMatchID = 1});
    ASSERT_TRUE(uploadChampionTeam(asking()));
    s2c_dispatch_all.deliver(Packet_S2C_ChampionUpdate{ChampionAnswer::Done});
    // The cooldown starts with the answer and lasts the full UPLOAD_COOLDOWN_SECONDS, as the
    // packet brings no time of its own.
    EXPECT_EQ(championState.info->upload.left(), UPLOAD_COOLDOWN_SECONDS);

    ASSERT_TRUE(clearChampionUploadCooldown(asking()));
    // The refusal comes with a gold figure of 50, and the cooldown still runs on in full.
    s2c_dispatch_all.deliver(Packet_S2C_ChampionClearCDTime{static_cast<ChampionResult>(2), 50});
    EXPECT_EQ(championState.info->upload.left(), UPLOAD_COOLDOWN_SECONDS) << "a refusal changes nothing";
    // The gold paid is told to the status bar as well, whichever screen the answer finds.
    redrawn.clear();
    ASSERT_TRUE(clearChampionUploadCooldown(asking()));
    s2c_dispatch_all.deliver(Packet_S2C_ChampionClearCDTime{ChampionResult::Done, 94});
    EXPECT_EQ(championState.info->upload.left(), 0);
    EXPECT_EQ(g_leadHero.golds, 94);
    EXPECT_EQ(redrawn, std::vector{RoleValue::Gold});

    // The clearing has just ended the cooldown, so a new one is set by hand to give the end of the
    // run something to stop.
    championState.info->upload = Countdown::startingNow(100);
    events.clear();
    s2c_dispatch_all.deliver(Packet_S2C_ChampionEleminationPkEnd{.fight = {.tarName = "B"}, .isDead = 1});
    EXPECT_TRUE(championState.info->isDead);
    EXPECT_EQ(championState.info->upload.left(), 0);
    // The end of the run is told before the fight that caused it, so a listener to the second
    // event already finds the run over.
    EXPECT_EQ(events, (std::vector{ChampionChange::RunOver, ChampionChange::EliminationFight}));
    // Only asks that the tip is among those raised, as the upload and the refusal earlier in this
    // test may have left theirs.
    EXPECT_THAT(raisedTips, testing::Contains(commonText("CHAMPIONSHIP_15")));

    // After the player left, the fall is booked without a word.
    watchChampionship(false);
    raisedTips.clear();
    s2c_dispatch_all.deliver(Packet_S2C_ChampionEleminationPkEnd{.fight = {.tarName = "C"}, .isDead = 1});
    EXPECT_TRUE(championState.info->isDead);
    EXPECT_TRUE(raisedTips.empty());

    events.clear();
    // Called directly, without a fight: only the end of the run is told, and no elimination fight.
    markChampionOut();
    EXPECT_EQ(events, std::vector{ChampionChange::RunOver}) << "the end of a run is told with no cooldown left too";
}

TEST_F(ChampionRules, StageNoticesTipAndThePromotionReachesTheSystemChat) {
    // News still on its way when the player left the championship pops up nowhere.
    s2c_dispatch_all.deliver(Packet_S2C_ChampionUpdateServerStatus{MASTER_MATCH, ChampionStage::Promotion});
    s2c_dispatch_all.deliver(Packet_S2C_ChampionPromotionEndWinnerInfo{.matchID = JUNIOR_MATCH, .characName = "A"});
    EXPECT_TRUE(raisedTips.empty());
    EXPECT_TRUE(g_chatMsg.empty());

    // From the loading on, before the screen stands, the stage is told.
    ASSERT_TRUE(loadChampionship());
    s2c_dispatch_all.deliver(Packet_S2C_ChampionUpdateServerStatus{MASTER_MATCH, ChampionStage::Promotion});
    EXPECT_EQ(raisedTips, std::vector{commonText("CHAMPIONSHIP_17") + commonText("champion.label.title") +
                                      commonText("champion.status.tip4")});
    ASSERT_FALSE(g_chatMsg.empty());
    EXPECT_EQ(g_chatMsg.back().channel_id, ChatChannel::CC_SYSTEM);
    // The promotion stage also writes a line to the system chat, so the same notice reaches the
    // player in two places.
    EXPECT_NE(g_chatMsg.back().message.find(commonText("CHAMPIONSHIP_37")), std::string::npos);

    s2c_dispatch_all.deliver(Packet_S2C_ChampionQueryChampionInfo{.cdTime = 200});
    raisedTips.clear();
    s2c_dispatch_all.deliver(Packet_S2C_ChampionUpdateServerStatus{JUNIOR_MATCH, ChampionStage::None});
    EXPECT_TRUE(raisedTips.empty());
    // A stage with no news of its own is booked without a tip.
    s2c_dispatch_all.deliver(Packet_S2C_ChampionUpdateServerStatus{JUNIOR_MATCH, static_cast<ChampionStage>(9)});
    EXPECT_TRUE(raisedTips.empty());
    EXPECT_EQ(championState.info->stageOf(JUNIOR_MATCH), static_cast<ChampionStage>(9));
    s2c_dispatch_all.deliver(Packet_S2C_ChampionUpdateServerStatus{JUNIOR_MATCH, ChampionStage::Ended});
    EXPECT_EQ(championState.info->stageOf(JUNIOR_MATCH), ChampionStage::Ended);
    // Ending a match leaves no time on the stage's countdown, which gives the fight counter below
    // a known 0 to start from.
    EXPECT_EQ(championState.info->stage.left(), 0);
    // A fight counter of a match that the championship does not hold changes nothing.
    events.clear();
    // Match 7 is neither of the two that are held. It must not start the countdown either, since
    // that belongs to the whole championship and not to one match.
    s2c_dispatch_all.deliver(Packet_S2C_ChampionPkRoundNtf{.matchID = 7, .matchType = 1, .roundTimes = 4});
    EXPECT_EQ(championState.info->stage.left(), 0);
    EXPECT_TRUE(events.empty());
    s2c_dispatch_all.deliver(Packet_S2C_ChampionPkRoundNtf{.matchID = JUNIOR_MATCH, .matchType = 1, .roundTimes = 4});
    EXPECT_EQ(championState.info->stage.left(), NEXT_FIGHT_SECONDS);
    EXPECT_EQ(championState.info->match(JUNIOR_MATCH)->roundTimes, 4);
}

TEST_F(ChampionRules, TheChampionsNameIsALinkAndCannotForgeMarkup) {
    open();
    // Both the name and the server hold characters that mean something in the chat's markup, and
    // the name is a complete link of its own.
    s2c_dispatch_all.deliver(Packet_S2C_ChampionPromotionEndWinnerInfo{.matchID = JUNIOR_MATCH,
                                                                       .serverName = "S<1>",
                                                                       .characName = "<a href='x'>A</a>",
                                                                       .innerforceLvl = 3,
                                                                       .innerforceRound = 2});
    ASSERT_FALSE(g_chatMsg.empty());
    const std::string& line = g_chatMsg.back().message;
    // The raw line may not hold the tag as it was sent, while the parsed link below still reads
    // exactly like the name. Both hold only if the name is escaped when written and turned back
    // when parsed.
    EXPECT_EQ(line.find("<a href='x'>"), std::string::npos) << line;
    EXPECT_EQ(g_chatMsg.back().channel_id, ChatChannel::CC_SYSTEM);
    EXPECT_EQ(g_chatMsg.back().innerForceRound, 2) << "the line carries the champion's round";
    // A plain system line: no sender and no inner force level of its own.
    EXPECT_EQ(g_chatMsg.back().sender_type, ChatSender::System);
    // The packet's innerforceLvl is 3, but on a chat line if_lvl would describe a sender, so it
    // stays 0; only the round is passed on.
    EXPECT_EQ(g_chatMsg.back().if_lvl, 0);

    // The server is part of the link, in the champion's colour, not plain text after it.
    const auto& parts = g_chatMsg.back().msg;
    const auto link = std::ranges::find_if(parts, [](const ChatMessagePart& part) { return !part.href.empty(); });
    ASSERT_NE(link, parts.end()) << line;
    EXPECT_EQ(link->text, "<a href='x'>A</a>S<1>");
    EXPECT_NE(link->href.find("'name':'"), std::string::npos) << link->href;
    EXPECT_EQ(link->href.find("S<1>"), std::string::npos) << "the card is asked by the name alone: " << link->href;
}

TEST(ChampionPairingMarks, EachCardIsMarkedOnceItsPlayerHasThreeWinsAlongTheFights) {
    constexpr std::int8_t LEFT = 32, RIGHT = 33;
    // A fight of the left player's (L) or the right player's (R) won (w) or lost (l) by its attacker.
    const auto fights = [](std::string_view steps) {
        // Two letters make one fight, so "LwRl" is a fight won by the left player as attacker and
        // one lost by the right player as attacker, which is two wins for the left. In pk_result 2
        // stands for a win of the attacker and 1 for a loss.
        Packet_S2C_ChampionQueryPromotionReport pairing{.atkIndex = LEFT, .tarIndex = RIGHT};
        for (std::size_t at = 0; at + 1 < steps.size(); at += 2) {
            pairing.reports.push_back({.atkIndex = steps[at] == 'L' ? LEFT : RIGHT,
                                       .pk_result = static_cast<std::int8_t>(steps[at + 1] == 'w' ? 2 : 1)});
        }
        return pairing;
    };
    struct Case {
        const char* what;
        const char* steps;
        bool left, right;
    };
    // Wins are counted for the player and not for the attacker, so three lost attacks of the right
    // player mark the left card. The last two cases show that the sides are not treated alike:
    // when the right player reaches three first, the left one can still reach three and both cards
    // are marked, but once the left player has three, later wins of the right one no longer mark
    // his card.
    const Case cases[]{
        {"left, right, left, left", "LwRwLwLw", true, false},
        {"right, right, left, right", "RwRwLwRw", false, true},
        {"a right attacker who loses scores for the left", "RlRlRl", true, false},
        {"two wins each", "LwRwLwRw", false, false},
        {"the right reaches three first, the left later", "RwRwRwLwLwLw", true, true},
        {"the left reaches three first", "LwLwLwRwRwRw", true, false},
    };
    for (const Case& c : cases) {
        const PairingMarks marks = pairingMarks(fights(c.steps));
        EXPECT_EQ(marks.left, c.left) << c.what;
        EXPECT_EQ(marks.right, c.right) << c.what;
    }
}

}  // namespace
}  // namespace ink::test
