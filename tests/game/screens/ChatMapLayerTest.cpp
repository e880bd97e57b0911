#include "game/screens/chat/ChatLayer.h"
#include "game/screens/chat/ChatLineView.h"
#include "game/screens/chat/ChatMapLayer.h"
#include "game/state/ChatBus.h"
#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/Scene.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

class ChatBanner : public Journey {
protected:
    ChatMapLayer& start() {
        launchBare();
        auto& banner = runningScene().add<ChatMapLayer>();
        postNotice(ChatChannel::CC_SYSTEM, std::string(200, 'x'));
        settle();
        return banner;
    }

    static Rect backing() { return a<DynamicScale9Sprite>().in(a<ChatMapLayer>()).find()->screenBounds(); }
};

TEST_F(ChatBanner, StaysBesideAShortMenuRowAndRisesOverALongOne) {
    ChatMapLayer& banner = start();
    const double fullWidth = backing().width;

    // The row begins far enough to the right for a shortened line beside it.
    banner.move(true, 330);
    EXPECT_EQ(banner.position().y, 0);
    EXPECT_LE(backing().right(), 330);
    EXPECT_GT(backing().width, 150);

    // Too little room is left: the whole line rises over the row.
    banner.move(true, 100);
    EXPECT_GT(banner.position().y, 0);
    EXPECT_EQ(backing().width, fullWidth);

    banner.move(false, 100);
    EXPECT_EQ(banner.position().y, 0);
    EXPECT_EQ(backing().width, fullWidth);
}

// Before any line the strip is the chat button alone. One made without its line, as the hall of fame makes it, gets
// its backing at the first line after the chat window has been open, but never the line itself.
TEST_F(ChatBanner, ShowsItsBackingOnlyOnceALineHasComeAndItsLineOnlyWhenMadeToShowIt) {
    launchBare();
    const auto backingShows = [](const ChatMapLayer& banner) {
        return banner.findChild<DynamicScale9Sprite>()->isShown();
    };
    const auto lineShows = [](const ChatMapLayer& banner) {
        const auto* line = banner.findChild<ClippingLayer>()->findChild<ChatLineView>();
        return line && line->isShown();
    };
    auto& shown = runningScene().add<ChatMapLayer>();
    auto& hidden = runningScene().add<ChatMapLayer>(ChatMapLayer::BriefContent::Hidden);
    settle();
    EXPECT_FALSE(backingShows(shown));
    EXPECT_FALSE(backingShows(hidden));

    postNotice(ChatChannel::CC_SYSTEM, "first");
    settle();
    EXPECT_TRUE(backingShows(shown));
    EXPECT_TRUE(lineShows(shown));
    EXPECT_FALSE(backingShows(hidden));
    EXPECT_FALSE(lineShows(hidden));

    ChatLayer::show();
    settle();
    tapClose(a<ChatLayer>());
    settle();
    EXPECT_FALSE(backingShows(hidden)) << "it changes at the next line";
    postNotice(ChatChannel::CC_SYSTEM, "second");
    settle();
    EXPECT_TRUE(backingShows(hidden));
    EXPECT_FALSE(lineShows(hidden));
}

// A long line scrolls to and fro; a short one that follows it glides back to the start within a second.
TEST_F(ChatBanner, BringsAShortLineBackToItsStartWithinASecond) {
    start();
    const auto lineAt = [] { return a<ChatLineView>().in(a<ChatMapLayer>()).find()->position().x; };
    // The line's indent within the strip.
    constexpr double home = 8;
    advance(2);
    ASSERT_LT(lineAt(), home - 20);

    postNotice(ChatChannel::CC_SYSTEM, "short");
    EXPECT_LT(lineAt(), home - 20);
    advance(0.5);
    EXPECT_LT(lineAt(), home);
    advance(0.6);
    EXPECT_EQ(lineAt(), home);
    advance(5);
    EXPECT_EQ(lineAt(), home);
}

// A line too long for the strip goes to its end, 10 units inside the strip's right edge, and back. Each way takes a
// twenty-fifth of a second for every unit by which the line and 26 pass the strip's width, and at least 3 seconds.
TEST_F(ChatBanner, ScrollsALongLineAtItsPace) {
    start();
    const auto line = [] { return a<ChatLineView>().in(a<ChatMapLayer>()).find(); };
    constexpr double home = 8;
    // A line just too long for the strip, and the long one of the start; an x stands about 6 units wide.
    for (const int letters : {60, 200}) {
        SCOPED_TRACE(letters);
        postNotice(ChatChannel::CC_SYSTEM, std::string(letters, 'x'));
        const double width = line()->width();
        ASSERT_GT(width + 36, ChatMapLayer::MAX_WIDTH);
        const double seconds = std::max((width + 26 - ChatMapLayer::MAX_WIDTH) / 25, 3.0);
        const double farEnd = home - (width + 36 - ChatMapLayer::MAX_WIDTH + 10);

        const auto x = [&] { return line()->position().x; };
        advance(seconds - 0.2);
        const double going = x();
        advance(0.1);
        EXPECT_LT(x(), going);
        // It has turned at its far end, within the tenth of a second past the turn.
        advance(0.2);
        const double turned = x();
        EXPECT_NEAR(turned, farEnd, 5);
        advance(0.1);
        EXPECT_GT(x(), turned);
        advance(seconds - 0.3);
        EXPECT_NEAR(x(), home, 5);
    }
}

/// What the line's labels show, in the order that they were laid out.
std::string shownWords(const Node& node) {
    std::string words = node.shownText();
    for (const Node* child : node.children()) words += shownWords(*child);
    return words;
}

class ChatLines : public Journey {};

// Each piece of a chat line is a label of its own, and the pieces join as the words of one text do.
TEST_BOTH_EDITIONS(ChatLines, JoinTheirPiecesByTheRuleOfTheEdition) {
    launchBare();
    ChatMessage line{.channel_id = ChatChannel::CC_SYSTEM, .sender_type = ChatSender::Nobody};
    const bool vietnamese = edition == Edition::Vietnamese;
    line.msg = {{.text = vietnamese ? "[Thắng]" : "[胜]", .color = "#00ff00"},
                {.text = vietnamese ? "Bạn khiêu chiến" : "你挑战"},
                {.text = vietnamese ? "Phong" : "风", .color = "#ff0000"},
                {.text = vietnamese ? ", thua 3" : "，输3"},
                {.text = "4"}};
    for (const auto style : {ChatLineView::Style::Window, ChatLineView::Style::Banner}) {
        const auto& view = runningScene().add<ChatLineView>(line, style);
        EXPECT_THAT(shownWords(view),
                    testing::EndsWith(vietnamese ? "[Thắng] Bạn khiêu chiến Phong, thua 34" : "[胜]你挑战风，输34"));
    }
}

// A body too long for the row after the sender's name goes on at the pen itself, and wraps over whole rows below.
TEST_BOTH_EDITIONS(ChatLines, GoOnRightAfterTheNameWhenTheyWrap) {
    launchBare();
    const bool vietnamese = edition == Edition::Vietnamese;
    const std::string words = vietnamese ? "Ai cùng đi đánh thủ lĩnh bang hội tối nay " : "今晚谁一起去打帮派首领";
    std::string body;
    for (int times = 0; times < 6; ++times) body += words;
    const ChatMessage line{.channel_id = ChatChannel::World,
                           .sender_type = ChatSender::Player,
                           .sender_name = vietnamese ? "Phong" : "风",
                           .msg = {{.text = body}, {.text = "*3", .color = "#ffff00"}}};
    const auto& view = runningScene().add<ChatLineView>(line, ChatLineView::Style::Window);

    // The first label, in the order that they were laid out, whose text begins so.
    const std::function<const Node*(const Node&, std::string_view)> showing = [&](const Node& node,
                                                                                  std::string_view start) {
        if (dynamic_cast<const Label*>(&node) && node.shownText().starts_with(start)) return &node;
        for (const Node* child : node.children()) {
            if (const Node* found = showing(*child, start)) return found;
        }
        return static_cast<const Node*>(nullptr);
    };
    const Node* caption = showing(view, ":");
    const Node* firstRow = showing(view, words.substr(0, 6));
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(firstRow, nullptr);
    EXPECT_NEAR(firstRow->screenBounds().x, caption->screenBounds().right(), 0.01);
    EXPECT_NEAR(firstRow->screenBounds().center().y, caption->screenBounds().center().y, 0.01);
    EXPECT_LE(firstRow->screenBounds().right(), view.screenBounds().right() + 0.01);
    EXPECT_THAT(shownWords(view), testing::HasSubstr(vietnamese ? "Phong: Ai cùng" : "风:今晚"));
    // The piece after the block goes on at the end of its last row, as pieces on one row join, with no gap between.
    const Node* after = showing(view, "*3");
    ASSERT_NE(after, nullptr);
    // The pieces are laid out in order: the block is the one before.
    const Label* lastRow = nullptr;
    for (const Node* piece : after->parent()->children()) {
        if (piece == after) break;
        lastRow = dynamic_cast<const Label*>(piece);
    }
    ASSERT_TRUE(lastRow && lastRow != firstRow) << "the body wraps over whole rows below its first";
    EXPECT_NEAR(after->screenBounds().x, lastRow->screenBounds().x + lastRow->layout().lines.back().width, 0.01);
    EXPECT_GT(after->screenBounds().x, lastRow->screenBounds().x) << "on the block's last row, not a row of its own";
}

}  // namespace
}  // namespace ink::test
