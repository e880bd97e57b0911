/*
 * Delivers server packets about gang membership, posts, donations, skills and bosses through the
 * dispatcher, then checks what they leave in the shared globals: the lead hero, the own gang's
 * record, the member list, the chat lines and the raised tips. A reply to a request books its
 * effect only if that request was sent first, so those tests call the sending function before they
 * deliver the answer, while broadcasts need no request. Each test starts with joinAsElite(), which
 * overwrites the hero's gang, the gang record and the member list. The test of repeated requests
 * calls it again before each case, because one case's exits or expulsions would otherwise spoil
 * the next.
 */
#include <algorithm>
#include <functional>

#include "game/protocol/ChatBroadcasts.h"
#include "game/protocol/Dispatch.h"
#include "game/state/ChatBus.h"
#include "game/state/GangBoss.h"
#include "game/state/GangMembers.h"
#include "game/state/GangTechnology.h"
#include "game/tables/xml_gang.h"
#include "game/tables/xml_goldconfig.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Clock.h"
#include "tests/game/state/SentAgain.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using enum GangResult;
using GangTabsReplies = StateTest;

constexpr int OWN = 7;
// SELF has to be the id under which ownMemberRow() finds the player, since the promotion test
// reads his post through that row.
constexpr std::int64_t SELF = 1, OTHER = 50, THIRD = 51;

GangMemberRecord row(std::int64_t id, int position) {
    return {.charac_id = id, .name = "m" + std::to_string(id), .position = position};
}

/// The player is an elite of gang 7, listed after two others, and the gang's record has arrived.
void joinAsElite() {
    g_leadHero.iGangId = OWN;
    g_leadHero.gang_position = GANG_POSITION_ELITE;
    // A whole new record replaces the old one, so contributions, donation counts, skill levels and
    // applicants fall back to their defaults as well.
    g_kGangInfo.own = GangRecord{.iGangId = OWN, .detailed = true, .iMemCount = 3, .iTotalCount = 30};
    // THIRD holds the same post as the player and stands before him, so a search by post, or one
    // that takes the first row, would hit the wrong member.
    AllGangMembers = {row(OTHER, GANG_POSITION_TANG), row(THIRD, GANG_POSITION_ELITE), row(SELF, GANG_POSITION_ELITE)};
}

// Looks for the text inside each part separately; a text split across two parts is not found.
bool anyPartShows(const ChatMessage& line, const std::string& text) {
    return std::ranges::any_of(line.msg,
                               [&](const ChatMessagePart& part) { return part.text.find(text) != std::string::npos; });
}

TEST_F(GangTabsReplies, RepliesThatNobodyAskedForChangeNothing) {
    joinAsElite();
    // Copies ids and posts in list order, so one comparison catches a removed row, a changed post
    // and a reordering alike.
    const auto posts = [] {
        std::vector<std::pair<std::int64_t, int>> held;
        for (const GangMemberRecord& member : *AllGangMembers) held.emplace_back(member.charac_id, member.position);
        return held;
    };
    const auto before = posts();
    s2c_dispatch_all.deliver(Packet_S2C_GangDismissMember{{GANG_OK}});
    // If this were booked, the player would rise to TANG and OTHER would drop to ELITE, which both
    // the list and the hero's own post would show.
    s2c_dispatch_all.deliver(Packet_S2C_GangPositionInc{GANG_OK, OTHER});
    s2c_dispatch_all.deliver(Packet_S2C_GangExitResult{{GANG_OK}});
    s2c_dispatch_all.deliver(Packet_s2c_GangSkillUpdate{GANG_OK, 1, 10});
    s2c_dispatch_all.deliver(Packet_s2c_GangContriByGold{GANG_OK, 900, 60});
    EXPECT_EQ(posts(), before);
    EXPECT_EQ(g_leadHero.iGangId, OWN);
    EXPECT_EQ(g_leadHero.gang_position, GANG_POSITION_ELITE);
    EXPECT_TRUE(ownGang()->kSkillsLevel.empty());
    // Both the skill reply and the donation reply report success, so a handler that trusted the
    // result code alone would leave a skill level and a total of 900 here.
    EXPECT_EQ(ownGang()->iContris, 0);
}

TEST_F(GangTabsReplies, APromotionFindsTheOwnRowByIdAndNeverDemotesThePlayer) {
    joinAsElite();
    ASSERT_TRUE(raiseOwnGangPost());
    // The reply carries the id of the member displaced, not of the one promoted. The player goes
    // from ELITE to TANG and OTHER takes the reverse step, while THIRD, also an elite, stays put.
    s2c_dispatch_all.deliver(Packet_S2C_GangPositionInc{GANG_OK, OTHER});
    EXPECT_EQ(g_leadHero.gang_position, GANG_POSITION_TANG);
    EXPECT_EQ(ownMemberRow()->position, GANG_POSITION_TANG);
    EXPECT_EQ(findGangMember(OTHER)->position, GANG_POSITION_ELITE);
    EXPECT_EQ(findGangMember(THIRD)->position, GANG_POSITION_ELITE);

    // A reply that names the player himself as the one displaced moves only him, and only up.
    ASSERT_TRUE(raiseOwnGangPost());
    // The player is now TANG, so the second promotion should give ELDER. Applying the displaced
    // member's step down to the same row would undo the rise.
    s2c_dispatch_all.deliver(Packet_S2C_GangPositionInc{GANG_OK, SELF});
    EXPECT_EQ(ownMemberRow()->position, GANG_POSITION_ELDER);
}

TEST_F(GangTabsReplies, AGoldDonationTakesThePriceOfTheDonationsThatItsGainStandsFor) {
    joinAsElite();
    setGold(1000);
    ASSERT_TRUE(donateGoldToGang(3));
    // The reply names a gain but neither a price nor a count, so the gain has to be a whole
    // multiple of the table's value for one donation: here it stands for three.
    const int gain = 3 * g_gang->contri_gold_value;
    s2c_dispatch_all.deliver(Packet_s2c_GangContriByGold{GANG_OK, 900, gain});
    EXPECT_EQ(g_leadHero.golds, 1000 - 3 * g_goldconfig.at(GOLD_DONATION_PRICE));
    EXPECT_EQ(ownGang()->iGoldTimes, 3);
    // The 900 is a new total that replaces the old one, whereas the gain is added to the current
    // contribution, which started at 0.
    EXPECT_EQ(ownGang()->iContris, 900);
    EXPECT_EQ(ownGang()->iCurContris, gain);
}

// The gang state reloads between a donation and its answer, as when the chair changes hands: the server has taken the
// price all the same, and the purse shows it.
TEST_F(GangTabsReplies, ADonationAnsweredWhileTheGangReloadsStillTakesItsPrice) {
    joinAsElite();
    setGold(1000);
    setMoney(50000);
    ASSERT_TRUE(donateMoneyToGang(2));
    // Donations of money and of gold wait separately: this one is accepted while the money
    // donation is still unanswered.
    ASSERT_TRUE(donateGoldToGang(3));
    // From here there is no gang record to book contributions in, so the handlers must reach the
    // purse without needing one.
    g_kGangInfo.own.reset();
    // The money reply carries its cost, 4000, as the last field, so the purse goes from 50000 to
    // 46000. The gold price below has to be worked out from the gain and the price table.
    s2c_dispatch_all.deliver(Packet_s2c_GangContriByMoney{GANG_OK, 900, 10, 4000});
    s2c_dispatch_all.deliver(Packet_s2c_GangContriByGold{GANG_OK, 900, 3 * g_gang->contri_gold_value});
    EXPECT_EQ(g_leadHero.money, 50000 - 4000);
    EXPECT_EQ(g_leadHero.golds, 1000 - 3 * g_goldconfig.at(GOLD_DONATION_PRICE));
}

// A request sent again after the last one's time-out is answered after it: each answer books what its own request
// named, and an answer to no request books nothing.
TEST_F(GangTabsReplies, RequestsSentAgainAfterATimeOutBookEachAnswerByItsOwn) {
    constexpr std::int64_t APPLICANT = 60, LATER_APPLICANT = 61;
    constexpr int BOSS = 61201, LATER_BOSS = 61202;
    std::vector<int> called;
    gangBossCalled.connect(listener, [&](int bossId, const Asker&) { called.push_back(bossId); });
    const auto has = [](std::int64_t id) { return findGangMember(id) != nullptr; };
    const auto applicants = [] { return ownGang()->kApplyInfos.size(); };

    // Each case holds a name, a sender, an answer and a final check. The flag is false for the
    // first request and true for the one sent after the time-out, so the two can name different
    // targets and get different results.
    const SentAgain cases[] = {
        {"expulsions", [](bool later) { return expelGangMember(later ? THIRD : OTHER); },
         [](bool) { s2c_dispatch_all.deliver(Packet_S2C_GangDismissMember{{GANG_OK}}); },
         [&] { EXPECT_FALSE(has(OTHER) || has(THIRD)); }},
        {"acceptances", [](bool later) { return acceptGangApplicant(later ? LATER_APPLICANT : APPLICANT); },
         [](bool) { s2c_dispatch_all.deliver(Packet_S2C_Gang_Agree{GANG_OK}); }, [&] { EXPECT_EQ(applicants(), 0u); }},
        {"refusals", [](bool later) { return refuseGangApplicant(later ? LATER_APPLICANT : APPLICANT); },
         [](bool) { s2c_dispatch_all.deliver(Packet_s2c_GangApplyDisagree{{GANG_OK}}); },
         [&] { EXPECT_EQ(applicants(), 0u); }},
        {"transfers: the first is carried out, the second refused",
         [](bool later) { return transferGangChair(later ? THIRD : OTHER); },
         [](bool later) {
             // The packet names no member, so the target has to come from the waiting request.
             // Booking the success on the newest request would make THIRD the chairman instead of
             // OTHER.
             s2c_dispatch_all.deliver(Packet_S2C_Gang_TransPosition{{later ? GANG_ERR_NO_PERMISSION : GANG_OK}});
         },
         [] {
             EXPECT_EQ(findGangMember(OTHER)->position, GANG_POSITION_CHAIRMAN);
             EXPECT_EQ(findGangMember(THIRD)->position, GANG_POSITION_ELITE);
         }},
        {"promotions", [](bool) { return raiseOwnGangPost(); },
         [](bool) {
             // The displaced id 0 matches no member, so only the player moves: ELITE to TANG with
             // the first answer, TANG to ELDER with the second.
             s2c_dispatch_all.deliver(Packet_S2C_GangPositionInc{GANG_OK, 0});
         },
         [] { EXPECT_EQ(g_leadHero.gang_position, GANG_POSITION_ELDER); }},
        {"invitations: the second waits", [](bool) { return inviteToGang(); },
         [](bool later) {
             s2c_dispatch_all.deliver(Packet_Gang_Invist{later ? GANG_ERR_CD_TIME : GANG_OK, 30});
         },
         [&] { EXPECT_EQ(raisedTips.size(), 1u); }},
        {"skill upgrades", [](bool later) { return upgradeGangSkill(later ? 2 : 1); },
         [](bool later) {
             s2c_dispatch_all.deliver(Packet_s2c_GangSkillUpdate{GANG_OK, later ? 2 : 1, 10});
         },
         [] {
             // Skill 2 is named by the later request alone, so level 1 shows that the second
             // answer was booked once.
             EXPECT_EQ(ownGang()->kSkillsLevel[2], 1);
             // Each upgrade costs the 10 in its reply: 100 - 10 - 10 = 80. A further answer booked
             // without a request would leave 70.
             EXPECT_EQ(ownGang()->iCurContris, 80);
         }},
        {"money donations", [](bool later) { return donateMoneyToGang(later ? 2 : 1); },
         [](bool later) {
             s2c_dispatch_all.deliver(Packet_s2c_GangContriByMoney{GANG_OK, 900, 10, later ? 20 : 10});
         },
         [] {
             // The replies carry no count, so the 3 is the sum of what the requests named, 1 + 2.
             // The costs, 10 and 20, do come from the replies.
             EXPECT_EQ(ownGang()->iMoneyTimes, 3);
             EXPECT_EQ(g_leadHero.money, 1000 - 30);
         }},
        {"boss contributions", [](bool later) { return contributeToGangBoss(later ? LATER_BOSS : BOSS); },
         [](bool) {
             s2c_dispatch_all.deliver(Packet_s2c_GangBossScore{GANG_OK, 5, 0, 100});
         },
         [] { EXPECT_EQ(g_leadHero.money, 1000 - 200); }},
        {"summons: the first calls its boss, the second finds one called",
         [](bool later) { return callGangBoss(later ? LATER_BOSS : BOSS); },
         [](bool later) { s2c_dispatch_all.deliver(Packet_s2c_GangBossCall{{later ? GANG_ERR_BOSS_EXIST : GANG_OK}}); },
         [&] {
             EXPECT_EQ(called, std::vector<int>{BOSS});
             EXPECT_EQ(raisedTips.size(), 1u);
         }},
        {"exits: the first is refused, the second carried out", [](bool) { return leaveGang(Asker{}); },
         [](bool later) {
             // The refusal comes first because a successful exit clears the gang id; a first
             // answer that removed the request behind it as well would leave the player in the
             // gang.
             s2c_dispatch_all.deliver(Packet_S2C_GangExitResult{{later ? GANG_OK : GANG_ERR_NO_PERMISSION}});
         },
         [] { EXPECT_EQ(g_leadHero.iGangId, 0); }},
        {"disbandings: the first is refused, the second carried out", [](bool) { return disbandGang(Asker{}); },
         [](bool later) {
             s2c_dispatch_all.deliver(Packet_S2C_Gang_Dismiss{{later ? GANG_OK : GANG_ERR_NO_PERMISSION}});
         },
         [] { EXPECT_EQ(g_leadHero.iGangId, 0); }},
        {"acceptings of all: the first is refused, the second reopens the applicants",
         [](bool) { return acceptAllGangApplicants(Asker(runningScene())); },
         [](bool later) {
             s2c_dispatch_all.deliver(Packet_S2C_GangAgreeAll{{later ? GANG_OK : GANG_ERR_NO_PERMISSION}});
         },
         [] { EXPECT_TRUE(g_kGangInfo.bShowApplyList); }},
    };
    for (const auto& sent : cases) {
        SCOPED_TRACE(sent.what);
        // This flag lies outside the gang record, so joinAsElite() does not reset it.
        g_kGangInfo.bShowApplyList = false;
        joinAsElite();
        ownGang()->iCurContris = 100;
        ownGang()->kApplyInfos = {{.lCharacId = APPLICANT}, {.lCharacId = LATER_APPLICANT}};
        g_leadHero.money = 1000;
        // Tips and called bosses pile up across cases, and the checks count them exactly, so both
        // lists start empty each time.
        raisedTips.clear();
        called.clear();
        sendAgainAfterTheTimeOut(sent, REPLY_TIMEOUT, 0);
    }
}

TEST_F(GangTabsReplies, InvitationAndBossLinesShowNamesAsTheyStand) {
    joinAsElite();
    // Holds a markup tag, a format placeholder and a byte that is never valid in UTF-8. The checks
    // search only for the part before that byte, which would be missing if the name were read as
    // markup or as a format.
    const std::string rogue = "<b>{0}\xff";
    s2c_dispatch_all.deliver(wrapBroadcast(
        ChatChannel::CC_ALL_SERVER, Update_Gang_Invist{.iGangId = 12, .sGangName = rogue, .sInvisterName = "inviter"}));
    const ChatMessage& invitation = g_chatMsg.back();
    EXPECT_EQ(invitation.channel_id, ChatChannel::CC_ALL_SERVER);
    EXPECT_EQ(invitation.sender_name, "inviter");
    EXPECT_TRUE(anyPartShows(invitation, "<b>{0}"));
    EXPECT_EQ(invitation.message.find("event:6"), std::string::npos) << "a member is offered no link to apply";

    s2c_dispatch_all.deliver(
        Packet_s2c_GangBossScoreUpdate{.boss_id = 61201, .score = 5, .score_type = 2, .scorer = rogue});
    // The packet was delivered without a channel around it, so the gang channel is the handler's
    // own choice.
    EXPECT_EQ(g_chatMsg.back().channel_id, ChatChannel::Gang);
    EXPECT_TRUE(anyPartShows(g_chatMsg.back(), "<b>{0}"));
    s2c_dispatch_all.deliver(wrapBroadcast(ChatChannel::Gang, Packet_s2c_GangBossCallUpdate{61201, rogue}));
    EXPECT_TRUE(anyPartShows(g_chatMsg.back(), "<b>{0}"));
}

// The station's bosses 61201 to 61204 need levels 50 to 80 and scores of 100 to 400.
TEST_F(GangTabsReplies, BossBroadcastsChangeOnlyTheScoresThatTheOpenPanelLists) {
    joinAsElite();
    // Level 65 lies between the second boss's 60 and the third's 70, so the panel lists 61201 and
    // 61202 only.
    g_leadHero.level = 65;
    const auto fresh = [] {
        gangBossInfo = GangBossProgress{.boss = {{61201, 0}, {61202, 0}, {61203, 0}, {61204, 0}}};
    };
    const auto score = [](std::size_t at) { return gangBossInfo->boss.at(at).score; };
    const auto contribute = [](int bossId, int points) {
        s2c_dispatch_all.deliver(Packet_s2c_GangBossScoreUpdate{.boss_id = bossId, .score = points, .score_type = 2});
    };

    // While the panel is closed, no score moves, though the gang channel still hears of the gold.
    fresh();
    const std::size_t lines = g_chatMsg.size();
    contribute(61201, 40);
    EXPECT_EQ(score(0), 0);
    EXPECT_EQ(g_chatMsg.size(), lines + 1);

    // The panel's state is a count, not a flag: scores follow broadcasts while it is above zero,
    // and each increment needs its decrement.
    ++gangBossPanelsShown;
    contribute(61201, 40);
    contribute(61202, 900);  // above the needed 200: the needed score is kept
    contribute(61203, 40);   // needs level 70: not listed, so not changed
    // The result is 40, not 80: the contribution made while the panel was closed is not caught up
    // once it opens.
    EXPECT_EQ(score(0), 40);
    EXPECT_EQ(score(1), 200);
    EXPECT_EQ(score(2), 0);
    // Three more lines, one for each contribution, including the capped one and the one for the
    // unlisted boss: chat does not depend on whether a score moved.
    EXPECT_EQ(g_chatMsg.size(), lines + 4);

    // Calling a boss uses up its score, so the listed 61202 falls from 200 to 0.
    s2c_dispatch_all.deliver(Packet_s2c_GangBossCallUpdate{61202, "caller"});
    EXPECT_EQ(score(1), 0);
    --gangBossPanelsShown;
    s2c_dispatch_all.deliver(Packet_s2c_GangBossCallUpdate{61201, "caller"});
    // With the count back at zero the call leaves 61201 at 40, yet both calls have posted their
    // lines, which brings the total to six.
    EXPECT_EQ(score(0), 40);
    EXPECT_EQ(g_chatMsg.size(), lines + 6);
}

}  // namespace
}  // namespace ink::test
