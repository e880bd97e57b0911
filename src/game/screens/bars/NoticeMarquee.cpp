#include "game/screens/bars/NoticeMarquee.h"

#include <algorithm>

#include "game/entry/Connection.h"
#include "game/formulas/Colors.h"
#include "game/formulas/Formatting.h"
#include "game/screens/bars/HeroInfoLayer.h"
#include "game/state/ChatBus.h"
#include "game/state/RoleStore.h"
#include "game/state/ServerState.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/WebPage.h"
#include "platform/engine/Label.h"
#include "platform/shell/MarkupParser.h"

namespace ink {
namespace {

/// Near the top of the screen, between the status bar, whose lower edge it would otherwise cross, and the panels that
/// hang from the top right corner, such as the travel board's list of those on a cell: the board ends where the scene
/// says such a panel begins.
constexpr double BOARD_LEFT = HeroInfoLayer::SIZE.width + 2, BOARD_BOTTOM = SCREEN.height - 70, BOARD_HEIGHT = 15;
constexpr double SCROLL_SECONDS = 10;
constexpr double PIECE_GAP = 20;
constexpr double FONT_SIZE = 12;

bool isLive(const SystemNotice& notice) {
    return CDTime(notice.play_time, notice.play_timeStamp) > 0;
}

bool isLiveAs(const SystemNotice& notice, SystemNoticeType type) {
    return notice.type == type && isLive(notice);
}

/// The first live notice of a type sets the pause between two showings of all of them, `least` seconds at the least.
std::optional<double> intervalOf(SystemNoticeType type, int least) {
    for (const SystemNotice& notice : g_systemNotice) {
        if (isLiveAs(notice, type)) return std::max(notice.play_interval, least);
    }
    return std::nullopt;
}

Color colorOf(const ChatCont& piece) {
    return piece.color.empty() ? Color::WHITE : colorToccc3Type(piece.color).value_or(Color::WHITE);
}

Node& addPiece(Node& line, const ChatCont& piece) {
    if (piece.href.empty()) return line.add<Label>(piece.text, FONT_SIZE, colorOf(piece));
    return line.add<WordButton>(piece.text, FONT_SIZE, colorOf(piece), [link = piece.href] { openWebPage(link); });
}

}  // namespace

NoticeMarquee::NoticeMarquee(double right) : boardWidth(std::max(right - BOARD_LEFT, 0.0)) {
    board = add<ColorLayer>(Color{54, 54, 54, 128}, Size{boardWidth, BOARD_HEIGHT}).at(BOARD_LEFT, BOARD_BOTTOM);
    board->setClipsChildren(true);
    strip = board->add();

    roleValueChanged.connect(*this, [this](RoleValue value) {
        if (value == RoleValue::SystemNotice) updateNoticeLayer();
    });
    // A new connection, such as the one that a lost one is replaced by, leaves the notices of the old one behind: the
    // board goes, and only a list that comes after it starts the showings again.
    connectionBegun.connect(*this, [this] { stop(); });
    updateNoticeLayer();
}

void NoticeMarquee::stop() {
    boardTimer.cancel();
    chatTimer.cancel();
    strip->stopAllActions();
    strip->setX(0);
    board->setVisible(false);
}

void NoticeMarquee::updateNoticeLayer() {
    stop();
    strip->removeAllChildren();
    lines.clear();

    double x = boardWidth;
    for (const SystemNotice& notice : g_systemNotice) addToStrip(notice, x);

    // With no pause the board scrolls again as soon as a pass ends; the chat notices come once a second at most.
    if (const auto pause = intervalOf(SystemNoticeType::Scrolling, 0)) {
        boardTimer = every(*pause + SCROLL_SECONDS, [this] { scroll(); });
        scroll();
    }
    if (const auto pause = intervalOf(SystemNoticeType::ChatLink, 1)) {
        chatTimer = every(*pause, [this] { postChatNotices(); });
        postChatNotices();
    }
}

void NoticeMarquee::addToStrip(const SystemNotice& notice, double& x) {
    Handle<Node>& line = lines.emplace_back();
    if (!isLiveAs(notice, SystemNoticeType::Scrolling)) return;

    // The pieces stand in the order in which they are written, so that a notice of several reads as one sentence.
    line = strip->add();
    for (const ChatCont& piece : parseMarkup(notice.content)) {
        x += addPiece(*line, piece).anchored(Anchor::Left).at(x, BOARD_HEIGHT / 2).width();
        line->setSize({x, BOARD_HEIGHT});
        x += PIECE_GAP;
    }
}

void NoticeMarquee::scroll() {
    double distance = 0;
    for (std::size_t index = 0; index < std::min(lines.size(), g_systemNotice.size()); ++index) {
        const Handle<Node>& line = lines[index];
        if (!line) continue;
        // A notice that has ended leaves the board whole, every piece of it.
        line->setVisible(isLive(g_systemNotice[index]));
        if (line->isVisible()) distance = std::max(distance, line->width());
    }
    if (distance == 0) return boardTimer.cancel();

    board->setVisible(true);
    // A pass that has not quite ended gives way, so that its end does not hide the board under the next one.
    strip->stopAllActions();
    strip->setX(0);
    strip->run(sequence(moveTo(SCROLL_SECONDS, {-distance, 0}), call([this] { board->setVisible(false); })));
}

void NoticeMarquee::postChatNotices() {
    if (std::ranges::none_of(g_systemNotice, isLive)) return chatTimer.cancel();

    for (const SystemNotice& notice : g_systemNotice) {
        if (!isLiveAs(notice, SystemNoticeType::ChatLink)) continue;
        const std::vector<ChatCont> pieces = parseMarkup(notice.content);
        if (pieces.empty()) continue;
        const ChatCont& first = pieces.front();
        Markup link = underlined(eventLink("18," + first.href, first.text));
        // A piece without a colour that the chat can read shows in the colour of the system's lines.
        if (const auto color = colorToccc3Type(first.color); !first.color.empty() && color)
            link = colored(link, *color);
        chatMsgNTF({.channel_id = ChatChannel::CC_SYSTEM,
                    .is_html = true,
                    .sender_type = ChatSender::System,
                    .message = link.str()});
    }
}

}  // namespace ink
