#include <algorithm>

#include "game/channel/ChannelRecord.h"
#include "game/entry/GameInit.h"
#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_estate.h"
#include "game/protocol/protocol_c2s_estate_visits.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_c2s_instance.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_s2c_estate.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/screens/bag/TargetHeroInfoLayer.h"
#include "game/screens/chat/ChatLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/friends/AddFriendPanel.h"
#include "game/screens/friends/FriendLayer.h"
#include "game/screens/friends/FriendNoticeButton.h"
#include "game/screens/friends/FriendNoticeLayer.h"
#include "game/screens/friends/InviteFriendLayer.h"
#include "game/screens/friends/InviteListLayer.h"
#include "game/screens/friends/NearbyPlayerLayer.h"
#include "game/screens/friends/OperatePanel.h"
#include "game/screens/friends/PlayerActions.h"
#include "game/screens/friends/PlayerList.h"
#include "game/screens/friends/PlayerNameCard.h"
#include "game/screens/sharing/SNSLayer.h"
#include "game/screens/sharing/ShareSNSLayer.h"
#include "game/state/ChatBus.h"
#include "game/state/EstateHallStore.h"
#include "game/state/FriendStore.h"
#include "game/state/HeroStore.h"
#include "game/state/ItemStore.h"
#include "game/state/NearbyPlayers.h"
#include "game/state/PendingRequest.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/TeamInvites.h"
#include "game/tables/xml_items.h"
#include "platform/base/Strings.h"
#include "platform/engine/Director.h"
#include "platform/engine/EditBox.h"
#include "platform/shell/DesktopBridge.h"
#include "platform/shell/InkAlertLayer.h"
#include "sandbox/Belongings.h"
#include "sandbox/Gangs.h"
#include "sandbox/OtherPlayers.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using FriendsJourney = Journey;

TEST_BOTH_EDITIONS(FriendsJourney, AgreesToAnApplicationAndEndsTheFriendship) {
    enterGameAsVeteran();
    EXPECT_EQ(findOpen<FriendNoticeButton>()->tag(), FRIEND_MENUITEM_LAYER_TAG) << "the button carries its tag";
    tap(a<FriendNoticeButton>());
    screenshot("friends/applicants");
    EXPECT_EQ(findOpen<FriendNoticeLayer>()->tag(), FRIEND_NOTICE_LAYER_TAG);

    // The list changes while the answer is under way: the one who was tapped must still be the one who leaves it.
    server.ignore<Packet_C2S_Friend_Agree>();
    tap(text("common.text.agree").nth(2));
    const FriendInfo newcomer{.charac_id = 1, .charac_name = "新人"};
    push(Packet_S2C_Friends_Info_Applyeds{.info = {newcomer, AllApplyeds[0], AllApplyeds[1], AllApplyeds[2]}});
    push(Packet_S2C_Friends_Agree{FriendResult::RET_OK});
    EXPECT_TRUE(shows(townsName("陆长风")));
    EXPECT_FALSE(shows(townsName("莫问天")));
    server.restore<Packet_C2S_Friend_Agree>();

    tap(text("common.text.agree").near(townsName("小铃铛")));
    tap("friend.label.allDisagree");
    EXPECT_FALSE(shows(a<FriendNoticeLayer>()));
    EXPECT_FALSE(shows(a<FriendNoticeButton>()));
    push(Packet_S2C_Friends_Add_Friend{FriendResult::RET_OK, RelationCause::OtherPlayer, Relation::Application,
                                       newcomer});
    EXPECT_TRUE(tipped("新人" + commonText("friend.label.applyAdd")));
    EXPECT_TRUE(shows(a<FriendNoticeButton>()));

    FriendLayer::show();
    advance(3);
    // The server sends an offline friend first; with the screen open the list is held, and shown, online first.
    ASSERT_TRUE(AllFriends.front().isOnline());
    EXPECT_TRUE(std::ranges::is_sorted(AllFriends, std::greater(), &FriendInfo::status));
    EXPECT_TRUE(shows(text(AllFriends.front().charac_name).in(a<Button>().in(a<PlayerList>()).nth(0))));
    EXPECT_EQ(findOpen<FriendLayer>()->tag(), FRIEND_LAYER_TAG);
    tap(townsName("小铃铛"));
    // The panel's captions take a colon and a blank, in both editions.
    const auto chosen = std::ranges::find(AllFriends, townsName("小铃铛"), &FriendInfo::charac_name);
    ASSERT_NE(chosen, AllFriends.end());
    EXPECT_TRUE(
        shows(text(commonText("common.label.fight") + ": " + std::to_string(chosen->fight)).in(a<OperatePanel>())));
    EXPECT_TRUE(shows(containing(commonText("friend.label.gang") + ": ").in(a<OperatePanel>())));
    screenshot("friends/list");
    server.forgetReceived();
    tap("common.label.delete");
    // A friend is asked about first, by name, and goes by the friends' code.
    EXPECT_TRUE(shows(text(commonText("friend.label.deleteTips", townsName("小铃铛"))).in(a<InkAlertLayer>())));
    EXPECT_EQ(server.count<Packet_C2S_Friends_Del_Friend>(), 0);
    tap("common.label.ok");
    EXPECT_EQ(server.last<Packet_C2S_Friends_Del_Friend>().relation, Relation::Friend);
    EXPECT_TRUE(tipped("friend.label.deleteSuccess"));
    EXPECT_FALSE(shows(townsName("小铃铛")));

    tap("friend.label.enemy");
    tap("friend.label.add");
    // A name of more than six letters keeps its first six, in the edition's own letters.
    const std::string kept = worded("一二三四五六", "Thuyền"), extra = worded("七八", "Hoa");
    type(a<EditBox>(), kept + extra);
    EXPECT_TRUE(shows(kept));
    tap(a<EditBox>());
    director().typeText(extra);
    EXPECT_EQ(dynamic_cast<const EditBox&>(*a<EditBox>().find()).text(), kept) << "it takes no more than is sent";
    tap(text("friend.label.add").in(a<AddFriendPanel>()));
    EXPECT_EQ(server.last<Packet_C2S_Friends_Search_Friend>().name, kept);
    advance(3);
    screenshot("friends/add");
    // A friend whose name the box's six letters take whole, in both editions.
    const std::string friendsName = townsName("沈青崖");
    type(a<EditBox>(), friendsName);
    tap(text("friend.label.add").in(a<AddFriendPanel>()));
    tap("common.label.ok");
    EXPECT_TRUE(tipped("friend.label.addEnemySuc"));
    EXPECT_FALSE(isFriend(friendsName));
    tap(friendsName);
    tap("common.label.delete");
    EXPECT_EQ(server.last<Packet_C2S_Friends_Del_Friend>().relation, Relation::Enemy);
    EXPECT_FALSE(shows(text(friendsName).in(a<FriendLayer>())));

    // Closed, the screen lets its lists go: the next opening fetches them afresh.
    tapClose(a<FriendLayer>());
    EXPECT_TRUE(AllFriends.empty());
    EXPECT_FALSE(relationsShown);
}

// The player gives up waiting for a name, cancels the panel and opens it again: the late yes leaves that one open,
// even once it has sent a name of its own, which only its own yes answers.
TEST_F(FriendsJourney, AYesToANameGivenUpOnLeavesTheNextPanelOpen) {
    enterGameAsVeteran();
    FriendLayer::show();
    waitFor<FriendLayer>();
    settle();
    Packet_S2C_Friends_Add_Friend yes{.result = FriendResult::RET_OK, .relation = Relation::Application};
    answerAfterThePlayerWentOn<Packet_C2S_Friends_Search_Friend>(
        [&] {
            tap("friend.label.add");
            type(a<EditBox>(), townsName("沈青崖"));
            tap(text("friend.label.add").in(a<AddFriendPanel>()));
        },
        REPLY_TIMEOUT + 1,
        [&] {
            tap("common.label.cancel");
            tap("friend.label.add");
            ASSERT_TRUE(shows(a<AddFriendPanel>()));
            type(a<EditBox>(), townsName("顾寒江"));
            tap(text("friend.label.add").in(a<AddFriendPanel>()));
        },
        yes);
    EXPECT_TRUE(shows(a<AddFriendPanel>()));
    push(yes);
    EXPECT_FALSE(shows(a<AddFriendPanel>()));
}

// The card asks for each relation by its own code and closes; on the player's own name it shows his own heroes.
TEST_F(FriendsJourney, TheNameCardAsksForEachRelationByItsCode) {
    enterGameAsVeteran();
    const std::string player = townsName("苏挽月");
    // The card stands on its lower left corner, with the name over the five offers in their order.
    PlayerNameCard::showTip({.name = player, .innerQuality = 2});
    const Rect card = waitFor<PlayerNameCard>().screenBounds();
    EXPECT_NEAR(card.x, 100, 0.5);
    EXPECT_NEAR(card.y, 60, 0.5);
    double above = card.top();
    for (const std::string& entry : {player, commonText("friend.label.showInfo"), commonText("friend.label.talk"),
                                     commonText("friend.label.addFriend"), commonText("friend.label.shield"),
                                     commonText("friend.label.vendetta")}) {
        const double y = waitFor(text(entry).in(a<PlayerNameCard>())).screenBounds().center().y;
        EXPECT_LT(y, above) << entry;
        above = y;
    }
    EXPECT_EQ(dynamic_cast<Label&>(waitFor(text(player).in(a<PlayerNameCard>()))).color(), qualityColor(2));
    settle();
    screenshot("friends/nameCard");
    tapAt({5, 5});
    EXPECT_FALSE(shows(a<PlayerNameCard>()));
    for (const auto& [label, relation] :
         {std::pair{"friend.label.addFriend", Relation::Application},
          std::pair{"friend.label.shield", Relation::Blacklist}, std::pair{"friend.label.vendetta", Relation::Enemy}}) {
        PlayerNameCard::showTip({.name = player, .innerQuality = 2});
        tap(text(label).in(a<PlayerNameCard>()));
        EXPECT_EQ(server.last<Packet_C2S_Friends_Search_Friend>().relation, relation) << label;
        EXPECT_EQ(server.last<Packet_C2S_Friends_Search_Friend>().name, player);
        EXPECT_FALSE(shows(a<PlayerNameCard>()));
        advance(1);
    }
    // The touch beside the card that closes it goes on to what lies under it.
    FriendLayer::show();
    settle();
    PlayerNameCard::showTip({.name = player});
    tap(text("friend.label.add").in(a<FriendLayer>()));
    EXPECT_FALSE(shows(a<PlayerNameCard>()));
    EXPECT_TRUE(shows(a<AddFriendPanel>()));
    tap(text("common.label.cancel").in(a<AddFriendPanel>()));
    tapClose(a<FriendLayer>());
    PlayerNameCard::showTip({.name = g_leadHero.rolename});
    tap(text("friend.label.showInfo").in(a<PlayerNameCard>()));
    EXPECT_TRUE(shows(a<BaseLayer>()));
    EXPECT_FALSE(shows(a<TargetHeroInfoLayer>()));
}

// The estate's card offers a visit only once the estate is open: before, it tells so and stays.
TEST_F(FriendsJourney, TheEstateCardVisitsOnlyOnceTheEstateIsOpen) {
    constexpr std::int64_t MEMBER = 424242;
    enterGame();
    PlayerNameCard::showTip_estate({.name = townsName("苏挽月"), .charac_id = MEMBER});
    tap(text("friend.label.enterEstate").in(a<PlayerNameCard>()));
    EXPECT_TRUE(tipped("common.label.functionNotOpen"));
    EXPECT_TRUE(shows(a<PlayerNameCard>()));
    EXPECT_EQ(server.count<Packet_C2S_VisitEstate>(), 0);
}

TEST_F(FriendsJourney, TheEstateCardVisitsTheMemberItWasOpenedOn) {
    constexpr std::int64_t MEMBER = 424242;
    enterGameAsVeteran();
    PlayerNameCard::showTip_estate({.name = townsName("苏挽月"), .charac_id = MEMBER});
    tap(text("friend.label.enterEstate").in(a<PlayerNameCard>()));
    EXPECT_EQ(server.last<Packet_C2S_VisitEstate>().visitor_id, MEMBER);
    EXPECT_FALSE(shows(a<PlayerNameCard>()));
}

// Whether the estate is open is asked as the visit is tapped, not as the card opened.
TEST_F(FriendsJourney, TheEstateCardAsksWhetherTheEstateIsOpenAsTheVisitIsTapped) {
    constexpr std::int64_t MEMBER = 424242;
    enterGameAsVeteran();
    const CurrentTaskState reached = currentTask;
    PlayerNameCard::showTip_estate({.name = townsName("苏挽月"), .charac_id = MEMBER});
    currentTask.chapter_id = 3;
    currentTask.task_id = 0;
    tap(text("friend.label.enterEstate").in(a<PlayerNameCard>()));
    EXPECT_TRUE(tipped("common.label.functionNotOpen"));
    EXPECT_TRUE(shows(a<PlayerNameCard>()));
    EXPECT_EQ(server.count<Packet_C2S_VisitEstate>(), 0);

    currentTask = reached;
    tap(text("friend.label.enterEstate").in(a<PlayerNameCard>()));
    EXPECT_EQ(server.last<Packet_C2S_VisitEstate>().visitor_id, MEMBER);
    EXPECT_FALSE(shows(a<PlayerNameCard>()));
}

TEST_F(FriendsJourney, ClosingTheApplicantsLetsThemGoUntilTheNextApplication) {
    enterGameAsVeteran();
    tap(a<FriendNoticeButton>());
    ASSERT_FALSE(AllApplyeds.empty());
    tapClose(a<FriendNoticeLayer>());
    EXPECT_TRUE(AllApplyeds.empty());

    const Node* city = findOpen<SceneLayer>();
    GameInit::gameStart();
    waitUntil([city] {
        const Node* rebuilt = findOpen<SceneLayer>();
        return rebuilt && rebuilt != city;
    });
    EXPECT_FALSE(shows(a<FriendNoticeButton>()));
}

TEST_BOTH_EDITIONS(FriendsJourney, AStrangerWhisperedToAppliesAndAnEnemyRefuses) {
    enterGameAsVeteran();
    tap(a<FriendNoticeButton>());
    tap("friend.label.allDisagree");
    ASSERT_FALSE(shows(a<FriendNoticeButton>()));

    const std::string stranger = townsName("苏挽月"), enemy = townsName("铁无双");
    ChatLayer::privateTalk(stranger);
    type(a<EditBox>().near("chat.label.face"), worded("幸会", "Hân hạnh"));
    tap("chat.label.send");
    tapClose(a<ChatLayer>());
    advance(4);
    EXPECT_TRUE(tipped(joinWords({stranger, commonText("friend.label.applyAdd")})));
    tap(a<FriendNoticeButton>());
    EXPECT_TRUE(shows(text(stranger).in(a<FriendNoticeLayer>())));
    tapClose(a<FriendNoticeLayer>());

    // One who is offline hears nothing, and one on the lists does not apply; an enemy refuses to become a friend.
    const auto offline = std::ranges::find(sandbox::scriptedPlayers(), false, &sandbox::ScriptedPlayer::online);
    ASSERT_NE(offline, sandbox::scriptedPlayers().end());
    // Nor does a name that nobody bears: the server refuses that line as it does one to a player who is offline.
    const auto privateLines = [] {
        return std::ranges::count(g_chatMsg, ChatChannel::Private, &ChatMessage::channel_id);
    };
    const auto linesBefore = privateLines();
    ChatLayer::privateTalk(worded("无名氏", "Vô Danh"));
    type(a<EditBox>().near("chat.label.face"), "?");
    tap("chat.label.send");
    EXPECT_TRUE(tipped("chat.tip.msgRetType1"));
    EXPECT_EQ(privateLines(), linesBefore);
    tapClose(a<ChatLayer>());
    for (const std::string& name : {offline->name.in(edition), enemy}) {
        ChatLayer::privateTalk(name);
        type(a<EditBox>().near("chat.label.face"), worded("幸会", "Hân hạnh"));
        tap("chat.label.send");
        tapClose(a<ChatLayer>());
    }
    EXPECT_TRUE(tipped("chat.tip.msgRetType1"));
    requestRelation(Relation::Application, enemy);
    advance(4);
    EXPECT_FALSE(shows(a<FriendNoticeButton>()));
    ASSERT_EQ(g_chatMsg.back().channel_id, ChatChannel::CC_SYSTEM);
    std::string told;
    for (const ChatMessagePart& part : g_chatMsg.back().msg) told += part.text;
    EXPECT_EQ(told, replaceAll(commonText("friend.label.chatDisagree"), "{1}", enemy));
}

// Another player's heroes that no look asked for are kept as the last ones seen, and open no view over the town.
TEST_F(FriendsJourney, HeroesThatNobodyAskedForOpenNothing) {
    enterGameAsVeteran();
    const std::string player = townsName("苏挽月");
    push(Packet_S2C_GetTargetHeroesInfoResult{.player = {.charac_name = player, .heroes = {{.hero_id = 100027}}}});
    push(Packet_S2C_GetTargetHeroesItemsResult{.header = {.is_end = 1}, .items = {{.model_id = 1, .hero_id = 100027}}});
    settle();
    ASSERT_TRUE(g_otherHeroInfo);
    EXPECT_EQ(g_otherHeroInfo->charac_name, player);
    EXPECT_EQ(g_otherHeroItemsInfo.size(), 1U);
    EXPECT_FALSE(shows(a<TargetHeroInfoLayer>()));
}

// The last page of what they wear, with no record of the heroes before it, answers the look: it opens nothing, and
// the player may look again at once.
TEST_F(FriendsJourney, ALookAnsweredWithoutTheHeroesMayBeAskedAgain) {
    enterGameAsVeteran();
    const std::string player = townsName("苏挽月");
    server.ignore<Packet_C2S_GetTargetHeroesDetailByName>();
    TargetHeroInfoLayer::lookAt(player);
    settle();
    ASSERT_FALSE(g_otherHeroInfo);
    push(Packet_S2C_GetTargetHeroesItemsResult{.header = {.is_end = 1}});
    settle();
    EXPECT_FALSE(shows(a<TargetHeroInfoLayer>()));
    server.restore<Packet_C2S_GetTargetHeroesDetailByName>();
    TargetHeroInfoLayer::lookAt(player);
    waitFor<TargetHeroInfoLayer>();
    EXPECT_EQ(server.count<Packet_C2S_GetTargetHeroesDetailByName>(), 2);
}

TEST_BOTH_EDITIONS(FriendsJourney, AFriendIsViewedAsTheListShowsThem) {
    enterGameAsVeteran();
    FriendLayer::show();
    advance(1);
    const FriendInfo shown = *std::ranges::max_element(AllFriends, {}, &FriendInfo::lvl);
    tap(shown.charac_name);
    tap("friend.label.showInfo");
    waitFor<TargetHeroInfoLayer>();
    settle();
    screenshot("friends/viewed");

    // Their own figure leads at the level that the list gives, and the powers of their formation add up to theirs.
    const OtherPlayerHeroes& viewed = *g_otherHeroInfo;
    const int lead = ownCharacterOf(viewed);
    EXPECT_NE(lead, g_leadHero.hero_id);
    EXPECT_TRUE(shows(joinWords({commonText("common.text.level"), ":", shown.lvl})));
    int power = 0;
    for (const OtherPlayerHero& hero : viewed.heroes) {
        if (hero.pos >= 0) power += hero.potential;
    }
    EXPECT_EQ(power, shown.fight);
    // And they wear what suits their level, not what the player wears.
    ASSERT_FALSE(g_otherHeroItemsInfo.empty());
    for (const OtherPlayerItem& item : g_otherHeroItemsInfo) {
        EXPECT_EQ(item.hero_id, lead);
        EXPECT_LE(g_items.at(item.model_id).useLevel, shown.lvl);
        EXPECT_FALSE(std::ranges::any_of(allEquipments, [&item](const ItemInstance& own) {
            return own.isWorn() && own.model_id == item.model_id;
        })) << item.model_id;
    }
}

TEST_BOTH_EDITIONS(FriendsJourney, PagesThroughNearbyPlayersAndInvitesFriends) {
    enterGameAsVeteran();
    NearbyPlayerLayer::show();
    tap(a<PictureButton>().near(g_leadHero.rolename).in(a<NearbyPlayerLayer>()));
    EXPECT_FALSE(shows(a<OperatePanel>()));
    for (int swipe = 0; swipe < 3; ++swipe) drag({380, 150}, {100, 150});
    EXPECT_EQ(server.last<Packet_C2S_MapUserInfo>().page, 2);
    EXPECT_EQ(countOf(townsName("韩铁衣")), 1);
    drag({100, 150}, {380, 150});
    tapAt({392, 200});
    // The panel's edge is no button: a touch there closes it, and a tap on the head opens it again.
    const Rect panel = waitFor(a<OperatePanel>()).screenBounds();
    tapAt({panel.center().x, panel.y + 3});
    EXPECT_FALSE(shows(a<OperatePanel>()));
    tapAt({392, 200});
    screenshot("friends/nearby");
    tap("friend.label.shield");
    EXPECT_TRUE(tipped("friend.label.addBlackSuc"));
    EXPECT_EQ(server.last<Packet_C2S_Friends_Search_Friend>().name, townsName("秦望北"));
    tapClose(a<NearbyPlayerLayer>());

    advance(3);
    g_teamInstanceInviteInfo = {3};
    InviteFriendLayer::show(24);
    tap("battle.label.invite");
    EXPECT_TRUE(tipped("teamcopy.label.selFriend"));
    EXPECT_TRUE(shows("17/20"));
    tap(townsName("燕归人"));
    push(Packet_S2C_Friends_Info_Enemies{});
    advance(3);
    screenshot("friends/teamInvitation");
    tap("battle.label.invite");
    const std::int64_t invited = server.last<Packet_C2S_TeamInstanceInviteFriend>().charac_id;
    EXPECT_EQ(invited, std::ranges::find(AllFriends, townsName("燕归人"), &FriendInfo::charac_name)->charac_id);

    Hall_visitor = {{invited}};
    // The veteran's gang lists the veteran and one member besides.
    server.state<sandbox::GangWorld>().find(sandbox::VETERAN_GANG_ID)->members = {
        {.row = {.charac_id = 5, .name = "帮众", .level = 31}, .vietnameseName = "帮众"}};
    InviteListLayer::show();
    const Target invite = text("estate.invite.title").in(a<InviteListLayer>());
    tap(invite.near(townsName("燕归人")));
    EXPECT_EQ(server.count<Packet_C2S_CreateVisitorRelation>(), 0);
    screenshot("friends/estateInvitation");
    tap("estate.gang.title");
    EXPECT_EQ(countOf(invite), 1);
    tap(invite);
    EXPECT_EQ(server.last<Packet_C2S_CreateVisitorRelation>().visitor_id, 5);
    EXPECT_TRUE(tipped("target.estate.closed")) << "he keeps no estate that a visit could find";
    EXPECT_TRUE(shows(a<InviteListLayer>())) << "the picker stays open";
}

// Five friends fit the team picker, and a finger that moves on one of them before it lifts picks that friend. Once
// there are more than five friends, those below the instance's level counted too, a tap that ends a drag of the list
// picks nobody.
TEST_F(FriendsJourney, ATapThatEndsADragPicksAFriendOnlyAmongFiveOrFewer) {
    enterGameAsVeteran();
    server.ignore<Packet_c2s_Friend_Qurry>();
    std::vector<FriendInfo> friends;
    for (int place = 1; place <= 6; ++place) {
        friends.push_back(
            {.charac_id = 900 + place, .charac_name = fmt::format("友{}", place), .lvl = 20 + place, .status = 1});
    }
    struct Case {
        std::size_t friends;
        int minimumLevel;
        bool picks;
    };
    for (const Case& test : {Case{5, 21, true}, Case{6, 22, false}}) {
        SCOPED_TRACE(test.friends);
        InviteFriendLayer::show(test.minimumLevel);
        push(Packet_S2C_Friends_Info_Friends{.info = {friends.begin(), friends.begin() + test.friends}});
        ASSERT_TRUE(shows(text("友3").in(a<InviteFriendLayer>())));
        const int invited = server.count<Packet_C2S_TeamInstanceInviteFriend>();
        drag(text("友3").in(a<InviteFriendLayer>()), {0, 10});
        tap("battle.label.invite");
        if (test.picks) {
            EXPECT_EQ(server.last<Packet_C2S_TeamInstanceInviteFriend>().charac_id, 903);
        } else {
            EXPECT_TRUE(tipped("teamcopy.label.selFriend"));
            EXPECT_EQ(server.count<Packet_C2S_TeamInstanceInviteFriend>(), invited);
            tapClose(a<InviteFriendLayer>());
        }
        advance(REPLY_TIMEOUT + 1);
    }
}

// The friends screen scrolls from five rows on, but only beyond five does a finger that drags the list pick nobody.
TEST_F(FriendsJourney, ADragThatEndsOnAFriendPicksHimOnlyAmongFiveOrFewer) {
    enterGameAsVeteran();
    server.ignore<Packet_c2s_Friend_Qurry>();
    std::vector<FriendInfo> friends;
    for (int place = 1; place <= 6; ++place) {
        friends.push_back(
            {.charac_id = 900 + place, .charac_name = fmt::format("友{}", place), .lvl = 20 + place, .status = 1});
    }
    for (const auto& [count, picks] : {std::pair{5U, true}, std::pair{6U, false}}) {
        SCOPED_TRACE(count);
        FriendLayer::show();
        push(Packet_S2C_Friends_Info_Friends{.info = {friends.begin(), friends.begin() + count}});
        ASSERT_TRUE(shows(text("友3").in(a<FriendLayer>())));
        EXPECT_TRUE(dynamic_cast<PlayerList&>(*a<PlayerList>().in(a<FriendLayer>()).find()).isDraggable());
        drag(text("友3").in(a<FriendLayer>()), {0, 10});
        EXPECT_EQ(shows(a<OperatePanel>()), picks);
        tapClose(a<FriendLayer>());
        advance(REPLY_TIMEOUT + 1);
    }
}

// The applicants scroll from five rows on too, and as there only beyond five does a drag that ends on a row pick it.
TEST_F(FriendsJourney, ADragThatEndsOnAnApplicantPicksHimOnlyAmongFiveOrFewer) {
    enterGameAsVeteran();
    server.ignore<Packet_c2s_Friend_Qurry>();
    std::vector<FriendInfo> applicants;
    for (int place = 1; place <= 6; ++place) {
        applicants.push_back({.charac_id = 900 + place, .charac_name = fmt::format("友{}", place), .status = 1});
    }
    for (const auto& [count, picks] : {std::pair{5U, true}, std::pair{6U, false}}) {
        SCOPED_TRACE(count);
        FriendNoticeLayer::show();
        push(Packet_S2C_Friends_Info_Applyeds{.info = {applicants.begin(), applicants.begin() + count}});
        ASSERT_TRUE(shows(text("友3").in(a<FriendNoticeLayer>())));
        EXPECT_TRUE(dynamic_cast<PlayerList&>(*a<PlayerList>().in(a<FriendNoticeLayer>()).find()).isDraggable());
        drag(text("友3").in(a<FriendNoticeLayer>()), {0, 10});
        const auto* row = dynamic_cast<const Button*>(text("友3").in(a<FriendNoticeLayer>()).find()->parent());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->isSelected(), picks);
        EXPECT_EQ(server.count<Packet_C2S_Friend_Agree>() + server.count<Packet_C2S_Friend_Disagree>(), 0);
        tapClose(a<FriendNoticeLayer>());
        advance(REPLY_TIMEOUT + 1);
    }
}

// The screen asks for its three lists in turn. The chosen row is held down: a second tap on it only closes its
// panel, and the add button closes it as it opens the panel for a name.
TEST_F(FriendsJourney, ATapOnTheChosenRowOrOnAddClosesTheOperatePanel) {
    enterGameAsVeteran();
    server.ignore<Packet_c2s_Friend_Qurry>();
    server.forgetReceived();
    FriendLayer::show();
    settle();
    std::vector<FriendListKind> asked;
    for (const auto& query : server.received<Packet_c2s_Friend_Qurry>()) asked.push_back(query.qurry_type);
    EXPECT_EQ(asked, (std::vector{FriendListKind::Friends, FriendListKind::Enemies, FriendListKind::Blacklist}));
    push(Packet_S2C_Friends_Info_Friends{.info = {{.charac_id = 901, .charac_name = "友1", .lvl = 21, .status = 1},
                                                  {.charac_id = 902, .charac_name = "友2", .lvl = 22, .status = 1}}});
    tap(text("友1").in(a<FriendLayer>()));
    EXPECT_TRUE(shows(a<OperatePanel>()));
    tap(text("友1").in(a<FriendLayer>()));
    EXPECT_FALSE(shows(a<OperatePanel>()));
    tap(text("友2").in(a<FriendLayer>()));
    EXPECT_TRUE(shows(a<OperatePanel>()));
    tap("friend.label.add");
    EXPECT_FALSE(shows(a<OperatePanel>()));
    EXPECT_TRUE(shows(a<AddFriendPanel>()));
}

// The panel points at its row from two thirds of its height; for a row low on the screen the pointer moves to one
// third and the panel reaches further up, so that it stays whole on the screen.
TEST_F(FriendsJourney, TheOperatePanelOfALowRowPointsFromAThirdOfItsHeight) {
    enterGameAsVeteran();
    server.ignore<Packet_c2s_Friend_Qurry>();
    FriendLayer::show();
    settle();
    RelationList five;
    for (int n = 1; n <= 5; ++n) {
        five.push_back({.charac_id = 900 + n, .charac_name = fmt::format("友{}", n), .lvl = 20 + n, .status = 1});
    }
    push(Packet_S2C_Friends_Info_Friends{.info = five});
    const auto pointerShare = [this] {
        const Node* shown = a<OperatePanel>().find();
        if (!shown) return -1.0;
        const Rect panel = shown->screenBounds();
        const Rect pointer = picture("UI/friends_pointer.png").in(a<OperatePanel>()).find()->screenBounds();
        EXPECT_GE(panel.y, 0) << "the panel stays on the screen";
        EXPECT_LE(panel.top(), SCREEN.height);
        return (pointer.center().y - panel.y) / panel.height;
    };
    tap(text("友1").in(a<FriendLayer>()));
    EXPECT_NEAR(pointerShare(), 2.0 / 3, 0.02);
    tap(text("友1").in(a<FriendLayer>()));
    ASSERT_LT(text("友5").in(a<FriendLayer>()).find()->screenBounds().center().y, 100) << "the row lies low";
    tap(text("友5").in(a<FriendLayer>()));
    EXPECT_NEAR(pointerShare(), 1.0 / 3, 0.02);
    server.restore<Packet_c2s_Friend_Qurry>();
}

// The add panel asks by the code of its tab. A friend's name put on the blacklist asks first, with the box hidden:
// cancelling sends nothing and brings the box back, and a yes sends the name.
TEST_F(FriendsJourney, TheAddPanelAsksByItsTabAndFirstAsksBeforeBlacklistingAFriend) {
    enterGameAsVeteran();
    FriendLayer::show();
    settle();
    ASSERT_FALSE(AllFriends.empty());
    const std::string friendsName = AllFriends.front().charac_name;

    tap(text("friend.label.add").in(a<FriendLayer>()));
    type(a<EditBox>(), worded("无名", "Vô"));
    tap(text("friend.label.add").in(a<AddFriendPanel>()));
    EXPECT_EQ(server.last<Packet_C2S_Friends_Search_Friend>().relation, Relation::Application);
    waitWhileBusy();
    tap(text("common.label.cancel").in(a<AddFriendPanel>()));
    ASSERT_FALSE(shows(a<AddFriendPanel>()));

    tap("friend.label.blackList");
    tap(text("friend.label.add").in(a<FriendLayer>()));
    type(a<EditBox>(), friendsName);
    const Handle<const Node> box(waitFor(a<EditBox>().in(a<AddFriendPanel>())));
    server.forgetReceived();
    tap(text("friend.label.add").in(a<AddFriendPanel>()));
    EXPECT_TRUE(shows(text(commonText("friend.label.deleteTips", friendsName)).in(a<InkAlertLayer>())));
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->isVisible());
    tap(text("common.label.cancel").in(a<InkAlertLayer>()));
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(server.count<Packet_C2S_Friends_Search_Friend>(), 0);

    tap(text("friend.label.add").in(a<AddFriendPanel>()));
    tap(text("common.label.ok").in(a<InkAlertLayer>()));
    EXPECT_EQ(server.last<Packet_C2S_Friends_Search_Friend>().relation, Relation::Blacklist);
    EXPECT_EQ(server.last<Packet_C2S_Friends_Search_Friend>().name, friendsName);
}

// The enemies and the blacklist come in behind the friends: they leave the friends' rows, and the panel open on one,
// alone, but fill their own tab when it was chosen before they came.
TEST_F(FriendsJourney, ALateEnemiesListRedrawsOnlyItsOwnTab) {
    enterGameAsVeteran();
    server.ignore<Packet_c2s_Friend_Qurry>();
    FriendLayer::show();
    settle();
    push(Packet_S2C_Friends_Info_Friends{.info = {{.charac_id = 901, .charac_name = "友1", .lvl = 21, .status = 1}}});
    tap(text("友1").in(a<FriendLayer>()));
    ASSERT_TRUE(shows(a<OperatePanel>()));
    push(Packet_S2C_Friends_Info_Enemies{.info = {{.charac_id = 903, .charac_name = "仇1", .lvl = 23, .status = 1}}});
    push(Packet_S2C_Friends_Info_Blacklisters{});
    EXPECT_TRUE(shows(a<OperatePanel>()));
    EXPECT_FALSE(shows(text("仇1").in(a<FriendLayer>())));

    tap("friend.label.blackList");
    push(Packet_S2C_Friends_Info_Enemies{.info = {{.charac_id = 904, .charac_name = "仇2", .lvl = 24, .status = 1}}});
    EXPECT_FALSE(shows(text("仇2").in(a<FriendLayer>())));
    push(Packet_S2C_Friends_Info_Blacklisters{.info = {{.charac_id = 905, .charac_name = "黑1", .lvl = 25}}});
    EXPECT_TRUE(shows(text("黑1").in(a<FriendLayer>())));
}

// An invitation to the estate is told whenever its answer comes, after the picker has closed too; an answer that
// no invitation waits for tells nothing.
TEST_F(FriendsJourney, AnEstateInvitationIsToldWheneverItsAnswerComesAndOnlyThen) {
    enterGameAsVeteran();
    push(Packet_S2C_CreateVisitorRelationResult{.result = VisitorRelationResult::ESTATE_RESULT_OK});
    EXPECT_FALSE(tipped("estate.request.ok")) << "nobody was invited";

    InviteListLayer::show();
    settle();
    const auto free = std::ranges::find_if(AllFriends, [](const FriendInfo& friendInfo) {
        return !isMyGuest(friendInfo.charac_id) && !isMyMaster(friendInfo.charac_id);
    });
    ASSERT_NE(free, AllFriends.end());
    const std::string name = free->charac_name;
    answerAfterThePlayerWentOn<Packet_C2S_CreateVisitorRelation>(
        [&] { tap(text("estate.invite.title").in(a<InviteListLayer>()).near(name)); }, 3,
        [&] { tapClose(a<InviteListLayer>()); },
        Packet_S2C_CreateVisitorRelationResult{.result = VisitorRelationResult::ESTATE_VISITOR_REQ_WAIT});
    EXPECT_TRUE(tipped("estate.request.wait"));
    push(Packet_S2C_CreateVisitorRelationResult{.result = VisitorRelationResult::ESTATE_VISITOR_REQ_WAIT});
    EXPECT_FALSE(tipped("estate.request.wait")) << "the invitation has had its answer";
}

// The player gives up waiting for a deletion, closes the friends and opens them again: the late yes leaves the panel
// opened there on a friend.
TEST_F(FriendsJourney, ADeletionGivenUpOnLeavesThePanelOfTheNextScreenOpen) {
    enterGameAsVeteran();
    FriendLayer::show();
    waitFor<FriendLayer>();
    settle();
    ASSERT_GE(AllFriends.size(), 2U);
    // Two of the first rows: the list shows five before it scrolls.
    const FriendInfo deleted = AllFriends.front(), looked = AllFriends.at(1);
    answerAfterThePlayerWentOn<Packet_C2S_Friends_Del_Friend>(
        [&] {
            tap(text(deleted.charac_name).in(a<FriendLayer>()));
            tap("common.label.delete");
            tap("common.label.ok");
        },
        REPLY_TIMEOUT + 1,
        [&] {
            tapClose(a<FriendLayer>());
            FriendLayer::show();
            waitFor<FriendLayer>();
            settle();
            tap(text(looked.charac_name).in(a<FriendLayer>()));
            ASSERT_TRUE(shows(a<OperatePanel>()));
        },
        Packet_S2C_Friends_Del_Friend{
            .result = FriendResult::RET_OK, .relation = Relation::Friend, .charac_id = deleted.charac_id});
    EXPECT_TRUE(tipped("friend.label.deleteSuccess"));
    EXPECT_TRUE(shows(a<OperatePanel>()));
}

// The player gives up waiting for the friends of the team picker, closes it and opens it again: the list that the
// closed one asked for draws no rows, which the new one's own list would redraw under the player's choice.
TEST_F(FriendsJourney, AFriendListAskedForByAClosedPickerDrawsNoRowsOnTheNext) {
    enterGameAsVeteran();
    InviteFriendLayer::show(24);
    settle();
    const Packet_S2C_Friends_Info_Friends friends{.info = AllFriends};
    const std::string chosen = townsName("燕归人");
    ASSERT_TRUE(shows(text(chosen).in(a<InviteFriendLayer>())));
    tapClose(a<InviteFriendLayer>());

    answerAfterThePlayerWentOn<Packet_c2s_Friend_Qurry>([&] { InviteFriendLayer::show(24); }, REPLY_TIMEOUT + 1,
                                                        [&] {
                                                            tapClose(a<InviteFriendLayer>());
                                                            InviteFriendLayer::show(24);
                                                        },
                                                        friends);
    EXPECT_FALSE(shows(text(chosen).in(a<InviteFriendLayer>())));
    push(friends);
    tap(text(chosen).in(a<InviteFriendLayer>()));
    tap("battle.label.invite");
    EXPECT_EQ(server.last<Packet_C2S_TeamInstanceInviteFriend>().charac_id,
              std::ranges::find(AllFriends, chosen, &FriendInfo::charac_name)->charac_id);
}

// The player gives up waiting for the second page and opens the screen again: the late page is not taken for the
// first one.
TEST_F(FriendsJourney, APageAskedForByAClosedScreenTakesNoSlotsOfTheNextOne) {
    enterGameAsVeteran();
    NearbyPlayerLayer::show();
    settle();
    const std::vector<NearbyPlayer> firstPage = nearbyPlayersPage.users;
    ASSERT_GE(firstPage.size(), 10U);
    server.holdReplies();
    drag({380, 150}, {100, 150});
    ASSERT_EQ(server.last<Packet_C2S_MapUserInfo>().page, 2);
    advance(REPLY_TIMEOUT + 1);
    tapClose(a<NearbyPlayerLayer>());
    NearbyPlayerLayer::show();
    server.releaseReplies();
    settle();

    for (std::size_t slot = 0; slot < 10; ++slot) {
        EXPECT_TRUE(shows(text(firstPage[slot].role_name).in(a<NearbyPlayerLayer>()))) << slot;
    }
}

// The Vietnamese channels have no social networks.
TEST_F(FriendsJourney, BindsANetworkAndSharesADefeat) {
    enterGame();
    g_platform.sns = {{"qq", "@first"}, {"sina", "@second"}};
    SNSLayer::show({.type = ShareType::BattleReport,
                    .result = SharedResult::Defeat,
                    .atkAndDefText = "【甲】对战【乙】",
                    .reportURL = "http://example.org/?sid=1"});
    tap("network.share.sharetosinaweibo");
    EXPECT_EQ(countOf("sns.label.binded"), 1);
    screenshot("friends/networks");
    tap("network.share.sharetosinaweibo");
    screenshot("friends/share");
    tap("battle.label.sendreport");

    EXPECT_FALSE(shows(a<ShareSNSLayer>()));
    const auto& bridge = dynamic_cast<DesktopBridge&>(InkChannel_Help::sharedInstance());
    EXPECT_THAT(bridge.requests().back(),
                testing::ContainsRegex("莫以成败.*【甲】对战【乙】 @second 2024/06/1. [0-9:]{8} , UI/sns_[123].jpg, "
                                       "http://example.org/\\?sid=1, 1\\)$"));
}

// The social screen offers a button for each of the two microblogs that the channel lists, and none for a third
// network that its record may add.
TEST_F(FriendsJourney, TheSocialScreenOffersOnlyTheMicroblogsThatTheChannelLists) {
    enterGame();
    const struct {
        std::vector<SocialNetwork> listed;
        bool sina;
    } cases[]{{{{"qq", "@first"}}, false}, {{{"qq", "@first"}, {"sina", "@second"}, {"360", "@third"}}, true}};
    for (const auto& [listed, sina] : cases) {
        SCOPED_TRACE(listed.size());
        g_platform.sns = listed;
        SNSLayer::show({.type = ShareType::Game});
        EXPECT_TRUE(shows(text("network.share.sharetotecentweibo").in(a<SNSLayer>())));
        EXPECT_EQ(shows(text("network.share.sharetosinaweibo").in(a<SNSLayer>())), sina);
        EXPECT_EQ(countOf(text("sns.label.notBind").in(a<SNSLayer>())), sina ? 2 : 1);
        tapClose(a<SNSLayer>());
        waitUntilGone(a<SNSLayer>());
    }
}

TEST_F(FriendsJourney, TheFirstBindPaysTheGoldThatTheSocialScreenPromisesAndAShareIsTold) {
    enterGame();
    g_platform.sns = {{"qq", "@first"}, {"sina", "@second"}};
    const double gold = record().golds;
    SNSLayer::show({.type = ShareType::Game});
    tap("network.share.sharetosinaweibo");
    EXPECT_TRUE(tipped("绑定成功"));
    EXPECT_EQ(record().golds, gold + 50);
    expectSamePurse();
    tap("network.share.sharetotecentweibo");
    // The bridge counts the networks from 0: the Tencent microblog first, then Sina's.
    const auto& bridge = dynamic_cast<DesktopBridge&>(InkChannel_Help::sharedInstance());
    EXPECT_THAT(bridge.requests(), testing::Contains("bindSNS(0, false)"));
    EXPECT_TRUE(tipped("绑定成功"));
    EXPECT_EQ(countOf("sns.label.binded"), 2);
    EXPECT_EQ(record().golds, gold + 50);

    tap("network.share.sharetosinaweibo");
    tap("battle.label.sendreport");
    EXPECT_TRUE(tipped("分享成功"));
    EXPECT_EQ(server.web.count("/sns/share"), 1);
}

}  // namespace
}  // namespace ink::test
