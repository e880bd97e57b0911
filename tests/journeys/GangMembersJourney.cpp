#include <fmt/format.h>

#include "game/protocol/ChatBroadcasts.h"
#include "game/protocol/protocol_c2s_gang.h"
#include "game/screens/bars/ExpandMenuLayer.h"
#include "game/screens/gang/ApplyListPannel.h"
#include "game/screens/gang/GangLayer.h"
#include "game/screens/gang/GangListPage.h"
#include "game/screens/gang/GangMembersPage.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/state/AutoFindWay.h"
#include "game/state/ChatBus.h"
#include "game/state/GangMembers.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/ScrollViewGenerator.h"
#include "game/toolkit/TabRow.h"
#include "platform/engine/Director.h"
#include "sandbox/Belongings.h"
#include "sandbox/Gangs.h"
#include "tests/support/Journey.h"
#include "tests/support/LayoutCheck.h"

namespace ink::test {
namespace {

using ::testing::IsEmpty;

// The veteran chairs his gang, whose other members hold every post: 9001 vice chairman, 9002 elder, 9003 hall
// master, 9004 elite, 9005 and 9006 common members. Two players have applied: 9101 and 9102.
constexpr std::int64_t VICE = 9001, ELDER = 9002, HALL_MASTER = 9003, ELITE = 9004;
constexpr std::int64_t FIRST_APPLICANT = 9101, SECOND_APPLICANT = 9102;

const GangMemberRecord* member(std::int64_t id) {
    return findGangMember(id);
}

bool chatHas(std::string_view part) {
    return std::ranges::any_of(g_chatMsg, [part](const ChatMessage& line) {
        return std::ranges::any_of(
            line.msg, [part](const ChatMessagePart& run) { return run.text.find(part) != std::string::npos; });
    });
}

class GangMembersJourney : public Journey {
protected:
    GangMembersPage& openMembers() {
        tapMenu(MenuSlot::Gang);
        tap(text("gang.label.member").in(a<TabRow>()));
        auto& page = waitFor<GangMembersPage>();
        waitWhileBusy();
        return page;
    }

    /// The row of a member in the list, by his name as the edition gives it.
    Target row(std::int64_t id) { return text(member(id)->name).in(a<GangMembersPage>()); }

    /// Chooses the member's row, puts his card away and takes the action on him with the alert's consent.
    void actOn(std::int64_t id, const std::string& action) {
        tap(row(id));
        tapAt({4, 4});
        tap(action);
        tap("common.label.ok");
        waitWhileBusy();
    }

    sandbox::SandboxGang& gang() { return *server.state<sandbox::GangWorld>().find(sandbox::VETERAN_GANG_ID); }
};

TEST_BOTH_EDITIONS(GangMembersJourney, AChairmanExpelsAMemberAndDecidesOnApplicants) {
    enterGameAsVeteran();
    GangMembersPage& page = openMembers();
    EXPECT_EQ(server.count<Packet_c2s_getGangAllMember>(), 1);
    ASSERT_TRUE(AllGangMembers);
    EXPECT_EQ(AllGangMembers->size(), 7u);
    EXPECT_EQ(page.chosenRow(), 1);
    // On his own row the chairman can neither hand over the chair nor expel; his gang is too big to disband.
    EXPECT_TRUE(shows(text("gang.label.transfer")));
    EXPECT_FALSE(shows(text("gang.label.exitgang")));
    EXPECT_FALSE(shows(text("gang.label.promptPost")));
    EXPECT_TRUE(shows(text("gang.label.invist")));
    screenshot("gang/members");

    tap(row(ELDER));
    EXPECT_EQ(page.chosenRow(), 3);
    tapAt({4, 4});
    // With a member chosen the chairman sees the most buttons; none lies over another.
    EXPECT_THAT(coverFaults(page, {&runningScene(), &director().overlay()}), IsEmpty());
    std::vector<Rect> buttons;
    for (const Node* child : page.children()) {
        if (dynamic_cast<const TextButton*>(child) && child->isVisible()) buttons.push_back(child->screenBounds());
    }
    EXPECT_GE(buttons.size(), 4U);
    for (std::size_t one = 0; one < buttons.size(); ++one) {
        for (std::size_t other = one + 1; other < buttons.size(); ++other) {
            EXPECT_FALSE(buttons[one].intersects(buttons[other])) << buttons[one].x << " meets " << buttons[other].x;
        }
    }
    tap("gang.label.dismiss");
    tap("common.label.ok");
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_C2S_gangDismiss>().lCharacId, ELDER);
    EXPECT_EQ(member(ELDER), nullptr);
    EXPECT_EQ(AllGangMembers->size(), 6u);
    EXPECT_TRUE(chatHas(g_leadHero.rolename));

    // A second expulsion within the hour is refused with its reason, and the member stays.
    tap(row(ELITE));
    tapAt({4, 4});
    tap("gang.label.dismiss");
    tap("common.label.ok");
    waitWhileBusy();
    EXPECT_TRUE(tipped("gang.label.dismissTimeLimited"));
    EXPECT_NE(member(ELITE), nullptr);

    tap("gang.label.applyList");
    auto& panel = waitFor<ApplyListPannel>();
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_GangApplyMembers>(), 1);
    EXPECT_EQ(panel.chosenRow(), 1);
    screenshot("gang/applicants");
    tap(text("gang.label.pass").in(a<ApplyListPannel>()));
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_C2S_applyAgree>().lCharacId, FIRST_APPLICANT);
    ASSERT_NE(member(FIRST_APPLICANT), nullptr);
    EXPECT_EQ(AllGangMembers->back().charac_id, FIRST_APPLICANT);
    // The gang hears of its new member.
    EXPECT_TRUE(chatHas(commonText("gang.label.welcomeOtherEnterGang", member(FIRST_APPLICANT)->name)));
    EXPECT_EQ(ownGang()->kApplyInfos.size(), 1u);

    tap(text("gang.label.refuse").in(a<ApplyListPannel>()));
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_C2S_applyDisagree>().lCharacId, SECOND_APPLICANT);
    EXPECT_TRUE(ownGang()->kApplyInfos.empty());
    EXPECT_EQ(panel.chosenRow(), std::nullopt);

    // Accepting all of none sends nothing.
    tap(text("gang.label.passAll").in(a<ApplyListPannel>()));
    settle();
    EXPECT_EQ(server.count<Packet_C2S_gangApplyAgreeAll>(), 0);
    tapClose(a<ApplyListPannel>());

    tap("gang.label.invist");
    settle();
    EXPECT_EQ(server.count<Packet_C2S_GangInvist>(), 1);
    EXPECT_TRUE(chatHas(gang().name.in(edition)));
    // The invitation's line carries the inviter's own inner force.
    const auto invitation = std::ranges::find(g_chatMsg, g_leadHero.rolename, &ChatMessage::sender_name);
    ASSERT_NE(invitation, g_chatMsg.end());
    EXPECT_EQ(invitation->if_lvl, record().inner_force_lvl);
    EXPECT_EQ(invitation->innerForceRound, record().inner_force_round);
    tap("gang.label.invist");
    settle();
    // The server counts down the minute from the first call; under a second of it has passed.
    EXPECT_TRUE(tipped(commonText("gang.label.waitNextInvist", 60)) ||
                tipped(commonText("gang.label.waitNextInvist", 59)));
}

TEST_BOTH_EDITIONS(GangMembersJourney, TheGangListShowsTheOwnGangWithTheMembersItHasNow) {
    enterGameAsVeteran();
    const std::string before = fmt::format("{}/{}", 7, gang().cap), after = fmt::format("{}/{}", 6, gang().cap);
    tapMenu(MenuSlot::Gang);
    tap(text("gang.label.brotherhood").in(a<TabRow>()));
    waitFor<GangListPage>();
    waitWhileBusy();
    EXPECT_TRUE(shows(text(before).in(a<GangListPage>())));

    tap(text("gang.label.member").in(a<TabRow>()));
    waitFor<GangMembersPage>();
    waitWhileBusy();
    actOn(ELDER, "gang.label.dismiss");

    // The list's own entry had its details already; the count it shows is the one that the expulsion left.
    tap(text("gang.label.brotherhood").in(a<TabRow>()));
    waitFor<GangListPage>();
    settle();
    EXPECT_TRUE(shows(text(after).in(a<GangListPage>())));
    EXPECT_FALSE(shows(text(before).in(a<GangListPage>())));
    screenshot("gang/list-own");
}

TEST_F(GangMembersJourney, TheTabShowsNoHeadsUntilTheMemberListComes) {
    enterGameAsVeteran();
    tapMenu(MenuSlot::Gang);
    server.holdReplies();
    tap(text("gang.label.member").in(a<TabRow>()));
    waitFor<GangMembersPage>();
    EXPECT_FALSE(shows(text("gang.label.contribute").in(a<GangMembersPage>())));
    server.releaseReplies();
    waitWhileBusy();
    EXPECT_TRUE(shows(text("gang.label.contribute").in(a<GangMembersPage>())));
}

TEST_F(GangMembersJourney, AnExpulsionAnsweredLateRemovesTheMemberThatWasNamed) {
    enterGameAsVeteran();
    GangMembersPage& page = openMembers();
    tap(row(HALL_MASTER));
    tapAt({4, 4});
    tap("gang.label.dismiss");
    server.holdReplies();
    tap("common.label.ok");
    advance(REPLY_TIMEOUT + 1);
    tap(row(ELITE));
    tapAt({4, 4});
    server.releaseReplies();
    settle();
    EXPECT_EQ(member(HALL_MASTER), nullptr);
    EXPECT_NE(member(ELITE), nullptr);
    EXPECT_EQ(page.chosenRow(), 1);
}

TEST_BOTH_EDITIONS(GangMembersJourney, TheChairIsHandedOverAndTheFormerChairmanLeaves) {
    enterGameAsVeteran();
    openMembers();
    actOn(VICE, "gang.label.transfer");
    EXPECT_EQ(server.last<Packet_C2S_gangTransfer>().lCharacId, VICE);
    EXPECT_EQ(member(VICE)->position, GANG_POSITION_CHAIRMAN);
    EXPECT_EQ(ownMemberRow()->position, GANG_POSITION_COMMON);
    EXPECT_EQ(g_leadHero.gang_position, GANG_POSITION_COMMON);
    EXPECT_EQ(ownGang()->sOwnerName, member(VICE)->name);
    // The gang hears who holds the chair now.
    EXPECT_TRUE(chatHas(commonText("gang.label.transferUp", g_leadHero.rolename, member(VICE)->name)));
    // Now a common member: he may leave or ask for promotion, and no longer hands over or expels.
    EXPECT_TRUE(shows(text("gang.label.exitgang")));
    EXPECT_TRUE(shows(text("gang.label.promptPost")));
    EXPECT_FALSE(shows(text("gang.label.transfer")));
    EXPECT_FALSE(shows(text("gang.label.dismiss")));
    screenshot("gang/members-common");

    tap("gang.label.exitgang");
    tap("common.label.ok");
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_gangExit>(), 1);
    EXPECT_EQ(g_leadHero.iGangId, 0);
    EXPECT_EQ(g_leadHero.gang_position, 0);
    EXPECT_EQ(record().iGangId, 0);
    // The gang hears who has left, on its channel.
    settle();
    EXPECT_TRUE(std::ranges::any_of(g_chatMsg, [this](const ChatMessage& line) {
        return line.channel_id == ChatChannel::Gang &&
               line.message.find(commonText("NOTICE_GANG_QUIT", record().rolename)) != std::string::npos;
    }));
}

TEST_F(GangMembersJourney, APromotionDisplacesTheMemberThatTheReplyNames) {
    // An elite of a gang whose two hall-master places are taken.
    server.playerKind = sandbox::RoleKind::Veteran;
    server.player().state<sandbox::RoleRecord>().gang_position = GANG_POSITION_ELITE;
    enterGame();
    for (auto& scripted : gang().members) {
        if (scripted.row.charac_id == ELITE) scripted.row.position = GANG_POSITION_TANG;
    }
    openMembers();
    EXPECT_TRUE(shows(text("gang.label.promptPost")));
    tap("gang.label.promptPost");
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_GangPositionInc>(), 1);
    EXPECT_EQ(g_leadHero.gang_position, GANG_POSITION_TANG);
    EXPECT_EQ(ownMemberRow()->position, GANG_POSITION_TANG);
    EXPECT_EQ(member(HALL_MASTER)->position, GANG_POSITION_ELITE);
    EXPECT_EQ(member(ELITE)->position, GANG_POSITION_TANG);
    EXPECT_TRUE(tipped(commonText("gang.label.promptSuccess", commonText("gang.label.kingpin"))));
}

TEST_F(GangMembersJourney, AcceptingAllReloadsTheMembersBehindTheBusySignAndThenBringsThePanelBack) {
    enterGameAsVeteran();
    openMembers();
    tap("gang.label.applyList");
    waitFor<ApplyListPannel>();
    waitWhileBusy();
    // The member list that accepting all asks for again is not answered at first.
    server.ignore<Packet_c2s_getGangAllMember>();
    tap(text("gang.label.passAll").in(a<ApplyListPannel>()));
    settle();
    EXPECT_EQ(server.count<Packet_C2S_gangApplyAgreeAll>(), 1);
    EXPECT_EQ(server.count<Packet_c2s_getGangAllMember>(), 2);
    EXPECT_FALSE(findOpen<ApplyListPannel>());
    EXPECT_TRUE(g_kGangInfo.bShowApplyList);
    EXPECT_TRUE(ProgressHUD::isOpen()) << "the tab waits for its new member list";
    advance(10.5);
    EXPECT_FALSE(ProgressHUD::isOpen());

    // The next list that comes in draws the tab with the new members and brings the panel back, asked for again.
    server.restore<Packet_c2s_getGangAllMember>();
    tap(text("gang.label.brotherhood").in(a<TabRow>()));
    waitFor<GangListPage>();
    waitWhileBusy();
    tap(text("gang.label.member").in(a<TabRow>()));
    waitFor<ApplyListPannel>();
    waitWhileBusy();
    EXPECT_FALSE(g_kGangInfo.bShowApplyList);
    EXPECT_EQ(server.count<Packet_c2s_GangApplyMembers>(), 2);
    EXPECT_NE(member(FIRST_APPLICANT), nullptr);
    EXPECT_NE(member(SECOND_APPLICANT), nullptr);
    EXPECT_TRUE(ownGang()->kApplyInfos.empty());
}

TEST_F(GangMembersJourney, AMemberWhoHasGivenNothingIsNotPromoted) {
    server.playerKind = sandbox::RoleKind::Veteran;
    server.player().state<sandbox::RoleRecord>().gang_position = GANG_POSITION_ELITE;
    server.player().state<sandbox::GangStanding>().points = 0;
    enterGame();
    openMembers();
    tap("gang.label.promptPost");
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_GangPositionInc>(), 1);
    EXPECT_TRUE(tipped("GANG_RESULT_76"));
    EXPECT_EQ(g_leadHero.gang_position, GANG_POSITION_ELITE);
    EXPECT_EQ(ownMemberRow()->position, GANG_POSITION_ELITE);
}

TEST_F(GangMembersJourney, TheLastFreePlaceIsFilledAndFurtherAcceptingIsRefusedBeforeAnyRequest) {
    // The veteran's gang has seven members and, here, room for one more.
    gang().cap = 8;
    enterGameAsVeteran();
    openMembers();
    tap("gang.label.applyList");
    waitFor<ApplyListPannel>();
    waitWhileBusy();
    tap(text("gang.label.pass").in(a<ApplyListPannel>()));
    waitWhileBusy();
    EXPECT_EQ(AllGangMembers->back().charac_id, FIRST_APPLICANT);
    EXPECT_EQ(ownGang()->iMemCount, 8);
    EXPECT_EQ(ownGang()->iTotalCount, 8);

    // The gang is full now: neither accepting the one who is left nor accepting all asks the server.
    for (const char* accept : {"gang.label.pass", "gang.label.passAll"}) {
        tap(text(accept).in(a<ApplyListPannel>()));
        settle();
        EXPECT_TRUE(tipped("gang.label.full")) << accept;
    }
    EXPECT_EQ(server.count<Packet_C2S_applyAgree>(), 1);
    EXPECT_EQ(server.count<Packet_C2S_gangApplyAgreeAll>(), 0);
    EXPECT_EQ(ownGang()->kApplyInfos.size(), 1u);
}

// The member list moves only when its rows are taller than its view: with six members or fewer a touch that slips a
// little on a row still chooses it, and the list stays where it is.
TEST_F(GangMembersJourney, AListThatFitsItsViewStaysStillAndASlippedTouchChoosesTheRow) {
    enterGameAsVeteran();
    GangMembersPage& page = openMembers();
    const auto list = [] {
        return dynamic_cast<const ScrollView*>(a<ScrollViewGenerator>().in(a<GangMembersPage>()).find());
    };
    ASSERT_NE(list(), nullptr);
    EXPECT_TRUE(list()->isDraggable()) << "seven members are taller than the view";

    actOn(HALL_MASTER, "gang.label.dismiss");
    ASSERT_EQ(AllGangMembers->size(), 6u);
    ASSERT_NE(list(), nullptr);
    EXPECT_FALSE(list()->isDraggable());
    const Point resting = list()->offset();
    drag(row(ELITE), {0, -12});
    EXPECT_EQ(list()->offset(), resting);
    const auto elite = std::ranges::find(*AllGangMembers, ELITE, &GangMemberRecord::charac_id);
    EXPECT_EQ(page.chosenRow(), elite - AllGangMembers->begin() + 1);
}

TEST_F(GangMembersJourney, TheApplicantListShowsALittleOverSixRows) {
    for (int more = 0; more < 7; ++more) {
        gang().applicants.push_back(
            {.lCharacId = 9200 + more, .sName = fmt::format("applicant{}", more), .iLevel = 30, .fightable = 20000});
    }
    enterGameAsVeteran();
    openMembers();
    tap("gang.label.applyList");
    waitFor<ApplyListPannel>();
    waitWhileBusy();
    ASSERT_EQ(ownGang()->kApplyInfos.size(), 9u);
    const auto* list = dynamic_cast<const ScrollView*>(a<ScrollViewGenerator>().in(a<ApplyListPannel>()).find());
    ASSERT_NE(list, nullptr);
    // The seventh row peeks out below the sixth.
    const double pitch = ApplyListPannel::ROW.height + 3;
    EXPECT_GT(list->height(), 6 * pitch);
    EXPECT_LT(list->height(), 6.5 * pitch);
    EXPECT_TRUE(list->isAtStart());
    screenshot("gang/applicants-many");
}

TEST_F(GangMembersJourney, AnInvitationOffersTheWayToApplyOnlyToAPlayerWithoutAGang) {
    enterGameAsVeteran();
    const auto invite = [this] {
        push(wrapBroadcast(ChatChannel::CC_ALL_SERVER,
                           Update_Gang_Invist{.iGangId = 12, .sGangName = "g12", .sInvisterName = "inviter"}));
        return g_chatMsg.back();
    };
    const ChatMessage toMember = invite();
    EXPECT_EQ(toMember.channel_id, ChatChannel::CC_ALL_SERVER);
    EXPECT_EQ(toMember.sender_type, ChatSender::Player);
    EXPECT_EQ(toMember.message.find("event:6_apply"), std::string::npos);

    g_leadHero.iGangId = 0;
    g_leadHero.gang_position = 0;
    const ChatMessage toGangless = invite();
    EXPECT_NE(toGangless.message.find("event:6_apply,12"), std::string::npos) << toGangless.message;
    EXPECT_TRUE(std::ranges::any_of(
        toGangless.msg, [](const ChatMessagePart& part) { return part.text.find("g12") != std::string::npos; }));
}

TEST_F(GangMembersJourney, AnExpelledPlayerInTheGangCityWalksToTheCity) {
    enterGameAsVeteran();
    g_leadHero.map_id = GANG_CITY_MAP;
    push(wrapBroadcast(ChatChannel::Gang, Update_Gang_DismissMember{.charac_id = g_leadHero.roleid,
                                                                    .charac_name = g_leadHero.rolename,
                                                                    .another_id = VICE,
                                                                    .another_name = "<i>{0}"}));
    EXPECT_EQ(g_leadHero.iGangId, 0);
    EXPECT_TRUE(g_autoFindWayInfo.isAutoFindCity);
    EXPECT_EQ(g_autoFindWayInfo.desCityID, CITY_AFTER_GANG);
    waitFor<WorldMapLayer>();
    EXPECT_TRUE(chatHas("<i>{0}"));
}

}  // namespace
}  // namespace ink::test
