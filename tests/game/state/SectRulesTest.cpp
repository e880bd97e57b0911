/*
 * Checks the progress of sect runs, the layouts of their packets and the news of first passes.
 * Records in g_sectsInfo hold one run per sect and difficulty, and g_sectSelection says which of
 * them the SectProgress calls without arguments read or change. Packets delivered through
 * s2c_dispatch_all replace the records, write chat lines or answer first-pass queries. A test
 * therefore sets the records and the selection before it asks, and sends a query before its
 * answer.
 */
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_sects.h"
#include "game/protocol/protocol_s2c_sects.h"
#include "game/state/ChatBus.h"
#include "game/state/SectStore.h"
#include "game/tables/xml_sects.h"
#include "tests/game/protocol/Bytes.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using SectRules = StateTest;
using testing::HasSubstr;

// The sample world has three sects of three floors, three guardians on each; sect 2 asks level 65, sect 3 level 75.
constexpr int NORMAL = SECT_NORMAL, HARD = SECT_HARD;

// Builds a record in which beaten counts the guardians defeated on the floor. A hasReward of 0
// means that the reward still waits, as isRewardHave answers true for it; the default of 1 means
// none is due. The casts are needed because braces refuse to narrow an int.
RolePassInfo run(int sect, int difficulty, int floor, int beaten, int passed = 0, int hasReward = 1) {
    return {.sect_id = sect,
            .floor_id = floor,
            .npc_idx = beaten,
            .difficulty = static_cast<std::int8_t>(difficulty),
            .passed = static_cast<std::int8_t>(passed),
            .has_reward = static_cast<std::int8_t>(hasReward)};
}

void select(int sect, int difficulty) {
    g_sectSelection.currentSelectedIndex = sect;
    g_sectSelection.currentDiffculty = difficulty;
}

TEST(SectLayouts, ProgressAndFirstPassesKeepTheirOrder) {
    // A count byte comes first, then sect, floor and guardian in four bytes each, and last
    // difficulty, passed and reward in one byte each. The wire order differs from that of the
    // arguments to run.
    EXPECT_EQ(hexOf(Packet_S2C_Sects_Query{{run(2, HARD, 3, 1, 1, 0)}}), hex("01 02000000 03000000 01000000 02 01 00"));
    // The name is preceded by its length in two bytes, the level takes two, the last number of the
    // record eight, and the kind closes the packet as a single byte.
    EXPECT_EQ(hexOf(Packet_S2C_Sects_Firstpass_Ntf{{1, 2, "ab", 12, 3, 0x0a}, SectsFirstPassKind::Broadcast}),
              hex("01000000 02 0200 6162 0c00 03000000 0a00000000000000 02"));
    EXPECT_EQ(hexOf(Packet_C2S_Sects_Get_Npc_Guide{2, HARD, 3, 7}), hex("02000000 02 03000000 07000000"));
}

TEST(SectLayouts, AGuardiansGuideReadsAllOfALongNameAndKeepsFiveEntries) {
    // A name of 32 bytes keeps 30, and the level after it is still read from its place.
    const std::string longName(32, 'a');
    // Starts with the count of six entries and the name's length of 32, both two bytes with the
    // low one first. After the name come level 40 as 2800 and the report id in eight bytes.
    std::string body = "0600 2000" + toHex(longName) + "2800 0100000000000000";
    // Writes entries 2 to 6, each named "b", with its own number as level and report id. The zero
    // before the id makes a valid byte only for a single digit.
    for (int entry = 2; entry <= 6; ++entry) body += fmt::format("0100 62 {:02x}00 0{}00000000000000", entry, entry);
    const auto guide = decode<Packet_S2C_Sects_Get_Npc_Guide>(ProtocolPacket(S2C_SECTS_GET_NPC_GUIDE, bytesOf(body)));
    // Six entries were sent and five are kept; the last of them is number 5, so it is the sixth
    // that is dropped.
    ASSERT_EQ(guide.entries.size(), MAX_REPORT_SIZE);
    EXPECT_EQ(guide.entries[0].charac_name, std::string(30, 'a'));
    EXPECT_EQ(guide.entries[0].role_lvl, 40);
    EXPECT_EQ(guide.entries[0].report_id, 1);
    EXPECT_EQ(guide.entries[4].charac_name, "b");
    EXPECT_EQ(guide.entries[4].role_lvl, 5);
    EXPECT_EQ(guide.entries[4].report_id, 5);
}

TEST_F(SectRules, WithoutAnyRecordARunStandsAtItsStartAndOnlyTheFirstSectIsOpen) {
    g_leadHero.level = 99;
    select(2, NORMAL);
    // The defaults without a record: floor 1 with no guardian beaten. Level 99 does not help to
    // open sect 2, since sect 1 has not been passed.
    EXPECT_EQ(SectProgress::getCurrentFloorId(), 1);
    EXPECT_EQ(SectProgress::getCurrentNpcIndex(), 0);
    EXPECT_FALSE(SectProgress::isEntered());
    EXPECT_FALSE(SectProgress::isTaskPass());
    EXPECT_FALSE(SectProgress::isAllFloorPass());
    EXPECT_FALSE(SectProgress::isRewardHave());
    EXPECT_EQ(SectProgress::getMaxSects(), 1);
}

TEST_F(SectRules, ASectOpensOnANormalPassOfTheOneBeforeAndTheRoleLevel) {
    struct Case {
        std::vector<RolePassInfo> records;
        int level;
        int maxSect;
    };
    const std::vector<Case> cases{
        {{run(1, HARD, 1, 0, 1)}, 99, 1},                             // a hard pass alone opens nothing
        {{run(1, NORMAL, 1, 0, 1)}, 64, 1},                           // passed, but below sect 2's level
        {{run(1, NORMAL, 1, 0, 1)}, 65, 2},                           //
        {{run(1, NORMAL, 1, 0, 1), run(2, NORMAL, 1, 0, 1)}, 70, 2},  // sect 3 asks level 75
        {{run(1, NORMAL, 1, 0, 1), run(2, NORMAL, 1, 0, 1)}, 75, 3},  //
    };
    for (const Case& c : cases) {
        g_sectsInfo = c.records;
        g_leadHero.level = c.level;
        // Hard mode is selected in every row, yet normal passes are what open the sects: the
        // answer does not follow the selected difficulty.
        select(2, HARD);
        EXPECT_EQ(SectProgress::getMaxSects(), c.maxSect) << "level " << c.level;
    }
}

TEST_F(SectRules, AFloorIsClearedWhenAllItsGuardiansAreBeaten) {
    select(1, NORMAL);
    // Two of the three guardians are beaten: one fight before the floor is cleared, which is what
    // isTaskPrePass reports.
    g_sectsInfo = {run(1, NORMAL, 2, 2)};
    EXPECT_TRUE(SectProgress::isEntered());
    EXPECT_TRUE(SectProgress::isTaskPrePass());
    EXPECT_FALSE(SectProgress::isTaskPass());
    g_sectsInfo = {run(1, NORMAL, 2, 3)};
    EXPECT_TRUE(SectProgress::isTaskPass());
    // Clearing a floor does not move the run on; the record still stands at floor 2.
    EXPECT_EQ(SectProgress::getCurrentFloorId(), 2);

    // Back at the start after the last guardian: passed, its reward due.
    g_sectsInfo = {run(1, NORMAL, 1, 0, 1, 0)};
    EXPECT_TRUE(SectProgress::isAllFloorPass());
    EXPECT_TRUE(SectProgress::isRewardHave());
    EXPECT_TRUE(SectProgress::isTheTaskPass(1, NORMAL));
    EXPECT_FALSE(SectProgress::isTheTaskPass(1, HARD));

    // A run at its very start reads the same, passed or not: the floor scene asks only right after a won fight.
    g_sectsInfo = {run(1, NORMAL, 1, 0)};
    EXPECT_TRUE(SectProgress::isAllFloorPass());
    EXPECT_FALSE(SectProgress::isEntered());
    // This one looks at the passed mark of the record, so it can tell a run not yet passed from
    // one that has returned to its start.
    EXPECT_FALSE(SectProgress::isTheTaskPass(1, NORMAL));
}

TEST_F(SectRules, AResetUnpassesTheRunAndClosesTheNextSectUntilTheNextList) {
    g_leadHero.level = 99;
    g_sectsInfo = {run(1, NORMAL, 3, 2, 1)};
    select(1, NORMAL);
    EXPECT_EQ(SectProgress::getMaxSects(), 2);
    // The reset also takes away the passed mark, and with it the condition that kept sect 2 open.
    SectProgress::reset(1, NORMAL);
    EXPECT_FALSE(SectProgress::isEntered());
    EXPECT_FALSE(SectProgress::isTheTaskPass(1, NORMAL));
    EXPECT_EQ(SectProgress::getMaxSects(), 1);

    s2c_dispatch_all.deliver(Packet_S2C_Sects_Query{{run(1, NORMAL, 1, 0, 1)}});
    EXPECT_EQ(SectProgress::getMaxSects(), 2);
    // A list replaces the stored records as a whole, so an empty one leaves nothing behind.
    s2c_dispatch_all.deliver(Packet_S2C_Sects_Query{});
    EXPECT_TRUE(g_sectsInfo.empty());
}

TEST_F(SectRules, AFirstPassIsToldInTheColourOfItsTierAndOnlyInItsTwoWordings) {
    // Clears the chat first, so the text returned can only come from this packet; an empty text
    // means that no line was written.
    const auto line = [](int ifLevel, SectsFirstPassKind kind = SectsFirstPassKind::Sect) {
        g_chatMsg.clear();
        s2c_dispatch_all.deliver(
            Packet_S2C_Sects_Firstpass_Ntf{{1, HARD, "<b>", static_cast<std::int16_t>(ifLevel)}, kind});
        return g_chatMsg.empty() ? std::string() : g_chatMsg.back().message;
    };
    // The colour changes at 10 and at 40: 9 is still white, 39 has the colour below the top one,
    // and 120 keeps that of 40. A negative level also gets the top colour.
    for (const auto& [level, color] : std::vector<std::pair<int, std::string>>{
             {9, "#ffffff"}, {10, "#33ccff"}, {39, "#8000ff"}, {40, "#ff8000"}, {120, "#ff8000"}, {-3, "#ff8000"}}) {
        EXPECT_THAT(line(level), HasSubstr(color)) << level;
    }
    const std::string told = line(9);
    EXPECT_THAT(told, HasSubstr(g_sectsConfig->list.at(1).name));
    EXPECT_THAT(told, HasSubstr(commonText("sects.label.hard")));
    EXPECT_THAT(told, Not(HasSubstr("<b>"))) << "the name is escaped";
    EXPECT_EQ(g_chatMsg.back().channel_id, ChatChannel::CC_ALL_SERVER);
    // Both wordings are filled in every place: the broadcast's places count from 1.
    for (const SectsFirstPassKind kind : {SectsFirstPassKind::Sect, SectsFirstPassKind::Broadcast}) {
        const std::string each = line(9, kind);
        EXPECT_THAT(each, HasSubstr(commonText("sects.label.hard")));
        EXPECT_THAT(each, HasSubstr(g_sectsConfig->list.at(1).name));
        EXPECT_THAT(each, HasSubstr("&lt;b&gt;"));
        // A brace left in the text would be a place that was never filled in.
        EXPECT_THAT(each, Not(HasSubstr("{")));
    }
    // A kind outside the two known ones writes no chat line at all.
    EXPECT_EQ(line(9, SectsFirstPassKind{3}), "");
}

TEST_F(SectRules, AFirstPassAnswerNobodyWaitsForIsDropped) {
    // No query has been sent yet, so this answer must not be stored; the same packet is accepted
    // once the query below is out.
    s2c_dispatch_all.deliver(Packet_S2C_Sects_Query_Firstpass{{2, NORMAL, "a"}});
    EXPECT_FALSE(g_sectsFirstPass.info.has_value());
    querySectFirstPass(2, NORMAL);
    s2c_dispatch_all.deliver(Packet_S2C_Sects_Query_Firstpass{{2, NORMAL, "a"}});
    ASSERT_TRUE(g_sectsFirstPass.info.has_value());
    EXPECT_EQ(g_sectsFirstPass.info->name, "a");

    // The answers to a closed screen's queries change nothing, even once a new screen waits for its own.
    querySectFirstPass(3, NORMAL);
    querySectFirstPass(4, NORMAL);
    // Two queries are still unanswered at this point. Their answers arrive before the one to the
    // next query and have to be passed over without using up its turn.
    forgetSectFirstPassQueries();
    querySectFirstPass(1, NORMAL);
    int told = 0;
    // Connected before the late answers, so that 0 proves they raised no signal, and 1 that the
    // screen's own answer raised exactly one.
    sectsFirstPassChanged.connect(listener, [&] { ++told; });
    s2c_dispatch_all.deliver(Packet_S2C_Sects_Query_Firstpass{{3, NORMAL, "late"}});
    s2c_dispatch_all.deliver(Packet_S2C_Sects_Query_Firstpass{{4, NORMAL, "later"}});
    EXPECT_EQ(g_sectsFirstPass.info->name, "a");
    EXPECT_EQ(told, 0);
    s2c_dispatch_all.deliver(Packet_S2C_Sects_Query_Firstpass{{1, NORMAL, "own"}});
    EXPECT_EQ(g_sectsFirstPass.info->name, "own");
    EXPECT_EQ(told, 1);
}

TEST_F(SectRules, ARunKeptByHandStartsAtTheFirstFloorAndMovesOnItsOwnRecordOnly) {
    select(2, HARD);
    // Despite its name, isExit tells whether the selected run has a record: false here, and true
    // once addSects has made one.
    EXPECT_FALSE(SectProgress::isExit());
    EXPECT_FALSE(SectProgress::canEnter()) << "sect 1 is not passed in hard mode";
    SectProgress::setFloor(3);
    SectProgress::addNpc();
    EXPECT_TRUE(g_sectsInfo.empty()) << "without a record nothing is set";

    // Sect 1 passed in hard mode is what lets the hard run of sect 2 begin. The second record is
    // the normal run of sect 2, kept to show that changes to the hard one do not reach it.
    g_sectsInfo = {run(1, HARD, 1, 0, 1), run(2, NORMAL, 2, 1, 0)};
    EXPECT_TRUE(SectProgress::canEnter()) << "at the selected difficulty, whatever the level";
    SectProgress::addSects();
    ASSERT_TRUE(SectProgress::isExit());
    EXPECT_EQ(SectProgress::getCurrentFloorId(), 1);
    EXPECT_EQ(SectProgress::getCurrentNpcIndex(), 0);
    EXPECT_TRUE(SectProgress::isRewardHave());
    SectProgress::setFloor(2);
    SectProgress::setNpc(1);
    // Raises the index by one from the 1 just set, giving 2, whereas setNpc and setFloor put in
    // the number itself.
    SectProgress::addNpc();
    EXPECT_EQ(SectProgress::getCurrentFloorId(), 2);
    EXPECT_EQ(SectProgress::getCurrentNpcIndex(), 2);
    EXPECT_EQ(g_sectsInfo[1].floor_id, 2) << "the normal run is another record";
    EXPECT_EQ(g_sectsInfo[1].npc_idx, 1);
}

}  // namespace
}  // namespace ink::test
