/*
 * Plays through the chat as a user meets it, against the sandbox's server. Lines enter in two
 * ways: typed and sent, when the packet is read back from the server, or pushed as server packets,
 * which the client then shows. Results are read from the screen, from tips, from sent packets and
 * from the globals the chat shares with the rest of the game, such as g_chatMsg, g_lastChannelID
 * and g_filterChannelList. Within a test the steps build on each other, so an earlier line often
 * serves a later check. The last two tests start without entering the game and feed the client
 * directly.
 */
#include "game/protocol/protocol_c2s_chat.h"
#include "game/protocol/protocol_c2s_friends.h"
#include "game/protocol/protocol_c2s_gang.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/chat/ChannelPopup.h"
#include "game/screens/chat/ChatLayer.h"
#include "game/screens/chat/ChatLineView.h"
#include "game/screens/chat/ChatList.h"
#include "game/screens/chat/ChatMapLayer.h"
#include "game/screens/chat/FaceLayer.h"
#include "game/screens/friends/PlayerNameCard.h"
#include "game/screens/items/ChatEquipDetailInfoLayer.h"
#include "game/screens/openmap/OpenInstanceLayer.h"
#include "game/screens/tower/TowerLayer.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/state/AutoFindWay.h"
#include "game/state/ChatBus.h"
#include "game/state/GangStore.h"
#include "game/state/MerchantStore.h"
#include "game/tables/xml_KeyWord.h"
#include "platform/base/Files.h"
#include "platform/engine/EditBox.h"
#include "platform/shell/Folders.h"
#include "sandbox/Belongings.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using testing::ElementsAre;

class ChatJourney : public Journey {
protected:
    // An empty sender makes a system line, any other a player's. The packet is always flagged as
    // html, so the words must come as Markup and not as raw text.
    void hear(const std::string& sender, const Markup& words, ChatChannel circle = ChatChannel::World) {
        push(Packet_S2C_ChatMsg{{.channel_id = circle,
                                 .is_html = true,
                                 .sender_type = sender.empty() ? ChatSender::System : ChatSender::Player,
                                 .sender_name = sender,
                                 .if_lvl = 23,
                                 .message = words.str()}});
    }

    void openChat() { tap(picture("UI/chat_open_1.png")); }
    // The search keeps to the list because the same line can stand in ChatMapLayer too, and a bare
    // text would match both.
    static Target inList(const std::string& words) { return text(words).in(a<ChatList>()); }
    // Found by the face button beside it, since private talk adds a second EditBox for the name.
    static Target textInput() { return a<EditBox>().near("chat.label.face"); }
};

TEST_BOTH_EDITIONS(ChatJourney, WritesALineFollowsLinksAndAddsAFriend) {
    enterGameAsVeteran();
    openChat();
    // The word comes from the loaded table, so the test holds for whatever list each edition has;
    // at() fails the test if the entry is absent.
    const std::string& banned = g_regexList->at(1);
    // The players of each edition speak its language.
    const std::string warning = worded("别信", "Đừng tin ");
    // One star for each unit that ink_stringLength counts, which need not be the byte size: a
    // count of 2 gives the warning followed by **.
    const std::string masked = warning + std::string(ink_stringLength(banned), '*');
    type(textInput(), warning + banned);
    tap("chat.label.face");
    tap(picture("Face/Face02").in(a<FaceLayer>()));
    screenshot("chat/faces");
    tap("chat.label.send");
    // The packet itself already carries the stars, so the masking happens before sending. The
    // picked picture Face02 travels as the text code /smile:02, at the end of the line.
    EXPECT_EQ(server.last<Packet_C2S_ChatMsg>().message, masked + "/smile:02");
    EXPECT_EQ(server.last<Packet_C2S_ChatMsg>().channel_id, ChatChannel::World);
    // The veteran's own line comes back under his VIP level.
    ASSERT_EQ(g_leadHero.vip_level, 6);
    EXPECT_TRUE(shows(containing("[VIP6]").in(a<ChatList>())));
    // Both the chat window and the display on the map must turn the code back into a picture.
    for (const Target& display : {a<ChatList>(), a<ChatMapLayer>()}) {
        EXPECT_TRUE(shows(text(masked).in(display)));
        EXPECT_TRUE(shows(picture("Face/Face02").in(display)));
    }

    // The world gives its titles to the first four of the power board as the role enters.
    ASSERT_EQ(g_chatTitle.size(), 4U);
    // Labels count from one and the list from zero, so the sender at index 1 wears rangking2.
    hear(g_chatTitle[1].name, Markup(worded("有人切磋吗", "Ai luận võ không")));
    EXPECT_TRUE(shows(inList("rank.label.rangking2")));

    // The new title list goes out before the line, so its sender already stands first when the
    // line is shown, and wears rangking1.
    push(Packet_S2C_ChatTitleNtf{{{.name = townsName("燕归人")}}});
    // The mark yields no picture, so the line falls back to the label for vip 6. With the
    // veteran's own line that makes the two [VIP6] counted below. The face code stands between two
    // stretches of text.
    push(Packet_S2C_ChatMsg{
        {.serverId = "s1005",
         .channel_id = ChatChannel::Alliance,
         .sender_type = ChatSender::Player,
         .sender_name = townsName("燕归人"),
         .if_lvl = 44,
         .vip = 6,
         .mark = "absent.png",
         .message = worded("今晚戌时在边境集合，各位带足伤药和干粮，迟到的罚酒三碗，不见不散！/smile:04到时见",
                           "Tối nay giờ Tuất tập trung ở biên cảnh, nhớ mang đủ thuốc và lương khô, ai đến muộn phạt "
                           "ba chén rượu, không gặp không về!/smile:04 Hẹn gặp")}});
    EXPECT_TRUE(shows(inList("rank.label.rangking1")));
    // In Vietnamese the space before the name goes at the end of the mark's label.
    EXPECT_EQ(countOf(containing("[VIP6]").in(a<ChatList>())), 2);
    const std::string treasure = worded("[宝物]", "[Bảo vật]"), report = worded("[战报]", "[Chiến báo]");
    // Heard on the gang's channel, unlike the report after it; the change of channel near the end
    // relies on this.
    hear(townsName("铁无双"),
         Markup(worded("看看这个", "Xem cái này ")) + ChatItemLink({.modelId = 402031, .quality = 3}, treasure),
         ChatChannel::Gang);
    hear(townsName("苏挽月"), reportLink(1001, report));
    tap(inList(treasure));
    EXPECT_TRUE(shows(a<ChatEquipDetailInfoLayer>()));
    // The edit box must be gone while the item's details stand open.
    EXPECT_FALSE(shows(a<EditBox>()));
    tapAt({20, 60});

    tap(inList(report));
    waitFor<SingleBattleLayer>();
    tap("battle.label.result");
    tap("common.label.conform");

    tap(inList(townsName("苏挽月")));
    screenshot("chat/window");
    tap("friend.label.addFriend");
    EXPECT_TRUE(tipped("friend.label.addSuccess"));
    EXPECT_EQ(server.last<Packet_C2S_Friends_Search_Friend>().name, townsName("苏挽月"));
    EXPECT_EQ(server.last<Packet_C2S_Friends_Search_Friend>().relation, Relation::Application);
    // Adding a friend also leaves a system notice in the chat, which may come later than the tip.
    // Calling back() is sound here because earlier lines already fill g_chatMsg.
    waitUntil([] { return g_chatMsg.back().channel_id == ChatChannel::CC_SYSTEM; });
    EXPECT_EQ(g_chatMsg.back().msg.at(0).color, "#66ff33");

    // The text is typed before the partner is chosen; the line must still go out, now addressed to
    // him.
    type(textInput(), worded("久仰", "Ngưỡng mộ đã lâu"));
    tap(inList(townsName("铁无双")));
    tap("friend.label.talk");
    tap("chat.label.send");
    EXPECT_EQ(server.last<Packet_C2S_ChatMsg>().receiveUser, townsName("铁无双"));
    waitFor(inList("chat.label.private3"));
    tap("chat.label.channel6");
    tap(text("chat.label.channel3").in(a<ChannelPopup>()));
    screenshot("chat/filter");
    EXPECT_THAT(g_filterChannelList, ElementsAre(ChatChannel::Gang));
    tap("chat.label.channel6");
    EXPECT_FALSE(shows(a<ChannelPopup>()));

    // The treasure was heard on the gang's channel, so this channel's page leaves it out. Leaving
    // private talk also takes the name input away, and one EditBox remains.
    tap(text("chat.label.channel2").nth(0));
    EXPECT_FALSE(shows(inList(treasure)));
    EXPECT_EQ(countOf(a<EditBox>()), 1);
    tapClose(a<ChatLayer>());
    EXPECT_TRUE(shows(picture("UI/ui_4_183_1.png").in(a<ChatMapLayer>())));
    screenshot("chat/banner");
}

// The client lets every line go; the server turns back one that follows the last too soon, and its tip says why.
TEST_F(ChatJourney, TheWorldChannelTurnsBackALineTypedTooSoonAfterTheLast) {
    enterGameAsVeteran();
    openChat();
    ASSERT_EQ(g_lastChannelID, ChatChannel::World);
    type(textInput(), "first");
    tap("chat.label.send");
    waitFor(inList("first"));
    type(textInput(), "second");
    tap("chat.label.send");
    EXPECT_TRUE(tipped("chat.tip.msgRetType2"));
    EXPECT_FALSE(shows(inList("second")));

    // Moving the clock on by five is enough for the server to take a line again.
    jump(5);
    type(textInput(), "third");
    tap("chat.label.send");
    waitFor(inList("third"));
    // Three packets for two accepted lines: the refused one was sent as well. A count of 2 would
    // mean the client had held it back.
    EXPECT_EQ(server.count<Packet_C2S_ChatMsg>(), 3);
}

// A shared fight goes out as one link on the channel last chosen, to the partner in private talk.
TEST_F(ChatJourney, AFightIsSharedAsOneLinkOnTheChannelLastChosen) {
    enterGameAsVeteran();
    g_lastChannelID = ChatChannel::Private;
    g_lastPrivateTalkName = "乙";
    // The opponent's name differs from the private partner's by a sign that markup must escape. So
    // the check below tells the receiver, 乙, from the name in the link, 乙&lt;, and the two colours
    // show which name takes which.
    ChatLayer::sendReport(7, "甲", "乙<", Color::GREEN, Color::RED);
    settle();
    const auto& sent = server.last<Packet_C2S_ChatMsg>();
    EXPECT_EQ(sent.channel_id, ChatChannel::Private);
    EXPECT_TRUE(sent.is_html);
    EXPECT_EQ(sent.receiveUser, "乙");
    EXPECT_EQ(sent.message,
              "<textformat leading='8'><font face='SimSun' color='#ec7cce'><a href='event:5__reportUrl||?sid=7'>"
              "<font color='#00ff00'>【甲】</font>对战<font color='#ff0000'>【乙&lt;】</font></a></font></textformat>");
}

// The choice of a public channel hands over the one tapped and closes; a touch beside it closes it with no choice.
TEST_F(ChatJourney, AChoiceOfChannelsOffersThePublicOnes) {
    enterGameAsVeteran();
    std::vector<ChatChannel> chosen;
    // The callback holds chosen by reference, so the vector must outlive the popup.
    ChatLayer::showChatChnnel([&](ChatChannel channel) { chosen.push_back(channel); });
    settle();
    EXPECT_TRUE(shows(text("chat.label.channel4").in(a<ChannelPopup>())));
    // channel5 is private talk, which needs a receiver and so is not among the public channels.
    EXPECT_FALSE(shows(text("chat.label.channel5").in(a<ChannelPopup>())));
    tap(text("chat.label.channel3").in(a<ChannelPopup>()));
    EXPECT_EQ(chosen, std::vector{ChatChannel::Gang});
    EXPECT_FALSE(shows(a<ChannelPopup>()));

    ChatLayer::showChatChnnel([&](ChatChannel channel) { chosen.push_back(channel); });
    settle();
    tapAt({5, 5});
    EXPECT_FALSE(shows(a<ChannelPopup>()));
    // Still 1, from the first round: a touch outside must not call the callback at all.
    EXPECT_EQ(chosen.size(), 1);
}

// The channel list and the filter panel never stand together: opening one closes the other, and each keeps to its own
// use, a choice of the send channel or a switch that stays open.
TEST_F(ChatJourney, TheChannelListAndTheFilterPanelTakeEachOthersPlace) {
    enterGameAsVeteran();
    openChat();
    const Point channelButton{40, 22};
    tap("chat.label.channel6");
    tapAt(channelButton);
    // Both panels are ChannelPopups, so the count shows only that one stands. Which one it is
    // shows in the next tap: here it sets the send channel, closes the popup and leaves the filter
    // empty.
    EXPECT_EQ(countOf(a<ChannelPopup>()), 1);
    tap(text("chat.label.channel3").in(a<ChannelPopup>()));
    EXPECT_EQ(g_lastChannelID, ChatChannel::Gang);
    EXPECT_THAT(g_filterChannelList, testing::IsEmpty());
    EXPECT_FALSE(shows(a<ChannelPopup>()));

    tapAt(channelButton);
    tap("chat.label.channel6");
    EXPECT_EQ(countOf(a<ChannelPopup>()), 1);
    // In the filter panel the same kind of tap changes only the filter: the send channel stays at
    // Gang and the panel stays open.
    tap(text("chat.label.channel4").in(a<ChannelPopup>()));
    EXPECT_THAT(g_filterChannelList, testing::ElementsAre(ChatChannel::Alliance));
    EXPECT_EQ(g_lastChannelID, ChatChannel::Gang);
    EXPECT_TRUE(shows(a<ChannelPopup>()));
}

// Private talk brings the name input beside the text and keeps what was typed, while a move between public channels
// leaves the input as it is. The player's own whisper names its receiver with no title; one heard from a titled player
// shows the title.
TEST_F(ChatJourney, PrivateTalkAddsTheNameInputAndAnOwnWhisperShowsNoTitle) {
    enterGameAsVeteran();
    ChatLayer::setEnetrIsEnabled(false);
    openChat();
    const Point channelButton{40, 22};
    type(textInput(), "hello");
    // Kept only to compare addresses: the same node after the change of channel means the input
    // was not built anew.
    const Node* typedInto = textInput().find();
    tapAt(channelButton);
    tap(text("chat.label.channel3").in(a<ChannelPopup>()));
    EXPECT_EQ(textInput().find(), typedInto);
    EXPECT_EQ(countOf(a<EditBox>()), 1);

    tapAt(channelButton);
    tap(text("chat.label.channel5").in(a<ChannelPopup>()));
    EXPECT_EQ(g_lastChannelID, ChatChannel::Private);
    ASSERT_EQ(countOf(a<EditBox>()), 2);
    // The words must survive the arrival of the name input, whichever node now holds them.
    EXPECT_EQ(dynamic_cast<const EditBox&>(*textInput().find()).text(), "hello");
    EXPECT_TRUE(shows(text("chat.label.nameHold")));

    ASSERT_GE(g_chatTitle.size(), 2U);
    tap(text("chat.label.channel5").nth(0));
    // On the private channel a Player line is the role's own, with sender_name as its receiver,
    // while a Whisperer line is heard from that name. Both partners hold titles, so a missing
    // rangking1 comes from the direction of the talk and not from a lack of title.
    for (const auto& [sender, partner] :
         {std::pair{ChatSender::Player, g_chatTitle[0].name}, std::pair{ChatSender::Whisperer, g_chatTitle[1].name}}) {
        push(Packet_S2C_ChatMsg{
            {.channel_id = ChatChannel::Private, .sender_type = sender, .sender_name = partner, .message = "hi"}});
    }
    EXPECT_TRUE(shows(inList("chat.label.private1")));
    EXPECT_TRUE(shows(inList(g_chatTitle[0].name)));
    EXPECT_FALSE(shows(inList("rank.label.rangking1")));
    EXPECT_TRUE(shows(inList("rank.label.rangking2")));
}

// Event 18 opens an address, 6 applies to a gang and 4 leads to the merchant. An address opens
// from a system line but not from a player's, and a file address not even from a system line.
TEST_F(ChatJourney, LinksActOnlyWhereTheyMay) {
    enterGameAsVeteran();
    openChat();
    hear("铁无双", eventLink("18,https://example.org/trap", "player's page"));
    hear("", eventLink("18,https://example.org/news", "news") + eventLink("18,file:///etc/passwd", "file"));
    hear("", eventLink("6_gang,77", "join") + eventLink("4_seller,700002,300225", "merchant"));
    // All three are tapped before the check, so the single opened address also proves that the
    // other two did nothing.
    for (const char* words : {"player's page", "file", "news"}) tap(inList(words));
    EXPECT_THAT(openedUrls, ElementsAre("https://example.org/news"));

    // While the wait of 60 runs, the link gives only a tip. After a jump of 61 it applies, and the
    // count of 1 shows that the first tap sent nothing.
    g_kGangInfo.rejoinCD = Countdown::startingNow(60);
    tap(inList("join"));
    EXPECT_TRUE(tipped("GANG_72"));
    jump(61);
    tap(inList("join"));
    EXPECT_EQ(server.count<Packet_C2S_GangApply>(), 1);
    EXPECT_EQ(server.last<Packet_C2S_GangApply>().iGangId, 77);
    ProgressHUD::close();

    // An empty merchant state means he has gone, whatever the link says. Once his scene matches
    // the link's 700002 and time remains, the tap closes the chat and sets the walk's goal to the
    // link's last number, 300225.
    g_kMerchant = {};
    tap(inList("merchant"));
    EXPECT_TRUE(tipped("merchant.label.disappear"));
    g_kMerchant = {.scene_id = 700002, .rest_time = 600};
    tap(inList("merchant"));
    EXPECT_FALSE(shows(a<ChatLayer>()));
    EXPECT_EQ(g_autoFindWayInfo.desNPCID, 300225);
}

// On an open map the merchant's link prepares the walk and opens the world map, with the chat window left as it is; a
// name link of the player's own name opens no card.
TEST_F(ChatJourney, AMerchantLinkOnAnOpenMapOpensTheWorldMap) {
    server.playerKind = sandbox::RoleKind::Veteran;
    // Map and floor are set before entering, so that the role arrives on the open map.
    record().map_id = 900001;
    record().floor_id = 1;
    enterGame();
    waitUntil([] { return findOpen<OpenInstanceLayer>() != nullptr; }, 30);
    settle();
    g_kMerchant = {.scene_id = 700002, .rest_time = 600};
    // Both flags start as true so that the link can be seen to clear them while it sets those for
    // city and NPC.
    g_autoFindWayInfo = {.isAutoFindTask = true, .isAutoFindInstance = true};
    openChat();
    hear("", eventLink("4_seller,700002,300225", "merchant") + ChatNameLink(g_leadHero.rolename, 23, "me"));
    tap(inList("me"));
    EXPECT_FALSE(shows(a<PlayerNameCard>()));
    tap(inList("merchant"));
    EXPECT_TRUE(shows(a<WorldMapLayer>()));
    EXPECT_TRUE(g_autoFindWayInfo.isAutoFindCity && g_autoFindWayInfo.isAutoFindNPC);
    EXPECT_FALSE(g_autoFindWayInfo.isAutoFindTask || g_autoFindWayInfo.isAutoFindInstance);
    EXPECT_EQ(std::tuple(g_autoFindWayInfo.desCityID, g_autoFindWayInfo.desNPCID), std::tuple(700002, 300225));
}

// In the tower a report link must not start the battle: the tap ends in a tip and the tower stays.
TEST_F(ChatJourney, AReportLinkWaitsForTheCityOutsideTheWalkingMaps) {
    enterGameAsVeteran();
    tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
    tap(picture("UI/298.png"));
    waitFor<TowerLayer>();
    advance(1);
    openChat();
    hear("", reportLink(1001, "report"));
    tap(inList("report"));
    EXPECT_TRUE(tipped("Chat.tip.link5"));
    EXPECT_FALSE(shows(a<SingleBattleLayer>()));
    EXPECT_TRUE(shows(a<TowerLayer>()));
}

TEST_F(ChatJourney, AMarkIsOneOfTheAppsPicturesOrGivesWayToTheVipLabel) {
    launchBare();
    ChatLayer::show();
    const std::filesystem::path shipped = appPackageFolder() / "UI/031.png";
    ASSERT_TRUE(std::filesystem::exists(shipped));
    std::filesystem::create_directories(cachePath() / "UI");
    // The cached file is a copy of a good picture, so only its place can decide against it.
    // Overwriting lets the test run again over a file left from before.
    std::filesystem::copy_file(shipped, cachePath() / "UI/downloaded_mark.png",
                               std::filesystem::copy_options::overwrite_existing);
    // Different VIP levels tell the two lines apart: the app's own picture hides [VIP3], while the
    // cached one is passed over and [VIP4] appears.
    for (const auto& [mark, vip] : {std::pair{"031.png", 3}, std::pair{"downloaded_mark.png", 4}}) {
        s2c_dispatch_all.deliver(Packet_S2C_ChatMsg{{.channel_id = ChatChannel::World,
                                                     .sender_type = ChatSender::Player,
                                                     .sender_name = "甲",
                                                     .vip = static_cast<std::int16_t>(vip),
                                                     .mark = mark,
                                                     .message = "hi"}});
    }
    EXPECT_TRUE(shows(picture("UI/031.png").in(a<ChatList>())));
    EXPECT_FALSE(shows(containing("[VIP3]")));
    EXPECT_FALSE(shows(picture("UI/downloaded_mark.png")));
    EXPECT_TRUE(shows(containing("[VIP4]").in(a<ChatList>())));
}

TEST_F(ChatJourney, ALongTalkKeepsItsLinesButBuildsOnlyThoseInView) {
    launchBare();
    ChatLayer::show();
    for (int number = 1; number <= 100; ++number) postNotice(ChatChannel::CC_SYSTEM, reportLink(number, number));
    auto& list = waitFor<ChatList>();
    // A hundred lines are held, yet at most 17 nodes are built for them. The taps on the last and
    // first lines show that the rest are built when they come into view.
    EXPECT_LE(list.content().children().at(0)->children().size(), 17U);
    tap(inList("100"));
    EXPECT_TRUE(tipped("Chat.tip.link5"));

    list.scrollToStart();
    postNotice(ChatChannel::CC_SYSTEM, "newest");
    EXPECT_TRUE(shows(inList("1")));

    // With 52 characters typed, the face no longer fits. It is refused with a tip, and the text is
    // kept in g_lastTalkContent without it, though the chat window is no longer shown.
    type(textInput(), std::string(52, 'x'));
    tap("chat.label.face");
    tap(picture("Face/Face01"));
    EXPECT_TRUE(tipped("chat.label.maxWordLength"));
    EXPECT_FALSE(shows(a<ChatLayer>()));
    EXPECT_EQ(g_lastTalkContent, std::string(52, 'x'));
}

}  // namespace
}  // namespace ink::test
