/*
 * Checks the rules for friends, mail, chat, links and nearby players, from the bytes of the
 * packets to the lists and tips they lead to. The plain tests call parsers and small rules
 * directly; those on `StateTest` deliver packets through `s2c_dispatch_all` and read the global
 * lists and the tips noted by the fixture. Results for additions, deletions and applicants are
 * matched to a request queued earlier, so a test queues or begins the request before it delivers
 * the answer. Whether the friends screen is open, held in `relationsShown`, decides if results
 * touch the lists and how friends are ordered.
 */
#include "game/channel/ChannelRecord.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_friends.h"
#include "game/protocol/protocol_s2c_mail.h"
#include "game/state/ChatBus.h"
#include "game/state/ChatTyping.h"
#include "game/state/FriendStore.h"
#include "game/state/LinkTargets.h"
#include "game/state/MailAttachments.h"
#include "game/state/MailStore.h"
#include "game/state/NearbyPlayers.h"
#include "platform/base/Strings.h"
#include "platform/shell/MarkupParser.h"
#include "tests/game/protocol/Bytes.h"
#include "tests/game/state/SentAgain.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using testing::ElementsAre;

// Takes the link from the first part of the parsed markup, so a test goes the whole way from
// writer to reader. A href that does not parse makes `value()` throw, which fails the test.
ChatLink linkIn(const Markup& markup) {
    return ChatLink::parse(parseMarkup(markup.str()).at(0).href).value();
}

// For a href written out by hand. It throws when the href does not parse, so a link got from here
// had a readable event number.
ChatLink link(std::string_view href) {
    return ChatLink::parse(href).value();
}

// Keeps the order of the list, so that `ElementsAre` on the names also checks the sorting.
std::vector<std::string> namesIn(const RelationList& list) {
    std::vector<std::string> names;
    for (const FriendInfo& player : list) names.push_back(player.charac_name);
    return names;
}

// Client and server must agree on these bytes, so a field moved or resized has to fail here.
// Numbers go low byte first, and a text follows its two-byte length.
TEST(SocialLayouts, ArePinned) {
    // The name has a fixed room of 30 bytes here: the two of "ab" and 28 zeros.
    EXPECT_EQ(hexOf(Packet_C2S_Friends_Search_Friend{Relation::Application, "ab"}), hex("04 0200 6162") + zeros(28));
    // Any result but RET_OK is sent alone in this packet, without cause, relation or player.
    EXPECT_EQ(hexOf(Packet_S2C_Friends_Add_Friend{FriendResult::Repeated}), "05");
    EXPECT_EQ(hexOf(Packet_S2C_Friends_Add_Friend{FriendResult::RET_OK,
                                                  RelationCause::OtherPlayer,
                                                  Relation::Blacklist,
                                                  {3, "a", 4, 5, 6, "b", 7, 8, 9, 10}}),
              hex("01 01 02 0300000000000000 0100 61 04000000 05000000 06000000 0100 62 07000000 08 0900 0a000000"));
    // The search's answer has the same rows, but holds them whatever its result.
    EXPECT_EQ(
        hexOf(Packet_S2C_Friends_Search_Friend{
            FriendResult::NotFound, RelationCause::OwnRequest, Relation::Enemy, {3, "a", 4, 5, 6, "b", 7, 8, 9, 10}}),
        hex("06 00 01 0300000000000000 0100 61 04000000 05000000 06000000 0100 62 07000000 08 0900 0a000000"));
    // Unlike the name in the search request, this one is not padded.
    EXPECT_EQ(hexOf(Packet_S2C_Friends_Added{Relation::Enemy, 3, "ab"}), hex("01 0300000000000000 0200 6162"));
    // The ids follow their count, which takes four bytes: 2, then 7 and 8.
    EXPECT_EQ(hexOf(Packet_C2S_Mail_Del{MailType::MAIL_TYPE_SYSTEM, {7, 8}}), hex("01 02000000 07000000 08000000"));
    EXPECT_EQ(hexOf(MailInfo{1, MailType::MAIL_TYPE_SAVE, 3, 4, 5, "a", "b"}),
              hex("01000000 02 03 04 0500000000000000 0100 61 0100 62"));

    // The reward is cut to its limit, yet the content after it still reads whole, so the length
    // sent must fit the shortened text.
    const auto read = decode<Packet_S2C_Mail_Read>(encode(Packet_S2C_Mail_Read{1, {2, std::string(300, 'x'), "text"}}));
    EXPECT_EQ(read.body.reward.size(), MAX_MAIL_REWARD_LEN);
    EXPECT_EQ(read.body.content, "text");
}

TEST(LinkTargets, ReadWhatTheWritersWrite) {
    // The name mixes quotes, angle brackets, an ampersand and a backslash, which have to survive
    // both the markup and the quoting inside the link.
    const auto player = linkIn(ChatNameLink(R"(O'Neil "<&>\)", 25)).name().value();
    EXPECT_EQ(player.name, R"(O'Neil "<&>\)");
    // The 25 given to the writer comes back as its tier, 2.
    EXPECT_EQ(player.quality, 2);

    const auto item = linkIn(ChatItemLink({402031, 3, 12, 2, {{0, 1.5}, {16, 4}, {17, 9}}}, "sword")).item().value();
    EXPECT_EQ(std::tuple(item.modelId, item.quality, item.level, item.stoneId), std::tuple(402031, 3, 12, 2));
    // Three attributes went in and two come out; the first keeps its fraction.
    ASSERT_EQ(item.attrs.size(), 2U);
    EXPECT_EQ(item.attrs[0].val, 1.5);

    // This id does not fit in 32 bits.
    EXPECT_EQ(linkIn(reportLink(7'000'000'001, "fight")).report(), 7'000'000'001);
    // Entries are counted from zero and split at commas: "seller" is in entry 0, 700002 is entry 1
    // and 300225 entry 2.
    EXPECT_EQ(link("event:4_seller,700002,300225").listedNumber(2), 300225);
    // A number is read up to the first character that is no digit, so "3x" gives 3.
    EXPECT_EQ(link("event:11__torrentId||3x,teamId||ab12").number("torrentId||"), 3);
    EXPECT_EQ(link("event:11__torrentId||3x,teamId||ab12").field("teamId||"), "ab12");
    // The address runs to the end of the href, with its own comma kept.
    EXPECT_EQ(link("event:18,https://example.org/a,b").address(), "https://example.org/a,b");
}

TEST(LinkTargets, GiveNothingForNonsense) {
    // Without a readable event number there is no link at all; the last one has digits, but too
    // many for an int.
    for (const char* href : {"", "event", "event:", "event:x", "event:99999999999"})
        EXPECT_FALSE(ChatLink::parse(href));
    // These do have an event number, so they parse, but what follows is broken, incomplete or not
    // of a kind that is handed out, such as a file address.
    for (const char* href : {"event:3", "event:3{", "event:3{'m_ModelID':'a','name':1}", "event:5?sid=1&x=../",
                             "event:6_7", "event:18,file:///etc/passwd", "event:16copyID||,"}) {
        const ChatLink broken = link(href);
        EXPECT_FALSE(broken.item() || broken.name() || broken.report() || broken.address() || broken.listedNumber(1) ||
                     broken.number("copyID||"))
            << href;
    }
}

// The ids are put into the address as they are, so one holding characters such as / or & could
// change its path or its query; such a link gives no request.
TEST_F(StateTest, MailLinksCheckTheirIdsBeforeTheyEnterAnAddress) {
    g_platform.championHost = "host";
    BATTLE_QUERY_PATH = "/report?id=";
    // With no server id the report is still asked for, but without an address.
    EXPECT_EQ(reportOfMailLink("event:1,42").value().reportURL, "");
    const ReportRequest champion = reportOfMailLink("event:1,42,s_1001").value();
    EXPECT_EQ(champion.reportURL, "host/report?id=42&server_id=s_1001");
    EXPECT_TRUE(champion.isChampion);
    // Without a host the link is still known as a champion report; only its address stays empty.
    g_platform.championHost.reset();
    const ReportRequest homeless = reportOfMailLink("event:1,42,s_1001").value();
    EXPECT_TRUE(homeless.isChampion && homeless.reportURL.empty());
    // Refused in turn: no event prefix, another event number, no id, an id with more than digits,
    // and a server id with an ampersand.
    for (const char* href : {"1,42", "event:2,42", "event:1,", "event:1,42/../x", "event:1,42,1&admin=1"}) {
        EXPECT_FALSE(reportOfMailLink(href)) << href;
    }
}

// Several lines below have more than one fault, and the expected tip shows which check comes
// first.
TEST_F(StateTest, ALineIsRefusedForItsFirstFault) {
    g_leadHero.rolename = "me";
    std::string sixty;
    // This character takes three bytes in UTF-8, so 60 of them are 180 bytes: the limit has to
    // count characters.
    for (int count = 0; count < 60; ++count) sixty += "侠";
    // The line is empty too, but the missing gang is told first.
    EXPECT_EQ(chatRefusal(ChatChannel::Gang, "", ""), "chat.tip.notJoinGang");
    EXPECT_EQ(chatRefusal(ChatChannel::Alliance, "", "hi"), "chat.tip.notJoinUnion");
    EXPECT_EQ(chatRefusal(ChatChannel::Private, "", ""), "chat.label.enterUserName");
    // Writing to oneself is told before the empty text.
    EXPECT_EQ(chatRefusal(ChatChannel::Private, "me", ""), "chat.label.talkForbidden");
    // The receiver counts for private lines only, so one's own name does no harm here.
    EXPECT_EQ(chatRefusal(ChatChannel::World, "me", ""), "chat.label.enterContent");
    EXPECT_EQ(chatRefusal(ChatChannel::World, "me", sixty), std::nullopt);
    // The 61st character is the first one too many.
    EXPECT_EQ(chatRefusal(ChatChannel::World, "", sixty + "!"), "chat.label.maxWordLength");
}

TEST(ChatTabs, LeaveTheWorldChannelOnlyWhenTheyLeaveTheTabOfAllChannels) {
    using enum ChatChannel;
    // World is kept when the tab before was CC_ALL_SERVER; otherwise the channel becomes that of
    // the new tab. So from Gang to Alliance World gives way to Alliance, while from CC_ALL_SERVER
    // to Gang it stays.
    const struct {
        ChatChannel tabBefore, tab, channel, expected;
    } cases[]{
        // Opening the window selects the remembered tab again.
        {CC_ALL_SERVER, CC_ALL_SERVER, World, World},
        {CC_ALL_SERVER, CC_ALL_SERVER, Alliance, CC_ALL_SERVER},
        {Gang, Gang, World, Gang},
        {CC_ALL_SERVER, Gang, World, World},
        {Gang, Alliance, World, Alliance},
        {CC_ALL_SERVER, Private, Gang, Private},
        {Private, CC_ALL_SERVER, Private, CC_ALL_SERVER},
    };
    for (const auto& [tabBefore, tab, channel, expected] : cases) {
        EXPECT_EQ(channelAfterTab(tabBefore, tab, channel), expected)
            << static_cast<int>(tabBefore) << " " << static_cast<int>(tab) << " " << static_cast<int>(channel);
    }
}

TEST(ChatFaces, AreCutOutByBytesWithoutSplittingACharacter) {
    // A code that is no number, "xx", is cut out as well but stays text. With one digit before 侠
    // the face ends at the digit and the character stays whole; with one digit at the very end
    // there is no face.
    EXPECT_THAT(splitAtFaces("a/smile:01/smile:xx/smile:1侠/smile:2"),
                ElementsAre(TextOrFace{"a"}, TextOrFace{"/smile:01", true}, TextOrFace{"/smile:xx"},
                            TextOrFace{"/smile:1", true}, TextOrFace{"侠/smile:2"}));
    EXPECT_TRUE(hasRoomForFace("/smile:01/smile:02"));
    // The start of a third code fills the room, even with no number after it yet.
    EXPECT_FALSE(hasRoomForFace("/smile:01/smile:02/smile:"));
}

TEST_F(StateTest, ANewRelationEndsThoseItRulesOut) {
    AllFriends = {{1, "a"}, {2, "b"}, {3, "c"}};
    addRelation(Relation::Enemy, {1, "a"});
    // Status 1 means online, which puts "b" in front of "a" although it was added later.
    addRelation(Relation::Enemy, {.charac_id = 2, .charac_name = "b", .status = 1});
    addRelation(Relation::Application, {4, "d"});
    EXPECT_THAT(namesIn(AllEnemies), ElementsAre("b", "a"));
    // Both new enemies have left the friends; the application of "d" shows up in neither list.
    EXPECT_THAT(namesIn(AllFriends), ElementsAre("c"));

    addRelation(Relation::Friend, {1, "a"});
    EXPECT_THAT(namesIn(AllEnemies), ElementsAre("b"));
    // Back among the friends, "a" goes behind "c", since neither is online.
    EXPECT_THAT(namesIn(AllFriends), ElementsAre("c", "a"));

    // Already on the list, fetched since the request went: it stays there once.
    addRelation(Relation::Enemy, {.charac_id = 2, .charac_name = "b", .status = 1});
    EXPECT_THAT(namesIn(AllEnemies), ElementsAre("b"));
}

TEST_F(StateTest, AnAddResultTellsItsCodeUnlessAnotherPlayerCausedIt) {
    const struct {
        FriendResult result;
        Relation relation;
        const char* tip;
    } cases[]{{FriendResult::Failed, Relation::Friend, "friend.label.addFailed"},
              {FriendResult::RET_OK, Relation::Application, "friend.label.addSuccess"},
              {FriendResult::RET_OK, Relation::Enemy, "friend.label.addEnemySuc"},
              {FriendResult::RET_OK, Relation::Blacklist, "friend.label.addBlackSuc"},
              {FriendResult::ListFull, Relation::Friend, "friend.label.full"},
              {FriendResult::NoSuchUser, Relation::Friend, "friend.label.userNotExist"},
              {FriendResult::Oneself, Relation::Friend, "friend.label.cannotAddSelf"},
              {FriendResult::Repeated, Relation::Friend, "friend.label.addRepeat"},
              {FriendResult::NotFound, Relation::Friend, "friend.label.notFound"},
              {FriendResult::InBlacklist, Relation::Friend, "friend.label.InBlack"}};
    for (const auto& [result, relation, tip] : cases) {
        // A result of the player's own request needs one waiting, so each round queues its own.
        relationRequests.queue(Asker{});
        s2c_dispatch_all.deliver(Packet_S2C_Friends_Add_Friend{result, RelationCause::OwnRequest, relation, {9, "x"}});
        EXPECT_TRUE(tipped(tip)) << tip;
    }
    // Codes without words of their own show nothing, and another player's blacklisting is not told.
    for (const int code : {7, 8, 10}) {
        relationRequests.queue(Asker{});
        s2c_dispatch_all.deliver(Packet_S2C_Friends_Add_Friend{FriendResult(code)});
    }
    s2c_dispatch_all.deliver(
        Packet_S2C_Friends_Add_Friend{FriendResult::RET_OK, RelationCause::OtherPlayer, Relation::Blacklist, {9, "x"}});
    // `tips` holds only what `tipped` has not counted, so this also shows that the cases above
    // raised no tip beyond their own.
    EXPECT_THAT(tips, testing::IsEmpty());
}

TEST_F(StateTest, ResultsChangeTheListsOnlyWhileTheFriendsScreenShowsThem) {
    // Queues an asker for both packets, as each result answers one request.
    const auto deliverBoth = [] {
        relationRequests.queue(Asker{});
        relationDeletions.queue(Asker{});
        s2c_dispatch_all.deliver(Packet_S2C_Friends_Add_Friend{
            FriendResult::RET_OK, RelationCause::OwnRequest, Relation::Enemy, {.charac_id = 2, .charac_name = "b"}});
        s2c_dispatch_all.deliver(Packet_S2C_Friends_Del_Friend{FriendResult::RET_OK, Relation::Friend, 1});
    };
    AllFriends = {{1, "a"}, {2, "b"}};
    deliverBoth();
    // The tips come even with the screen closed; only the lists stay as they were.
    EXPECT_TRUE(tipped("friend.label.addEnemySuc"));
    EXPECT_TRUE(tipped("friend.label.deleteSuccess"));
    EXPECT_THAT(namesIn(AllFriends), ElementsAre("a", "b"));
    EXPECT_TRUE(AllEnemies.empty());

    relationsShown = true;
    deliverBoth();
    // "b" left by becoming an enemy and "a" by the deletion.
    EXPECT_TRUE(AllFriends.empty());
    EXPECT_THAT(namesIn(AllEnemies), ElementsAre("b"));

    // Closing the screen lets the lists go, and later results leave them so.
    dropRelations();
    deliverBoth();
    // "b" would be back among the enemies if the rules still took the lists as shown.
    EXPECT_TRUE(AllEnemies.empty());
}

// An answer that the player gives again after the busy indicator gave up on the first: each result takes its own
// applicant off the list, whichever kind it answers, and a result that answers nothing takes nobody.
TEST_F(StateTest, EachAnswerToAnApplicantIsBookedByItsOwnRequest) {
    // Agreeing and refusing share one queue, so the answers are booked in the order of the
    // requests: the agreement takes off 1, the refusal 2. The spare refusal finds nothing waiting,
    // and "c" is there to show it.
    const SentAgain sent{"agree, then refuse", [](bool later) { return answeredApplicants.begin({later ? 2 : 1}); },
                         [](bool later) {
                             if (later)
                                 return s2c_dispatch_all.deliver(Packet_S2C_Friends_Disagree{FriendResult::RET_OK});
                             s2c_dispatch_all.deliver(Packet_S2C_Friends_Agree{FriendResult::RET_OK});
                         },
                         [] { EXPECT_THAT(namesIn(AllApplyeds), ElementsAre("c")); }};
    AllApplyeds = {{1, "a"}, {2, "b"}, {3, "c"}};
    sendAgainAfterTheTimeOut(sent);
}

// An answer to all applicants takes off those who were listed when it went: one who applied since still waits, also
// when the answer comes late, and a result that answers nothing takes nobody.
TEST_F(StateTest, AnAnswerToAllApplicantsLeavesThoseWhoAppliedSince) {
    const SentAgain sent{"agree to all, then refuse all",
                         [](bool later) {
                             // The request keeps the ids listed when it went, first 1 and 2, then
                             // 3; the result names nobody. "d" is in neither request and so stays.
                             return applicantsAnsweredAtOnce.begin(later ? std::vector<std::int64_t>{3}
                                                                         : std::vector<std::int64_t>{1, 2});
                         },
                         [](bool later) {
                             if (later) return s2c_dispatch_all.deliver(Packet_S2C_Friends_DisagreeAll{});
                             s2c_dispatch_all.deliver(Packet_S2C_Friends_AgreeAll{});
                         },
                         [] { EXPECT_THAT(namesIn(AllApplyeds), ElementsAre("d")); }};
    AllApplyeds = {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}};
    sendAgainAfterTheTimeOut(sent);
}

TEST_F(StateTest, FriendsKeepTheServersOrderOutsideTheFriendsScreenAndOtherListsPutThoseOnlineFirst) {
    const std::vector<FriendInfo> sent{{1, "away"}, {.charac_id = 2, .charac_name = "here", .status = 1}};
    // Not the last page: the next one, at offset 1, is appended to it.
    s2c_dispatch_all.deliver(Packet_S2C_Friends_Info_Friends{{.is_end = 0}, sent});
    s2c_dispatch_all.deliver(Packet_S2C_Friends_Info_Friends{{.offset = 1}, {{3, "late"}}});
    s2c_dispatch_all.deliver(Packet_S2C_Friends_Info_Enemies{{}, sent});
    EXPECT_THAT(namesIn(AllFriends), ElementsAre("away", "here", "late"));
    // The same two rows as the friends got, but "here" is online and moves to the front.
    EXPECT_THAT(namesIn(AllEnemies), ElementsAre("here", "away"));

    // With the friends screen open, the friends held are put online first too, so that the friend it adds next goes
    // in front of or after them by being online.
    relationsShown = true;
    // Sent from the start again, the page replaces all three, so "late" is gone.
    s2c_dispatch_all.deliver(Packet_S2C_Friends_Info_Friends{{}, sent});
    EXPECT_THAT(namesIn(AllFriends), ElementsAre("here", "away"));
}

// A tier ends at a round ten: 10 is still white and 11 has the next colour. From 41 on the colour
// stays the same, as 90 shows.
TEST_F(StateTest, AnAnsweredApplicationIsToldInTheSystemChannelWithTheNameInItsTiersColour) {
    const struct {
        std::int16_t innerForceLevel;
        const char* color;
    } cases[]{{0, "#ffffff"},  {10, "#ffffff"}, {11, "#33ccff"}, {21, "#66ff33"},
              {31, "#8000ff"}, {41, "#ff8000"}, {90, "#ff8000"}};
    for (const auto& [level, color] : cases) {
        const FriendInfo player{.charac_id = 7, .charac_name = "甲", .if_lvl = level, .innerForceRound = 2};
        s2c_dispatch_all.deliver(Packet_S2C_Friends_AgreeNtf{player});
        const ChatMessage& line = g_chatMsg.back();
        EXPECT_EQ(line.channel_id, ChatChannel::CC_SYSTEM);
        EXPECT_FALSE(line.hasSender());
        // The line has no sender, yet it carries the level and round of the player it tells of.
        EXPECT_EQ(line.if_lvl, level);
        EXPECT_EQ(line.innerForceRound, 2);
        const auto name = std::ranges::find(line.msg, "甲", &ChatMessagePart::text);
        // Stops here when the name is no part of its own, since the next line reads through the
        // iterator.
        ASSERT_NE(name, line.msg.end()) << level;
        EXPECT_EQ(name->color, color) << level;
    }
    s2c_dispatch_all.deliver(Packet_S2C_Friends_RefuseNtf{{.charac_name = "乙"}});
    // The notice is split into parts, so they are joined before the wording is compared.
    std::string shown;
    for (const ChatMessagePart& part : g_chatMsg.back().msg) shown += part.text;
    EXPECT_EQ(shown, replaceAll(commonText("friend.label.chatDisagree"), "{1}", "乙"));
}

TEST_F(StateTest, FriendsToInviteComeOnlineFirstAndThenByLevel) {
    AllFriends = {{.charac_name = "away", .lvl = 50},
                  {.charac_name = "least", .lvl = 30, .status = 1},
                  {.charac_name = "too low", .lvl = 29, .status = 1},
                  {.charac_name = "best", .lvl = 40, .status = 1}};
    // Level 30 is just enough and 29 is not. "away" has the highest level but is offline, so it
    // comes last.
    EXPECT_THAT(namesIn(friendsToInvite(30)), ElementsAre("best", "least", "away"));
}

// A deletion sent again after the busy indicator gave up on the first: the server refuses the first and grants the
// later one, whose mails alone are reported deleted; an answer to no deletion reports none.
TEST_F(StateTest, EachMailDeletionIsBookedByItsOwnRequest) {
    std::vector<std::vector<std::int32_t>> deleted;
    mailDeleted.connect(listener, [&deleted](const MailDeletion& deletion) { deleted.push_back(deletion.mailIds); });
    const SentAgain sent{
        "delete one, then another", [](bool later) { return mailDeletions.begin({{later ? 2 : 1}}); },
        [](bool later) {
            // The refusal has to use up the request for mail 1 without a report; otherwise the
            // success after it would report 1 instead of 2.
            s2c_dispatch_all.deliver(Packet_S2C_Mail_Del{later ? MailResult::Ok : MailResult::RET_MAIL_NO_FIND});
        },
        [&deleted] { EXPECT_THAT(deleted, ElementsAre(ElementsAre(2))); }};
    sendAgainAfterTheTimeOut(sent);
}

TEST(MailAttachments, ShowCurrenciesFirstAndSevenAtMost) {
    const auto shown =
        parseMailReward(R"({"items":[[1,2,3],"x",[4],[5,0,1],[6,0,1]],"promotionScore":1,"championScore":2,
                                           "xiuwei":3,"money":4,"gold":5,"prestige":6})");
    // Five places go to currencies and two to items. "x" and [4] are no usable items and are
    // passed over, so [5,0,1] takes the last place and [6,0,1] is dropped.
    ASSERT_EQ(shown.size(), 7U);
    // Gold leads, although it is named late in the text.
    EXPECT_EQ(shown[0], (MailAttachment{400236, 0, 5, "common.label.gold"}));
    EXPECT_EQ(shown[5], (MailAttachment{1, 2, 3}));
    EXPECT_EQ(shown[6].modelId, 5);
    // Empty text, a list instead of an object, text cut short and values of the wrong type all
    // give no attachments rather than an error.
    for (const char* reward : {"", "[1]", R"({"gold":)", R"({"gold":"a","items":7})"}) {
        EXPECT_TRUE(parseMailReward(reward).empty()) << reward;
    }
}

// The server sends up to 16 players at a time while the screen shows ten, so `turnForward` gives
// the server page to ask for, or nothing when enough players are held.
TEST(NearbyPlayers, AnEmptyServerPageHidesNobody) {
    NearbyPlayers players;
    players.updateUsersList(1, std::vector<NearbyPlayer>(16));
    // The second screen page needs 20 players and only 16 are held.
    EXPECT_EQ(players.turnForward(), 2);
    players.updateUsersList(2, std::vector<NearbyPlayer>(16));
    // 32 are held now, enough for the 30 of the third page.
    EXPECT_EQ(players.turnForward(), std::nullopt);
    for (int swipe = 0; swipe < 2; ++swipe) {
        // The fourth page would need 40, so server page 3 is asked for. It comes empty, and the
        // second swipe asks for it again without moving on.
        EXPECT_EQ(players.turnForward(), 3);
        players.updateUsersList(3, {});
        EXPECT_EQ(players.page(), 4);
        // The last two of the 32 players stay on show.
        EXPECT_EQ(players.shown().size(), 2U);
    }
}

// A tab matched to the wrong relation would make a deletion name another list than the one on
// show.
TEST(FriendTabsTest, EachTabDeletesFromItsOwnList) {
    EXPECT_EQ(relationOfTab(RELATION_FRIEND), Relation::Friend);
    EXPECT_EQ(relationOfTab(RELATION_ENEMY), Relation::Enemy);
    EXPECT_EQ(relationOfTab(RELATION_BLACKLIST), Relation::Blacklist);
}

}  // namespace
}  // namespace ink::test
