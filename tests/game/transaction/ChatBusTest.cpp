/*
 * Chat lines enter g_chatMsg in two ways, as packets delivered through s2c_dispatch_all and as
 * notices posted by the client itself, and these tests read them back as parts of text, link and
 * colour. Others check the builders of name and item links, the joining of markup and the id
 * conversion. The last ones check that a broadcast wrapped in a chat packet finds the handler
 * registered for its inner type.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/formulas/Colors.h"
#include "game/protocol/ChatBroadcasts.h"
#include "game/protocol/Dispatch.h"
#include "game/state/ChatBus.h"
#include "game/tables/xml_items.h"
#include "platform/base/Strings.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using ChatBus = StateTest;

void receive(ChatMessage line) {
    s2c_dispatch_all.deliver(Packet_S2C_ChatMsg{std::move(line)});
}

TEST_F(ChatBus, KeepsTheNewestLinesButNoRefusedOrFilteredOne) {
    g_filterChannelList = {ChatChannel::Gang};
    // Twenty-six notices go into a store that keeps 25, so number 0 drops out. They are posted to
    // the filtered channel and kept, as the filter holds for received lines only.
    for (int number = 0; number <= 25; ++number) postNotice(ChatChannel::Gang, number);
    receive({.channel_id = ChatChannel::Gang, .message = "filtered"});
    receive({.channel_id = ChatChannel::World, .ret_type = 2, .message = "refused"});
    receive({.channel_id = ChatChannel::World, .ret_type = 99, .message = "refused for a reason not known yet"});

    ASSERT_EQ(g_chatMsg.size(), 25u);
    // The size alone could not show that a later line was added, since the store is full. Number 1
    // still in front proves that none pushed it out.
    EXPECT_THAT(g_chatMsg.front().msg, ElementsAre(ChatMessagePart{"1", "", "0x15eada"}));
    EXPECT_THAT(tips, ElementsAre(commonText("chat.tip.msgRetType2"), commonText("common.label.unknowError")));
}

TEST_F(ChatBus, APlayerCanForgeNoLinkAndNoPicturePath) {
    const std::string typed = "</font><a href='event:18,http://evil'>&x</a><font>";
    // The text would close its font and open a link if it were taken as markup, and the mark would
    // lead out of its folder if used as a path.
    receive({.channel_id = ChatChannel::World, .sender_type = ChatSender::Player, .mark = "../key", .message = typed});
    // All that was typed comes back as one part with no link, in the colour of the World channel.
    EXPECT_THAT(g_chatMsg.back().msg, ElementsAre(ChatMessagePart{typed, "", "0xfcffa9"}));
    EXPECT_FALSE(g_chatMsg.back().mark);
}

TEST_F(ChatBus, AnyNameSurvivesItsLink) {
    EXPECT_EQ(ChatNameLink("阿青", 11).str(),
              R"(<font color='#33ccff'><a href="event:101__nameInfo||{'name':'阿青','quality':1}">阿青</a></font>)");

    // The name holds both kinds of quote, a tag, a backslash, an ampersand and a placeholder. If
    // {1} were filled in after the name was inserted, it would turn into the next argument.
    const std::string name = R"(O'<b>"\&{1})";
    postNotice(ChatChannel::CC_SYSTEM, markupText("EGG_7", ChatNameLink(name, 0), "<u>"));
    const auto& parts = g_chatMsg.back().msg;
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].text, name);
    EXPECT_THAT(parts[1].text, testing::HasSubstr("<u>"));

    // The payload starts at the first brace and uses single quotes, which are swapped here to make
    // it JSON. An apostrophe standing raw in the name would be swapped too and end the string
    // early, so the link has to carry it in another form.
    const std::string payload = replaceAll(parts[0].href.substr(parts[0].href.find('{')), "'", "\"");
    EXPECT_EQ(nlohmann::json::parse(payload).at("name"), name);
}

TEST_F(ChatBus, MarkupJoinsByTheRuleOfTheEditionAsItsReaderSeesIt) {
    const Markup name = ChatNameLink("Phong", 11);
    const Markup item = colored("[Kiếm]", Color::GREEN);
    loadTexts(Edition::Vietnamese, {appPackageFolder()});
    // The Vietnamese rule puts a space between pieces, but none before the comma.
    EXPECT_EQ(joinMarkup({name, Markup("đập trứng được"), item, Markup(", xong")}).str(),
              name.str() + " đập trứng được " + item.str() + ", xong");
    // The escaped piece ends in a semicolon, yet the rule must go by the "<" a reader sees, which
    // takes no space after it.
    EXPECT_EQ(joinMarkup({Markup("Giá <"), Markup("5")}).str(), Markup("Giá <").str() + "5")
        << "an entity is read as the mark it stands for";

    loadTexts(Edition::Chinese, {appPackageFolder()});
    // The same kinds of pieces are joined without spaces in the Chinese edition.
    EXPECT_EQ(joinMarkup({name, Markup("砸开金蛋获得"), item}).str(), name.str() + "砸开金蛋获得" + item.str());
}

TEST_F(ChatBus, AnItemLinkCarriesTheLevelBonusInItsFirstAttribute) {
    const ItemInstance item{
        .model_id = 400001, .lvl = 3, .qnt_type = 2, .attach_attr = {{0, 120}, {1, 12}, {10, 0.05}}};
    // At level 3 the first attribute grows from 120 to 156, while 12 and 0.05 stay as they are.
    EXPECT_EQ(ChatItemLink(item).str(),
              R"(<a href="event:3__itemInfo||{'m_stoneID':-1,'m_PropertyList':{'0':156.000000,'1':12.000000,)"
              R"('10':0.050000},'m_ModelID':400001,'m_Level':3,'m_Quality':2}"><font color="#66ff33">[)" +
                  g_items.at(400001).itemName + "]</font></a>");
}

TEST_F(ChatBus, TeamIdsSurviveTheirLinkForm) {
    for (const ReportID id : {ReportID{0}, ReportID{0x1f00000000a}, ReportID{-1}})
        EXPECT_EQ(convert0XStrToLLStr(convertLLStrTo0XStr(id)), id);
    // Refused are an empty text, one without the leading 0, one with letters that are not hex
    // digits, and one with 17 digits, whose value of 2 to the 64th no longer fits.
    for (const char* text : {"", "1f", "0zz", "010000000000000000"}) EXPECT_EQ(convert0XStrToLLStr(text), std::nullopt);
}

struct Greeting {
    static constexpr MessageType MESSAGE = 1;
    std::int32_t number{};

    void fields(Wire& wire) { wire(number); }
};

// The type of the first parameter ties this handler to Greeting's message number.
void postGreeting(const Greeting& greeting, ChatChannel channel) {
    postNotice(channel, greeting.number);
}

TEST_F(ChatBus, AWrappedBroadcastReachesTheHandlerOfItsInnerType) {
    const BroadcastHandlers handlers{postGreeting};
    // No handler is registered for type 2, so this packet is dropped and the size below stays at
    // one.
    s2c_dispatch_all.deliver(Packet_S2C_ChatMsgData{.innerType = 2});
    // 256 needs a second byte, so the check below would notice a number cut short. The gang colour
    // shows that the wrapper's channel reached the handler.
    s2c_dispatch_all.deliver(wrapBroadcast(ChatChannel::Gang, Greeting{256}));
    ASSERT_EQ(g_chatMsg.size(), 1u);
    EXPECT_THAT(g_chatMsg[0].msg, ElementsAre(ChatMessagePart{"256", "", "0x15eada"}));
}

// A wrapped type without a handler is dropped silently, so a missing entry would show only as news
// that never appears. This looks the numbers up and posts nothing.
TEST(ChatBroadcasts, EveryGangAndBossNewsThatAChatPacketWrapsHasItsHandler) {
    for (const int innerType :
         {3917, 2980, 2930, 2935, 2929, 2912, 2962, 2927, 2957, 2914, 2976, 2979, 2931, 2932, 2913}) {
        EXPECT_TRUE(chatBroadcastHandlers.contains(innerType)) << innerType;
    }
}

}  // namespace

}  // namespace ink::test
