/*
 * Checks the hall of fame packets in both directions, then how their replies are matched to
 * requests and booked in hallOfFame. Layout tests decode hex text and encode records back. The
 * reply tests first ask through the store's own functions, then hand answers to s2c_dispatch_all,
 * either as raw chunks or as ready records, and watch the store and its signals. Most replies
 * count only against a pending request, so each ask has to come before its answer. Several tests
 * drive the clock past REPLY_TIMEOUT to leave two requests open at once.
 */
#include <gmock/gmock.h>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_pkelite.h"
#include "game/protocol/protocol_s2c_pkelite.h"
#include "game/state/HallOfFameStore.h"
#include "platform/base/Clock.h"
#include "tests/game/protocol/Bytes.h"
#include "tests/game/state/SentAgain.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using HallOfFameReplies = StateTest;

// server "S1", name "Wu", round 1, inner level 30, hero 100001, potential 50000, no costume, 2 worships, rank 3,
// difficulty 2.
constexpr std::string_view ELITE = "0200 5331 0200 5775 0100 1e000000 a1860100 50c30000 00000000 02 03 02";

// Repeats the sample record as hex text. The trailing space only parts the records, and a count of
// 0 gives an empty string.
std::string elites(int count) {
    std::string bytes;
    for (int at = 0; at < count; ++at) bytes += std::string(ELITE) + " ";
    return bytes;
}

TEST(HallOfFameLayouts, HoldTheirBytes) {
    const auto elite = fromBytes<Packet_s2c_PkElite_QueryElite>("00 07 " + elites(1));
    EXPECT_EQ(elite.index, 7);
    EXPECT_EQ(elite.elite.server, "S1");
    EXPECT_EQ(elite.elite.name, "Wu");
    EXPECT_EQ(elite.elite.innerforce_round, 1);
    // Numbers are sent low byte first: a1860100 is 0x000186a1, which is 100001.
    EXPECT_EQ(elite.elite.hero_id, 100001);
    EXPECT_EQ(elite.elite.potential, 50000);
    EXPECT_EQ(elite.elite.worship_times, 2);
    EXPECT_EQ(elite.elite.rank, 3);
    EXPECT_EQ(elite.elite.level, 2);
    // Encoding the decoded record must give the same bytes back, so reading and writing agree on
    // order and width of the fields.
    EXPECT_EQ(hexOf(elite), hex("00 07 " + elites(1)));

    // A name runs as long as its length says: a server name of 90 bytes, and a fighter's of 70, are read whole.
    const std::string longServer(90, 'S'), longName(70, 'W');
    EliteInfo far = elite.elite;
    far.server = longServer;
    const auto farElite =
        fromBytes<Packet_s2c_PkElite_QueryElite>(hexOf(Packet_s2c_PkElite_QueryElite{HallOfFameResult::Ok, 7, far}));
    EXPECT_EQ(farElite.elite.server, longServer);
    // The level is the record's last field, so a right value here shows that the long server name
    // left the reader at the correct position.
    EXPECT_EQ(farElite.elite.level, 2);
    Packet_s2c_PkElite_QueryReport longFight{HallOfFameResult::Ok, 2, 5, {{longName, 60, 9}}};
    EXPECT_EQ(fromBytes<Packet_s2c_PkElite_QueryReport>(hexOf(longFight)).reports.at(0).name, longName);

    // The ladder reads two elites at most and leaves the rest unread; none is an empty list.
    const std::string ladderHead = "00 02 05 01 14000000 01 ";
    // The head holds result 0, level 2, index 5, one free worship, score 0x14 or 20, and reward 1.
    // The byte added after it is the count of elites.
    EXPECT_EQ(fromBytes<EliteLadderInfo>(ladderHead + "04 " + elites(4)).elites.size(), 2U);
    // The count says four but only two records follow. Reading has to stop at two, or it would run
    // past the end of the data.
    EXPECT_EQ(fromBytes<EliteLadderInfo>(ladderHead + "04 " + elites(2)).elites.size(), 2U)
        << "a count above the two that are read, whatever follows them";
    const auto bare = fromBytes<EliteLadderInfo>(ladderHead + "00");
    EXPECT_TRUE(bare.elites.empty());
    EXPECT_EQ(bare.level, 2);
    EXPECT_EQ(bare.index, 5);
    EXPECT_EQ(bare.free_worship_times, 1);
    EXPECT_EQ(bare.score, 20);
    EXPECT_EQ(bare.cur_reward, 1);
    // A count byte above 127 reads as negative: the ladder is read all the same, with no elites, and so is a list of
    // fights with none.
    const auto negative = fromBytes<EliteLadderInfo>(ladderHead + "c8 " + elites(2));
    // 0xc8 is 200, which a signed byte reads as -56. The two records that follow are ignored, and
    // the fields before the count keep their values.
    EXPECT_TRUE(negative.elites.empty());
    EXPECT_EQ(negative.score, 20);
    // 0x90 reads as -112 in the same way.
    EXPECT_TRUE(fromBytes<Packet_s2c_PkElite_QueryReport>("00 02 05 90").reports.empty());

    // Five fights at most; each a name, a level and a report id.
    const std::string fightOfWu = "0200 5775 3c00 0900000000000000 ";
    std::string seven;
    for (int at = 0; at < 7; ++at) seven += fightOfWu;
    EXPECT_EQ(fromBytes<Packet_s2c_PkElite_QueryReport>("00 02 05 07 " + seven).reports.size(), 5U);
    std::string five;
    for (int at = 0; at < 5; ++at) five += fightOfWu;
    // The limit has to apply before the reading starts: going by the count of seven would look for
    // two fights beyond the end.
    EXPECT_EQ(fromBytes<Packet_s2c_PkElite_QueryReport>("00 02 05 07 " + five).reports.size(), 5U)
        << "a count of seven where five follow";
    const auto one = fromBytes<Packet_s2c_PkElite_QueryReport>("00 02 05 01 " + fightOfWu);
    // 3c00 is a two-byte 60, and the report id takes eight bytes.
    EXPECT_EQ(one.reports.at(0).level, 60);
    EXPECT_EQ(one.reports.at(0).report_id, 9);
    EXPECT_TRUE(fromBytes<Packet_s2c_PkElite_QueryReport>("00 02 05 00").reports.empty());

    // The fourth value, 24, is written as four bytes, 18000000, and the report id as eight; the
    // others take one byte each.
    EXPECT_EQ(hexOf(Packet_s2c_PkElite_Fight{HallOfFameResult::Ok, 1, 5, 24, 1, 9}),
              hex("00 01 05 18000000 01 0900000000000000"));
    EXPECT_EQ(hexOf(Packet_s2c_PkElite_Worship{HallOfFameResult::Ok, 5, 3}), hex("00 05 03"));
    // A refusal ends after its code.
    EXPECT_EQ(fromBytes<Packet_s2c_PkElite_Fight>("07").result, HallOfFameResult{7});
    // One byte is enough for a refused ladder. The reader must check the code before it reaches
    // for the level and the rest, which are not there.
    EXPECT_EQ(fromBytes<EliteLadderInfo>("03").result, HallOfFameResult{3});

    EXPECT_EQ(hexOf(Packet_C2S_PkElite_Fight{2, 5}), "0205");
    EXPECT_EQ(hexOf(Packet_C2S_PkElite_GetReward{1}), "01");
    // The message numbers are spelled out because both ends have to agree on them; a changed
    // constant would still compile.
    EXPECT_EQ(Packet_C2S_PkElite_Enter::MESSAGE, 7964);
    EXPECT_EQ(Packet_C2S_PkElite_QueryElites::MESSAGE, 7971);
    EXPECT_EQ(Packet_s2c_PkElite_Enter::MESSAGE, 10012);
    EXPECT_EQ(Packet_s2c_PkElite_QueryElites::MESSAGE, 10019);
}

/// One chunk of the weekly elites: its head, then its share of the body.
ProtocolPacket chunk(bool last, int offset, const std::string& data) {
    ProtocolPacket packet(S2C_PKELITE_QUERY_ELITES, "");
    // The head carries where the share starts in the body, its length and whether it is the last.
    // The length is a signed 16-bit field, so data must stay within 32767 bytes.
    writeRecord(packet, PacketSegmentHeader{.is_end = static_cast<std::int8_t>(last ? 1 : 0),
                                            .offset = offset,
                                            .data_len = static_cast<std::int16_t>(data.size())});
    // The packet is built again from the head's bytes with the data directly behind them, which is
    // the order the receiver reads.
    return ProtocolPacket(S2C_PKELITE_QUERY_ELITES, packet.buffer() + data);
}

TEST_F(HallOfFameReplies, WeeklyElitesArriveOnceTheirLastChunkHasComeAndACutReplyIsForgotten) {
    int arrivals = 0;
    weeklyElitesArrived.connect(listener, [&](const Asker&) { arrivals += 1; });
    // Raw bytes, not hex text, so the chunk offsets below count bytes. The body is 2 bytes of head
    // and three elites of 29 bytes each, 89 in all.
    const std::string body = bytesOf("00 03 " + elites(3));

    ASSERT_TRUE(askWeeklyElites());
    s2c_dispatch_all.dispatch(chunk(false, 0, body.substr(0, 10)));
    // Both cuts, at bytes 10 and 30, fall inside the first elite, which ends at byte 31. No chunk
    // before the last can be decoded alone; the parts must be joined first.
    s2c_dispatch_all.dispatch(chunk(false, 10, body.substr(10, 20)));
    // Two chunks are in and neither was marked last, so nothing is announced yet.
    EXPECT_EQ(arrivals, 0);
    s2c_dispatch_all.dispatch(chunk(true, 30, body.substr(30)));
    EXPECT_EQ(arrivals, 1);
    ASSERT_TRUE(hallOfFame.weeklyElites);
    EXPECT_EQ(hallOfFame.weeklyElites->size(), 3U);

    // A reply cut off after its first chunk leaves nothing behind: the next starts afresh at offset 0.
    ASSERT_TRUE(askWeeklyElites());
    s2c_dispatch_all.dispatch(chunk(false, 0, body.substr(0, 10)));
    const std::string empty = bytesOf("00 00");
    // A complete reply in one chunk: result 0 and a count of 0. Were the ten bytes of the cut
    // reply still held, this would not decode to an empty list.
    s2c_dispatch_all.dispatch(chunk(true, 0, empty));
    EXPECT_EQ(arrivals, 2);
    // The empty list replaces the three elites of the first reply instead of being taken for no
    // answer.
    EXPECT_TRUE(hallOfFame.weeklyElites->empty());
}

TEST_F(HallOfFameReplies, RepliesAreBookedByWhatWasAskedAndUnaskedOnesChangeNothing) {
    std::vector<std::pair<FameRequest, int>> refusals;
    hallOfFameRefused.connect(
        listener, [&](FameRequest request, int code, const Asker&) { refusals.emplace_back(request, code); });

    s2c_dispatch_all.deliver(EliteLadderInfo{.result = HallOfFameResult::Ok, .level = 1, .index = 5});
    EXPECT_FALSE(hallOfFame.ladder) << "nothing asked for it";

    ASSERT_TRUE(askFameLadder());
    // Kept as a local because the test puts it back into the store further down, after other
    // ladders have replaced it.
    EliteLadderInfo ladder{
        .result = HallOfFameResult::Ok, .level = 1, .index = 5, .free_worship_times = 1, .score = 30};
    ladder.elites = {EliteInfo{.name = "Wu", .worship_times = 2}, EliteInfo{.name = "Li"}};
    s2c_dispatch_all.deliver(ladder);
    ASSERT_TRUE(hallOfFame.ladder);
    // The first elite in the list is the one being faced, and the second is the one after.
    EXPECT_EQ(currentElite()->name, "Wu");
    EXPECT_EQ(nextElite()->name, "Li");

    // A free worship counts down the free ones; a paid one leaves them at 0.
    bool lastWasFree = false;
    eliteWorshipped.connect(listener, [&](bool free) { lastWasFree = free; });
    ASSERT_TRUE(worshipElite());
    EXPECT_FALSE(worshipElite()) << "one at a time";
    // The reply names the ladder index, 5, and the elite's new worship total, 3. It does not say
    // whether the worship was free; the ladder's one remaining free worship decides that.
    s2c_dispatch_all.deliver(Packet_s2c_PkElite_Worship{HallOfFameResult::Ok, 5, 3});
    EXPECT_TRUE(lastWasFree);
    EXPECT_EQ(hallOfFame.ladder->free_worship_times, 0);
    EXPECT_EQ(currentElite()->worship_times, 3);
    ASSERT_TRUE(worshipElite());
    s2c_dispatch_all.deliver(Packet_s2c_PkElite_Worship{HallOfFameResult::Ok, 5, 4});
    // No free worship was left when this one was answered, so it is announced as paid, and the
    // count stays at 0 instead of going to -1.
    EXPECT_FALSE(lastWasFree);
    EXPECT_EQ(hallOfFame.ladder->free_worship_times, 0);

    // A worship answered after its time-out, and the one sent again meanwhile, both count.
    int worships = 0;
    eliteWorshipped.connect(listener, [&](bool) { worships += 1; });
    Clock::drive(1000);
    ASSERT_TRUE(worshipElite());
    // Reaching the time-out exactly is enough for the next request to be let through.
    Clock::advance(REPLY_TIMEOUT);
    // The outcome is stored and checked only after the clock is released, since a failed ASSERT
    // leaves the test at once and would skip the release.
    const bool sentAgain = worshipElite();
    Clock::release();
    ASSERT_TRUE(sentAgain);
    s2c_dispatch_all.deliver(Packet_s2c_PkElite_Worship{HallOfFameResult::Ok, 5, 5});
    s2c_dispatch_all.deliver(Packet_s2c_PkElite_Worship{HallOfFameResult::Ok, 5, 6});
    // Two requests were open, so both answers are announced, and the total ends at the later one's
    // 6.
    EXPECT_EQ(worships, 2);
    EXPECT_EQ(currentElite()->worship_times, 6);

    // So does a ladder: the later answer is the one kept.
    Clock::drive(1000);
    ASSERT_TRUE(askFameLadder());
    Clock::advance(REPLY_TIMEOUT);
    const bool askedAgain = askFameLadder();
    Clock::release();
    ASSERT_TRUE(askedAgain);
    s2c_dispatch_all.deliver(EliteLadderInfo{.result = HallOfFameResult::Ok, .level = 1, .index = 5, .score = 31});
    // The answers differ in index and score, so the checks below can tell which of them was kept.
    s2c_dispatch_all.deliver(EliteLadderInfo{.result = HallOfFameResult::Ok, .level = 1, .index = 6, .score = 33});
    EXPECT_EQ(hallOfFame.ladder->index, 6);
    EXPECT_EQ(hallOfFame.ladder->score, 33);
    // The two ladders just delivered carry no elites. Putting the first one back restores Wu as
    // the current elite for the challenge below, and the score of 30 that the last check expects.
    hallOfFame.ladder = ladder;

    // A box counts once, for the box that was asked for.
    ASSERT_TRUE(claimFameBox());
    s2c_dispatch_all.deliver(Packet_s2c_PkElite_GetReward{HallOfFameResult::Ok, 0});
    // One claim was made and the first answer used it up, so this one must not raise cur_reward
    // from 1 to 2.
    s2c_dispatch_all.deliver(Packet_s2c_PkElite_GetReward{HallOfFameResult::Ok, 0});
    EXPECT_EQ(hallOfFame.ladder->cur_reward, 1);

    // A refusal reaches the screen with its code and books nothing.
    ASSERT_TRUE(challengeElite());
    s2c_dispatch_all.deliver(Packet_s2c_PkElite_Fight{.result = HallOfFameResult{7}});
    ASSERT_TRUE(askFameLadder());
    s2c_dispatch_all.deliver(EliteLadderInfo{.result = HallOfFameResult{9}});
    // Still the restored ladder's score: a refused ladder must not overwrite the one held with its
    // empty fields.
    EXPECT_EQ(hallOfFame.ladder->score, 30);
    // Refusals are announced in the order they came, each with the kind of request it answers, so
    // the box answers add nothing here.
    EXPECT_THAT(refusals, testing::ElementsAre(std::pair{FameRequest::Fight, 7}, std::pair{FameRequest::Ladder, 9}));
}

TEST_F(HallOfFameReplies, FightsAskedForAgainAreEachAnsweredAndShownOnlyForThePlaceThePlayerStillHolds) {
    // Writes the ladder straight into the store, with no request or reply, so a test can move the
    // player to another place at any moment.
    const auto ladderAt = [](std::int8_t index) {
        hallOfFame.ladder = EliteLadderInfo{.result = HallOfFameResult::Ok, .level = 1, .index = index};
        hallOfFame.ladder->elites = {EliteInfo{.name = "Wu"}};
    };
    // An empty list of fights will do, as only the level and index decide whether it belongs to
    // the place the player holds.
    const auto fightsOf = [](std::int8_t index) {
        return Packet_s2c_PkElite_QueryReport{.result = HallOfFameResult::Ok, .level = 1, .index = index};
    };
    std::vector<int> shown;
    // Reads the index from the store inside the handler, so it also shows that the list is booked
    // before it is announced.
    eliteReportsArrived.connect(listener, [&](const Asker&) { shown.push_back(hallOfFame.reports->index); });
    std::vector<std::pair<FameRequest, int>> refusals;
    hallOfFameRefused.connect(
        listener, [&](FameRequest request, int code, const Asker&) { refusals.emplace_back(request, code); });

    ladderAt(5);
    // The callbacks get false for the first request and its answer, and true for the repeated one.
    // The first list is for index 5, the second for 6.
    sendAgainAfterTheTimeOut({.what = "the fights of an elite",
                              .send =
                                  [&](bool later) {
                                      // Meanwhile the player won and faces the next elite.
                                      if (later) ladderAt(6);
                                      return askEliteReports();
                                  },
                              .answer = [&](bool later) { s2c_dispatch_all.deliver(fightsOf(later ? 6 : 5)); },
                              .expectBoth =
                                  [&] {
                                      // By the time the list for index 5 arrives the ladder stands
                                      // at 6, so it is dropped without a signal. It still uses up
                                      // the first request, which leaves the second for its own
                                      // answer.
                                      EXPECT_EQ(shown, std::vector{6})
                                          << "the first list came after the player went on";
                                      EXPECT_EQ(hallOfFame.reports->index, 6);
                                  }});

    // A box claimed again after its time-out counts once, and the answer to the second claim is heard too.
    hallOfFame.ladder->cur_reward = 0;
    sendAgainAfterTheTimeOut({.what = "a score box",
                              .send = [](bool) { return claimFameBox(); },
                              .answer =
                                  [](bool later) {
                                      // The first claim is granted and the repeated one refused
                                      // with code 7, so the two answers can be told apart by their
                                      // effects.
                                      s2c_dispatch_all.deliver(Packet_s2c_PkElite_GetReward{
                                          later ? HallOfFameResult{7} : HallOfFameResult::Ok, 0});
                                  },
                              .expectBoth =
                                  [&] {
                                      // The granted claim takes cur_reward from 0 to 1. The
                                      // refusal neither raises it again nor takes it back.
                                      EXPECT_EQ(hallOfFame.ladder->cur_reward, 1);
                                      // The first answer must not close both claims, or this
                                      // refusal would go unheard.
                                      EXPECT_THAT(refusals, testing::ElementsAre(std::pair{FameRequest::Box, 7}));
                                  }});
}

}  // namespace
}  // namespace ink::test
