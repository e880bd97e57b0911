/*
 * Feeds gang replies and broadcasts into s2c_dispatch_all and checks what they leave in the shared
 * state: the lead role, the gang list with the own gang's record, the pending requests, the tips
 * and the chat lines. The usual path is to set up the lead role, send a request, deliver its
 * answer and read the state back. The order matters: founding and skill reset answers that nobody
 * asked for are dropped, and writes to the own gang need its details to have arrived first. Lists
 * come in chunks, and the last chunk sets off the request for the first page of rows. Broadcasts
 * need no request, and what they do depends on who receives them.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>

#include "game/formulas/gangRules.h"
#include "game/protocol/ChatBroadcasts.h"
#include "game/protocol/Dispatch.h"
#include "game/state/ChatBus.h"
#include "game/state/GangMembers.h"
#include "game/state/GangStore.h"
#include "platform/base/Clock.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

using enum GangResult;
using GangReplies = StateTest;

// The id decides how a list treats the own gang: lists 3 to 9 and 1 to 20 hold 7 in the middle, 7
// to 12 has it first, and 20 to 25 leaves it out.
constexpr int OWN = 7;

/// A chunk of the gang list with gangs from `first` to `last`, named "g<id>".
Packet_S2C_Gang_Seg_GangInfos listChunk(int first, int last, bool isFirst, bool isLast) {
    Packet_S2C_Gang_Seg_GangInfos chunk;
    // Offset 0 marks the chunk that starts a list, and any other value continues one. The offset
    // is the first id and no row count: the chunk 13 to 20 carries 13 although twelve rows came
    // before it, and the tests still expect its rows to be appended.
    chunk.header = {.is_end = static_cast<std::int8_t>(isLast), .offset = isFirst ? 0 : first};
    for (int id = first; id <= last; ++id) chunk.rows.push_back({id, "g" + std::to_string(id), "f"});
    return chunk;
}

// Builds accepted details with the same texts and numbers for whichever gang is named. The name
// "g" differs from the "g7" of a list row and the total 300 from the 70 of a page row, so a test
// can tell which packet last wrote a field.
Packet_S2C_Gang_Info_Detial details(int gangId, int alliance = 1) {
    return {.gang_id = gangId,
            .contris = 300,
            .member_count = 5,
            .total_count = 30,
            .gang_name = "g",
            .owner_name = "boss",
            .alliID = alliance,
            .declear = "d",
            .icon_id = 3,
            .flag_str = "f"};
}

// Derives icon and total from the id, so a row booked to the wrong gang shows up: gang 15 gets
// icon 115 and total 150. The rows keep the order of `ids`, which lets a test send them shuffled.
Packet_S2C_Gang_Seg_GangPageInfos pageOf(const std::vector<int>& ids) {
    Packet_S2C_Gang_Seg_GangPageInfos page;
    for (const int id : ids) page.rows.push_back({id, id + 100, "p", id * 10});
    return page;
}

// Sets the membership on the lead role alone. The own gang's record stays absent until
// details(OWN) is delivered, and several tests depend on that gap.
void joinOwnGang() {
    g_leadHero.iGangId = OWN;
    g_leadHero.gang_position = GANG_POSITION_COMMON;
}

// The own gang has a record apart from its row in the list. The test fills that record from
// details, skills and board, then replaces the list and checks that the record outlives it.
TEST_F(GangReplies, TheOwnGangIsFoundByItsIdAndKeepsItsOwnFieldsAcrossNewLists) {
    joinOwnGang();
    s2c_dispatch_all.deliver(listChunk(3, 9, true, true));
    EXPECT_EQ(ownGang(), nullptr) << "the first gang of the list is not the own one";

    // Alliance 5 lies above the highest one accepted, 3, and is booked as 0. The details of gang 9
    // further down use 3 itself, which is kept.
    s2c_dispatch_all.deliver(details(OWN, 5));
    // A level is booked as the received number plus one, with 101 as the ceiling: 100 gives 101,
    // 150 is cut to 101, 0 gives 1 and -1 gives 0. The third number, 800, becomes the current
    // contribution.
    s2c_dispatch_all.deliver(Packet_S2C_Gang_SkillInfos{9, 2, 800, 4, {{4, 100}, {5, 150}, {6, 0}, {8, -1}}});
    s2c_dispatch_all.deliver(Packet_S2C_GangBoardcast{"board"});
    ASSERT_NE(ownGang(), nullptr);
    EXPECT_EQ(ownGang()->alliID, 0) << "no alliance above 3";
    EXPECT_THAT(ownGang()->kSkillsLevel,
                ElementsAre(FieldsAre(4, 101), FieldsAre(5, 101), FieldsAre(6, 1), FieldsAre(8, 0)));

    // A new list keeps the own record, and every gang of the list as received.
    s2c_dispatch_all.deliver(listChunk(OWN, 12, true, true));
    ASSERT_NE(ownGang(), nullptr);
    EXPECT_EQ(ownGang()->sBoardCast, "board");
    EXPECT_EQ(ownGang()->iCurContris, 800);
    // Gangs 7 to 12 make six rows, so the own gang, which this list already holds, was not added a
    // second time.
    EXPECT_EQ(g_kGangInfo.kGangInfos.size(), 6u);
    // The row has the list's name "g7" and not the "g" of the details: keeping the own record must
    // not overwrite what the list says.
    EXPECT_EQ(g_kGangInfo.kGangInfos.front().sGangName, "g7");
    // The first page, newer than the details, gives the own gang its icon, flag and total as the list shows it.
    s2c_dispatch_all.deliver(pageOf({OWN, 8, 9, 10, 11, 12}));
    // The page row for gang 7 brings icon 107, flag "p" and total 70, which replace the 3, "f" and
    // 300 of the details.
    EXPECT_EQ(ownGang()->iIconId, OWN + 100);
    EXPECT_EQ(ownGang()->sFlag, "p");
    EXPECT_EQ(ownGang()->iContris, OWN * 10);
    EXPECT_EQ(ownGang()->sOwnerName, "boss") << "the details stay";

    // Details of a gang that is neither the own one nor listed, and refused details, change nothing.
    s2c_dispatch_all.deliver(details(40));
    // Gang 9 is listed, so here it is the refusal code alone that must keep the packet from being
    // booked; gang 40 above fails because it is unknown.
    s2c_dispatch_all.deliver(Packet_S2C_Gang_Info_Detial{.result_type = GANG_ERR_GANG_NOT_EXIST, .gang_id = 9});
    EXPECT_FALSE(findListedGang(9)->detailed);
    s2c_dispatch_all.deliver(details(9, 3));
    EXPECT_EQ(findListedGang(9)->alliID, 3);
    EXPECT_EQ(findListedGang(9)->sOwnerName, "boss");
}

// Moving the own gang to the front must change nothing else: the other gangs keep their order, and
// the page requests follow the order after the move.
TEST_F(GangReplies, AMemberFindsHisOwnGangFirstInTheListAndNoOtherGangDropped) {
    joinOwnGang();
    s2c_dispatch_all.deliver(listChunk(1, 12, true, false));
    s2c_dispatch_all.deliver(listChunk(13, 20, false, true));
    std::vector<int> listed;
    for (const GangRecord& gang : g_kGangInfo.kGangInfos) listed.push_back(gang.iGangId);
    EXPECT_THAT(listed, ElementsAre(OWN, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20));
    // The test sends no page request itself. The chunk that ends the list has already asked for
    // the first page.
    ASSERT_TRUE(gangRequests.page.peek());
    // A page holds 14 gangs: the own one, then 1 to 6, then 8 to 14. Gang 7 is not asked for again
    // at its old place.
    EXPECT_THAT(gangRequests.page.peek()->ids, ElementsAre(OWN, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14))
        << "the pages ask in the order shown";

    // A list that leaves the own gang out shows it first all the same, as its own record has it.
    s2c_dispatch_all.deliver(details(OWN));
    s2c_dispatch_all.deliver(listChunk(20, 25, true, true));
    // Gangs 20 to 25 are six rows, and the own gang put before them makes seven.
    ASSERT_EQ(g_kGangInfo.kGangInfos.size(), 7u);
    EXPECT_EQ(g_kGangInfo.kGangInfos.front().iGangId, OWN);
    // With no row for the own gang in this list, the name comes from the details, hence "g" and
    // not "g7".
    EXPECT_EQ(g_kGangInfo.kGangInfos.front().sGangName, "g");
    EXPECT_EQ(g_kGangInfo.kGangInfos.back().iGangId, 25);
}

// The lead role belongs to a gang here, but no details have come. Packets that write to the own
// record must then do nothing, rather than create a half-filled record.
TEST_F(GangReplies, WritesToTheOwnGangAreDroppedWhileItsRecordIsAbsent) {
    joinOwnGang();
    s2c_dispatch_all.deliver(Packet_S2C_Gang_SkillInfos{1, 1, 1, 1, {{1, 1}}});
    s2c_dispatch_all.deliver(Packet_S2C_GangBoardcast{"b"});
    s2c_dispatch_all.deliver(wrapBroadcast(ChatChannel::Gang, Update_Gang_LevelInc{500}));
    s2c_dispatch_all.deliver(wrapBroadcast(ChatChannel::Gang, Update_Gang_TransPosition{.charac_name = "x"}));
    EXPECT_FALSE(g_kGangInfo.own);

    // With the record, the applicants arrive in two chunks; a later chunk with no first one is dropped.
    s2c_dispatch_all.deliver(details(OWN));
    Packet_S2C_Gang_Seg_ApplyerInfos applicants;
    applicants.rows = {{.lCharacId = 5, .sName = "a"}};
    // A nonzero offset with no chunk of offset 0 before it. Although it is marked as the end, it
    // must not be taken for a complete list.
    applicants.header = {.is_end = 1, .offset = 1};
    s2c_dispatch_all.deliver(applicants);
    EXPECT_TRUE(ownGang()->kApplyInfos.empty());
    int shown = 0;
    // Connected after the stray chunk, so the count covers just the two chunks below. The
    // comparison adds 1 for a change of the applicants and 0 for other kinds.
    gangChanged.connect(listener,
                        [&](const GangChange& change) { shown += change.kind == GangChange::Kind::Applicants; });
    applicants.header = {.is_end = 0, .offset = 0};
    s2c_dispatch_all.deliver(applicants);
    applicants.header = {.is_end = 1, .offset = 1};
    applicants.rows = {{.lCharacId = 6, .sName = "b"}};
    s2c_dispatch_all.deliver(applicants);
    EXPECT_THAT(ownGang()->kApplyInfos, ElementsAre(FieldsAre(5, "a", 0, 0), FieldsAre(6, "b", 0, 0)));
    // Two chunks make one notice, so a listener does not redraw for a half-received list.
    EXPECT_EQ(shown, 1);
}

// The two sources disagree on purpose: the details say 5 members and the list brings 2. The list
// itself is stored, while the count in the own record stays at 5.
TEST_F(GangReplies, AMemberListWithNoGangWindowOpenLeavesTheCountOfTheDetails) {
    joinOwnGang();
    s2c_dispatch_all.deliver(details(OWN));
    Packet_S2C_Gang_Seg_MemberInfo members;
    members.header = {.is_end = 1, .offset = 0};
    members.rows = {{.charac_id = 1, .name = "a"}, {.charac_id = 2, .name = "b"}};
    s2c_dispatch_all.deliver(members);
    ASSERT_TRUE(AllGangMembers);
    EXPECT_EQ(AllGangMembers->size(), 2u);
    EXPECT_EQ(ownGang()->iMemCount, 5) << "the gang window alone counts the members anew";
}

TEST_F(GangReplies, PagesFillTheirGangsByIdAndOnlyWhenAskedForTheCurrentList) {
    s2c_dispatch_all.deliver(listChunk(1, 12, true, false));
    // A middle chunk, neither first nor last: it must add to the list without starting it anew or
    // ending it.
    s2c_dispatch_all.deliver(listChunk(13, 24, false, false));
    s2c_dispatch_all.deliver(listChunk(25, 30, false, true));
    ASSERT_EQ(g_kGangInfo.kGangInfos.size(), 30u);
    ASSERT_TRUE(gangRequests.page.peek());
    EXPECT_EQ(gangRequests.page.peek()->ids.size(), 14u);
    EXPECT_FALSE(requestNextGangPage()) << "one page at a time";

    // The server's rows come in any order; a row that was not asked for sinks the page.
    s2c_dispatch_all.deliver(pageOf({15}));
    EXPECT_EQ(g_kGangInfo.iShowedMaxPage, 0);
    s2c_dispatch_all.deliver(pageOf({2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(g_kGangInfo.iShowedMaxPage, 1);
    EXPECT_EQ(findListedGang(2)->iIconId, 102);
    EXPECT_EQ(findListedGang(2)->iContris, 20);
    // The rejected reply must not have left its row behind: gang 15 still has no icon, although
    // the packet carried 115.
    EXPECT_FALSE(findListedGang(15)->iIconId);

    ASSERT_TRUE(requestNextGangPage());
    // The second page runs from 15 to 28, that is, 14 gangs after the first 14, so 28 is its last
    // id.
    EXPECT_THAT(gangRequests.page.peek()->ids, testing::Contains(28));
    // A new list forgets the page asked for the old one, whose reply then fills nothing.
    s2c_dispatch_all.deliver(listChunk(15, 20, true, true));
    // Gangs 27 and 28 were on the page asked for the old list. The wait is now for 15 to 20, and
    // the count of shown pages has gone back to 0 with the new list.
    s2c_dispatch_all.deliver(pageOf({27, 28}));
    EXPECT_EQ(g_kGangInfo.iShowedMaxPage, 0);
    s2c_dispatch_all.deliver(pageOf({15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(findListedGang(15)->iIconId, 115);
    EXPECT_EQ(g_kGangInfo.iShowedMaxPage, 1);
    // Six gangs fit on a page of 14, so no second page exists and the request is refused without
    // being sent.
    EXPECT_FALSE(requestNextGangPage()) << "all six on one page";
}

// Follows one skill reset through being unasked, refused, late, and answered after the own record
// has gone. Contribution, levels and gold are watched together, since an accepted reset changes
// all three.
TEST_F(GangReplies, ASkillResetIsBookedOnlyWhenAskedAndKeepsLowerLevels) {
    joinOwnGang();
    s2c_dispatch_all.deliver(details(OWN));
    // By the plus-one rule the skills 5, 2 and 3 start at levels 5, 3 and 1, with a current
    // contribution of 100.
    s2c_dispatch_all.deliver(Packet_S2C_Gang_SkillInfos{0, 0, 100, 5, {{5, 4}, {2, 2}, {3, 0}}});
    g_leadHero.golds = 500;
    s2c_dispatch_all.deliver(Packet_Gang_Reset_Skill{GANG_OK, 900, 0});
    EXPECT_EQ(ownGang()->iCurContris, 100) << "nobody asked";

    ASSERT_TRUE(resetGangSkills());
    s2c_dispatch_all.deliver(Packet_Gang_Reset_Skill{GANG_ERR, 900, 0});
    EXPECT_EQ(ownGang()->kSkillsLevel.at(5), 5);
    // Asking again at once must work, because the refusal has ended the request before it.
    ASSERT_TRUE(resetGangSkills());
    // The answer now comes after the wait has run out and is booked all the same: the server has
    // done the reset, whatever the client's clock says.
    Clock::advance(REPLY_TIMEOUT + 1);
    s2c_dispatch_all.deliver(Packet_Gang_Reset_Skill{GANG_OK, 900, 0});
    // Skill 2 falls from 3 to 1 and skill 5 from 5 to 2, while skill 3 stays at the 1 it had: a
    // reset lowers levels and raises none.
    EXPECT_THAT(ownGang()->kSkillsLevel, ElementsAre(FieldsAre(2, 1), FieldsAre(3, 1), FieldsAre(5, 2)));
    EXPECT_EQ(ownGang()->iCurContris, 900);
    // A reset costs 50 gold, so 500 becomes 450. The one below, which finds no own record, takes
    // it to 400.
    EXPECT_EQ(g_leadHero.golds, 450);

    // A reload that empties the own record while the reset is out still books the gold that it cost.
    ASSERT_TRUE(resetGangSkills());
    g_kGangInfo.own.reset();
    s2c_dispatch_all.deliver(Packet_Gang_Reset_Skill{GANG_OK, 700, 0});
    EXPECT_EQ(g_leadHero.golds, 400);
}

TEST_F(GangReplies, TheBossesAreListedInTheOrderOfTheStation) {
    // The reply lists boss 61203 twice, an unknown 9999, and leaves the others out. The result has
    // the four station bosses in fixed order: the later row wins with 90, 9999 is dropped, and
    // bosses without a row get 0.
    s2c_dispatch_all.deliver(Packet_s2c_GangBossInfo{3, {{61203, 80}, {9999, 5}, {61203, 90}}});
    ASSERT_TRUE(gangBossInfo);
    EXPECT_EQ(gangBossInfo->used_times, 3);
    EXPECT_THAT(gangBossInfo->boss,
                ElementsAre(FieldsAre(61201, 0), FieldsAre(61202, 0), FieldsAre(61203, 90), FieldsAre(61204, 0)));
}

// Success replies carry little: a founding returns the gang's id, and a changed text just a code.
// The flag and the words must therefore come from the request that was sent, which is why an
// unasked answer cannot be booked.
TEST_F(GangReplies, FoundingAndTextsActOnWhatWasSent) {
    s2c_dispatch_all.deliver(Packet_S2C_Gang_Create{GANG_OK, 31});
    EXPECT_EQ(g_leadHero.iGangId, 0) << "nobody asked";

    std::vector<GangTab> reloads;
    leadGangChanged.connect(listener, [&](GangTab tab, const std::optional<Asker>&) { reloads.push_back(tab); });
    ASSERT_TRUE(createGang("name", 3, "F", 2));
    s2c_dispatch_all.deliver(Packet_S2C_Gang_Create{GANG_ERR_NAME_REPEAT});
    // A refusal leaves the lead role gangless, and the list of reloads checked below shows that it
    // told nobody of a new gang either.
    EXPECT_EQ(g_leadHero.iGangId, 0);
    ASSERT_TRUE(createGang("name", 3, "F", 2));
    s2c_dispatch_all.deliver(Packet_S2C_Gang_Create{GANG_OK, 31});
    EXPECT_EQ(g_leadHero.iGangId, 31);
    EXPECT_EQ(g_leadHero.gang_position, GANG_POSITION_CHAIRMAN);
    // The reply names no flag; "F" is the one given to createGang.
    EXPECT_EQ(g_leadHero.gang_flag, "F");
    EXPECT_THAT(tips, ElementsAre(commonText("gang.label.gangNameRepeat"), commonText("gang.label.createSuccess")));
    EXPECT_THAT(reloads, ElementsAre(GangTab::TAG_XINXI));

    s2c_dispatch_all.deliver(details(31));
    ASSERT_TRUE(alterGangDeclaration("new words"));
    s2c_dispatch_all.deliver(Packet_S2C_GangAlterDeclear{{GANG_ERR_NO_PERMISSION}});
    // "d" is the text from the details. The new words must wait for an accepting answer and may
    // not be shown in advance.
    EXPECT_EQ(ownGang()->sGangDeclare, "d");
    ASSERT_TRUE(alterGangDeclaration("new words"));
    s2c_dispatch_all.deliver(Packet_S2C_GangAlterDeclear{{GANG_OK}});
    EXPECT_EQ(ownGang()->sGangDeclare, "new words");
    EXPECT_EQ(tips.back(), commonText("gang.label.modifySuccess"));
}

// The window that asked has closed by the answer: the founding is booked and told all the same, as every gang reply is.
// Each refusal of a founding, an application or a promotion that has a text of its own tells it; a code without one
// tells the general text, or nothing where the request has none.
TEST_F(GangReplies, EachRefusalTellsTheTextOfItsCode) {
    joinOwnGang();
    g_leadHero.gang_position = GANG_POSITION_COMMON;
    // The table below holds references to these function objects, so they are named, declared
    // before it and given the exact std::function type; a bare lambda would need a converted
    // temporary in each row.
    const std::function<bool()> found = [] { return createGang("name", 3, "F", 2); };
    const std::function<bool()> apply = [] { return applyToGang(40); };
    const std::function<bool()> promote = [] { return raiseOwnGangPost(); };
    const std::function<void(GangResult)> founded = [](GangResult code) {
        s2c_dispatch_all.deliver(Packet_S2C_Gang_Create{code});
    };
    const std::function<void(GangResult)> applied = [](GangResult code) {
        s2c_dispatch_all.deliver(Packet_S2C_Gang_Apply{code});
    };
    const std::function<void(GangResult)> promoted = [](GangResult code) {
        s2c_dispatch_all.deliver(Packet_S2C_GangPositionInc{code});
    };
    const struct {
        const std::function<bool()>& ask;
        const std::function<void(GangResult)>& answer;
        GangResult code;
        // The key of the expected tip, or null where the code must show no tip at all.
        const char* text;
    } cases[] = {
        {found, founded, GANG_ERR, "gang.label.createFail"},
        {found, founded, GANG_ERR_NO_ENOUGH_VALUE, "gang.label.createMoneyLimited"},
        {found, founded, GANG_ERR_NAME_REPEAT, "gang.label.gangNameRepeat"},
        {found, founded, GANG_ERR_FLAG_REPEAT, "gang.label.gangFlagRepeat"},
        {found, founded, GANG_ERR_VIP_LIMIT, "gang.label.createLvlLimited"},
        {found, founded, GANG_ERR_CD_TIME, "common.label.unknowError"},
        {apply, applied, GANG_ERR, "gang.label.applyFail"},
        {apply, applied, GANG_ERR_EXIST, "gang.label.applyExist"},
        {apply, applied, GANG_ERR_ALLI_NOT_SAME, "gang.label.alliNotSame"},
        {apply, applied, GANG_ERR_VALUE_OVER, "common.label.unknowError"},
        {promote, promoted, GANG_ERR_NO_ENOUGH_VALUE, "GANG_RESULT_76"},
        {promote, promoted, GANG_ERR_GANGER_LOGOUT_TIME, "gang.label.OwnerLogoutTime"},
        {promote, promoted, GANG_ERR_NO_PERMISSION, nullptr},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.code));
        // Tips pile up from row to row, and ElementsAre below wants exactly one, so the list is
        // emptied first.
        tips.clear();
        // The clock does not move between rows, so this also checks that a refusal frees the
        // request: three foundings in a row would otherwise stop at the second.
        ASSERT_TRUE(each.ask());
        each.answer(each.code);
        if (each.text) {
            EXPECT_THAT(tips, ElementsAre(commonText(each.text)));
        } else {
            EXPECT_TRUE(tips.empty());
        }
    }
    EXPECT_EQ(g_leadHero.gang_position, GANG_POSITION_COMMON) << "no refusal raises the post";
}

TEST_F(GangReplies, AFoundingAnsweredOnceItsWindowClosedIsBookedAndTold) {
    // The optional lets the test destroy the owner while the request is still out, as closing the
    // window would.
    std::optional<Owner> window{std::in_place};
    ASSERT_TRUE(createGang("name", 3, "F", 2, Asker(*window)));
    window.reset();
    s2c_dispatch_all.deliver(Packet_S2C_Gang_Create{GANG_OK, 31});
    EXPECT_EQ(g_leadHero.iGangId, 31);
    EXPECT_EQ(g_leadHero.gang_position, GANG_POSITION_CHAIRMAN);
    // One tip, not none and not two: the closed window neither silences the text nor doubles it.
    EXPECT_EQ(tips.size(), 1u);
}

// Founding, applying, the texts and the skill reset, each sent again after the last one's time-out: the server answers
// both in order, and each answer books what its own request sent.
TEST_F(GangReplies, RequestsSentAgainAfterATimeOutBookEachAnswerByItsOwn) {
    // One step past the wait, so that the same request may be sent again while the first still has
    // no answer.
    const auto timeOut = [] { Clock::advance(REPLY_TIMEOUT + 1); };

    // The first founding is refused for its name; the second, with another name and flag, founds the gang.
    ASSERT_TRUE(createGang("taken", 3, "T", 2));
    timeOut();
    ASSERT_TRUE(createGang("free", 3, "F", 2));
    // The reply does not say which founding it answers. It has to go to the oldest one, "taken",
    // and leave "free" waiting for the next.
    s2c_dispatch_all.deliver(Packet_S2C_Gang_Create{GANG_ERR_NAME_REPEAT});
    EXPECT_EQ(g_leadHero.iGangId, 0);
    s2c_dispatch_all.deliver(Packet_S2C_Gang_Create{GANG_OK, 31});
    ASSERT_EQ(g_leadHero.iGangId, 31);
    // "T" here would mean that the success had been matched with the first, refused request.
    EXPECT_EQ(g_leadHero.gang_flag, "F");
    s2c_dispatch_all.deliver(Packet_S2C_Gang_Create{GANG_OK, 32});
    EXPECT_EQ(g_leadHero.iGangId, 31) << "an answer to no founding founds nothing";

    s2c_dispatch_all.deliver(details(31));
    ASSERT_TRUE(alterGangDeclaration("first words"));
    timeOut();
    ASSERT_TRUE(alterGangDeclaration("second words"));
    s2c_dispatch_all.deliver(Packet_S2C_GangAlterDeclear{{GANG_OK}});
    // The second text has already been sent by now, yet the first answer must book the first text;
    // keeping just the latest words would show "second words" too early.
    EXPECT_EQ(ownGang()->sGangDeclare, "first words");
    s2c_dispatch_all.deliver(Packet_S2C_GangAlterDeclear{{GANG_OK}});
    EXPECT_EQ(ownGang()->sGangDeclare, "second words");

    s2c_dispatch_all.deliver(Packet_S2C_Gang_SkillInfos{0, 0, 100, 5, {{5, 4}}});
    g_leadHero.golds = 500;
    ASSERT_TRUE(resetGangSkills());
    timeOut();
    ASSERT_TRUE(resetGangSkills());
    s2c_dispatch_all.deliver(Packet_Gang_Reset_Skill{GANG_OK, 900, 0});
    s2c_dispatch_all.deliver(Packet_Gang_Reset_Skill{GANG_OK, 800, 0});
    // Two accepted resets at 50 each take 500 to 400. The contribution is set and not summed, so
    // it ends at the 800 of the later answer.
    EXPECT_EQ(g_leadHero.golds, 400) << "each reset takes its price";
    EXPECT_EQ(ownGang()->iCurContris, 800);

    tips.clear();
    ASSERT_TRUE(applyToGang(40));
    timeOut();
    ASSERT_TRUE(applyToGang(41));
    s2c_dispatch_all.deliver(Packet_S2C_Gang_Apply{GANG_OK});
    s2c_dispatch_all.deliver(Packet_S2C_Gang_Apply{GANG_ERR_EXIST});
    EXPECT_THAT(tips, ElementsAre(commonText("gang.label.applySuccess"), commonText("gang.label.applyExist")));
}

TEST_F(GangReplies, BroadcastsPostTheirNamesAsPlainText) {
    // Holds both markup and a format placeholder, so it would come out changed if a name were read
    // as tags or used as a template.
    const std::string rogue = "<b>{0}</b>";
    s2c_dispatch_all.deliver(
        wrapBroadcast(ChatChannel::CC_SYSTEM,
                      Update_Gang_Create{.gang_id = 12, .creator = rogue, .creator_if_lvl = 15, .gang_name = rogue}));
    // This reference is read before the next broadcast is delivered, so nothing here depends on it
    // staying valid once another line is added.
    const ChatMessage& created = g_chatMsg.back();
    EXPECT_EQ(created.channel_id, ChatChannel::CC_SYSTEM);
    // A markup line of its own: the name's colour leads it, with no colour of the channel round the whole line.
    EXPECT_TRUE(created.message.starts_with("<font color='#33ccff'>")) << created.message;
    EXPECT_THAT(created.message, testing::HasSubstr("event:6_gang,12")) << "a gangless player may apply";
    const auto rogueParts = std::ranges::count_if(
        created.msg, [&](const ChatMessagePart& part) { return part.text.find(rogue) != std::string::npos; });
    // The two parts are the creator and the gang name, each with the text unchanged, braces and
    // tags included.
    EXPECT_EQ(rogueParts, 2);

    s2c_dispatch_all.deliver(wrapBroadcast(
        ChatChannel::CC_SYSTEM, Update_Gang_Dismiss{.owner = "Lan", .owner_if_lvl = 15, .gang_name = "seven"}));
    EXPECT_TRUE(g_chatMsg.back().message.starts_with("<font color='#33ccff'>Lan</font>")) << g_chatMsg.back().message;

    s2c_dispatch_all.deliver(wrapBroadcast(ChatChannel::Gang, Update_Gang_Declare{rogue}));
    EXPECT_EQ(g_chatMsg.back().channel_id, ChatChannel::Gang);
    // Compares the tail of the last part alone, so a caption before the declaration in the same
    // part would not matter.
    EXPECT_EQ(g_chatMsg.back().msg.back().text.substr(g_chatMsg.back().msg.back().text.size() - rogue.size()), rogue);
}

// The declaration and the board come to the gang's channel as "[system]caption:text", with the narrow colon.
TEST_F(GangReplies, TheNewDeclarationAndBoardBecomeSystemLinesOfTheGangChannel) {
    // Joins the texts of the parts, which gives the line as read, without the markup that
    // `message` carries.
    const auto lineOf = [](const ChatMessage& message) {
        std::string line;
        for (const ChatMessagePart& part : message.msg) line += part.text;
        return line;
    };
    const std::string system = "[" + commonText("mail.label.system") + "]";
    s2c_dispatch_all.deliver(wrapBroadcast(ChatChannel::Gang, Update_Gang_Declare{"abc"}));
    EXPECT_EQ(g_chatMsg.back().channel_id, ChatChannel::Gang);
    EXPECT_EQ(lineOf(g_chatMsg.back()), system + commonText("gang.label.gangDeclaration") + ":abc");
    s2c_dispatch_all.deliver(wrapBroadcast(ChatChannel::Gang, Update_Gang_Board{"xyz"}));
    EXPECT_EQ(g_chatMsg.back().channel_id, ChatChannel::Gang);
    EXPECT_EQ(lineOf(g_chatMsg.back()), system + commonText("gang.label.gangBoardcast") + ":xyz");
}

// The broadcast goes to the whole channel, so the role id decides whether it concerns the lead
// role. Id 99 with the same gang must change nothing, while the lead role's own id brings gang,
// flag and post.
TEST_F(GangReplies, TheLeadRoleJoinsByTheBroadcastThatNamesIt) {
    std::vector<GangTab> reloads;
    leadGangChanged.connect(listener, [&](GangTab tab, const std::optional<Asker>&) { reloads.push_back(tab); });
    s2c_dispatch_all.deliver(
        wrapBroadcast(ChatChannel::Gang, Update_Gang_Agree{.charac_id = 99, .gang_id = OWN, .charac_name = "other"}));
    EXPECT_EQ(g_leadHero.iGangId, 0);
    EXPECT_TRUE(reloads.empty());

    s2c_dispatch_all.deliver(wrapBroadcast(ChatChannel::Gang, Update_Gang_Agree{.charac_id = g_leadHero.roleid,
                                                                                .gang_id = OWN,
                                                                                .gang_name = "seven",
                                                                                .flag = "S",
                                                                                .charac_name = g_leadHero.rolename,
                                                                                .position = GANG_POSITION_ELITE}));
    EXPECT_EQ(g_leadHero.iGangId, OWN);
    EXPECT_EQ(g_leadHero.gang_position, GANG_POSITION_ELITE);
    EXPECT_EQ(g_leadHero.gang_flag, "S");
    EXPECT_EQ(reloads.size(), 1u);

    // Those already in the gang hear how many joined; the new chairman is the lead role even with no window open.
    s2c_dispatch_all.deliver(wrapBroadcast(ChatChannel::Gang, Update_Gang_AgreeAll{.gang_id = OWN, .suc_count = 4}));
    EXPECT_THAT(g_chatMsg.back().message, testing::HasSubstr(commonText("gang.info.agreeCount", 4)));
    // Still one reload, the one from joining: news of other people's acceptance does not count as
    // a change of the lead role's gang.
    EXPECT_EQ(reloads.size(), 1u);
    s2c_dispatch_all.deliver(
        wrapBroadcast(ChatChannel::Gang, Update_Gang_TransPosition{.charac_id = g_leadHero.roleid}));
    // No details were delivered in this test, so there is no own record. The post is kept on the
    // lead role and must change even so.
    EXPECT_EQ(g_leadHero.gang_position, GANG_POSITION_CHAIRMAN);
}

// Each broadcast chooses its line by the receiver: a founding offers a gangless player to apply; the members of a
// gang that accepted all its applicants hear their number, and an applicant among them joins with the common post.
TEST_F(GangReplies, ABroadcastChoosesItsLineByTheReceiver) {
    const Update_Gang_Create founded{.gang_id = 12, .creator = "c", .creator_if_lvl = 15, .gang_name = "g"};
    s2c_dispatch_all.deliver(wrapBroadcast(ChatChannel::CC_SYSTEM, founded));
    EXPECT_THAT(g_chatMsg.back().message, testing::HasSubstr("event:6_gang,12"));
    joinOwnGang();
    // The same packet as before, now received by a gang member: the line is still posted, but
    // without the link to apply.
    s2c_dispatch_all.deliver(wrapBroadcast(ChatChannel::CC_SYSTEM, founded));
    EXPECT_EQ(g_chatMsg.back().channel_id, ChatChannel::CC_SYSTEM);
    EXPECT_THAT(g_chatMsg.back().message, testing::Not(testing::HasSubstr("event:6_gang")));

    // The braced list needs one type for all its rows, so every packet is wrapped before it goes
    // in and each row becomes a channel, a wrapped packet and a string.
    for (const auto& [channel, news, line] :
         {std::tuple{ChatChannel::Gang, wrapBroadcast(ChatChannel::Gang, Update_Gang_Exit{5, "m"}),
                     commonText("NOTICE_GANG_QUIT", "m")},
          std::tuple{ChatChannel::World, wrapBroadcast(ChatChannel::World, Update_Gang_Apply{5, "m", 30, 1}),
                     commonText("gang.label.gangApplyBoardcast", "m")},
          // The level line comes with each rise of the contribution, also when the level stays.
          std::tuple{ChatChannel::Gang, wrapBroadcast(ChatChannel::Gang, Update_Gang_LevelInc{0}),
                     commonText("gang.label.levelUpBoard", calulateGangLevel(0))},
          std::tuple{ChatChannel::Gang, wrapBroadcast(ChatChannel::Gang, Update_Gang_LevelInc{0}),
                     commonText("gang.label.levelUpBoard", calulateGangLevel(0))}}) {
        // Taken before the delivery, so the check asks for exactly one more line. That matters for
        // the repeated level row, whose text equals the line before it and would pass a look at
        // the last message alone.
        const std::size_t before = g_chatMsg.size();
        s2c_dispatch_all.deliver(news);
        ASSERT_EQ(g_chatMsg.size(), before + 1) << line;
        EXPECT_EQ(g_chatMsg.back().channel_id, channel) << line;
        EXPECT_FALSE(g_chatMsg.back().hasSender()) << line;
        EXPECT_THAT(g_chatMsg.back().message, testing::HasSubstr(line));
    }

    // Makes the lead role gangless again, so the next broadcast takes it as one of the accepted
    // applicants and welcomes it, instead of telling it the number as it does a member.
    g_leadHero.iGangId = 0;
    g_leadHero.gang_position = 0;
    s2c_dispatch_all.deliver(wrapBroadcast(
        ChatChannel::Gang, Update_Gang_AgreeAll{.gang_id = OWN, .suc_count = 3, .flag = "S", .gang_name = "seven"}));
    EXPECT_THAT(g_chatMsg.back().message, testing::HasSubstr(commonText("gang.label.welcomeEnterGang", "seven")));
    EXPECT_EQ(g_leadHero.iGangId, OWN);
    // This broadcast names no post, unlike the one for a single applicant, so the common post is
    // filled in on receipt.
    EXPECT_EQ(g_leadHero.gang_position, GANG_POSITION_COMMON);
    EXPECT_EQ(g_leadHero.gang_flag, "S");
}

}  // namespace
}  // namespace ink::test
