#include "game/screens/chat/ChatMapLayer.h"

#include "game/screens/chat/ChatLayer.h"
#include "game/screens/chat/ChatLineView.h"
#include "game/state/ScreenTags.h"
#include "game/toolkit/FunctionMenuPlace.h"

namespace ink {
namespace {

constexpr double ROW_HEIGHT = 28;
constexpr Size CHAT_BUTTON{28, 28};
constexpr double RISE = 50;
/// The narrowest banner that still stays beside the menu's row, and its gap to the row.
constexpr double NARROWEST_BESIDE_ROW = 150;
constexpr double ROW_GAP = 4;
/// How far the backing reaches past the line's room.
constexpr double BACKING_OVERHANG = 5;
constexpr double TEXT_INDENT = 8;
constexpr double END_GAP = 10;
/// What the strip's content adds to its line when the scrolling is timed: the chat button's picture and the line's
/// end. The line is given 10 units more, so as not to lose its end, but it keeps the pace of that content.
constexpr double TIMED_CONTENT_EXTRA = 26;
constexpr Point LINE_START{TEXT_INDENT, ROW_HEIGHT / 2};

/// Moves a line that is too long to its end and back, for ever.
Action marquee(Point start, double overflow, double travel) {
    constexpr double UNITS_A_SECOND = 25;
    constexpr double SHORTEST_WAY = 3;
    const double seconds = std::max(overflow / UNITS_A_SECOND, SHORTEST_WAY);
    return repeatForever(sequence(moveTo(seconds, start - Point{travel, 0}), moveTo(seconds, start)));
}

}  // namespace

ChatMapLayer::ChatMapLayer(BriefContent content) : showsBackground(content == BriefContent::Shown) {
    setTag(CHAT_MSG_MAP_LAYER_TAG);
    background = add<DynamicScale9Sprite>("UI/chat_banner.png", Size{bannerWidth, ROW_HEIGHT})
                     .anchored(Anchor::BottomLeft)
                     .visible(false);
    add<PictureButton>(buttonPair("UI/chat_open"), CHAT_BUTTON, ChatLayer::show).anchored(Anchor::BottomLeft);
    view = add<ClippingLayer>(Size{0, ROW_HEIGHT}).at(CHAT_BUTTON.width, 0).visible(showsBackground);
    reloadMapMsg();

    chatLineArrived.connect(*this, [this](const ChatMessage&) { reloadMapMsg(); });
    ChatLayer::closed.connect(*this, [this] { showsBackground = true; });
    FunctionMenuPlace::moved.connect(*this, [this](bool isOpen, double rowLeftEnd) { move(isOpen, rowLeftEnd); });
}

void ChatMapLayer::move(bool isUp, double rowLeftEnd) {
    // Beside a row that leaves room for a readable line the strip narrows instead of rising: risen, it would lie
    // over the guide's bubble and the buttons above the row. Over a longer row it rises as usual.
    isUp = isUp && followsMenu;
    const double room = rowLeftEnd - ROW_GAP - BACKING_OVERHANG;
    const bool beside = isUp && room >= NARROWEST_BESIDE_ROW;
    menuIsUp = isUp;
    menuRowLeftEnd = rowLeftEnd;
    double limit = beside ? std::min(MAX_WIDTH, room) : MAX_WIDTH;
    if (clearOf) limit = std::min(limit, *clearOf - ROW_GAP - BACKING_OVERHANG);
    if (limit != widthLimit) {
        widthLimit = limit;
        layOut();
    }
    setY(isUp && !beside && rowLeftEnd < bannerWidth ? RISE : 0);
}

void ChatMapLayer::keepClearOf(std::optional<double> left) {
    clearOf = left;
    move(menuIsUp, menuRowLeftEnd);
}

void ChatMapLayer::ignoreMenu() {
    followsMenu = false;
    move(false, menuRowLeftEnd);
}

void ChatMapLayer::keepClearIn(const Node& node, std::optional<double> left) {
    const auto* scene = node.findAncestor<Scene>();
    if (auto* chat = scene ? scene->findChild<ChatMapLayer>() : nullptr) chat->keepClearOf(left);
}

void ChatMapLayer::onEnter() {
    followMenu();
}

void ChatMapLayer::reloadMapMsg() {
    if (g_chatMsg.empty()) return;

    // A short line slides back from where the last one had scrolled to.
    const Point from = line ? line->position() : LINE_START;
    view->removeAllChildren();
    line = view->add<ChatLineView>(g_chatMsg.back(), ChatLineView::Style::Banner).anchored(Anchor::Left).at(from);
    layOut();
    followMenu();
}

void ChatMapLayer::layOut() {
    if (!line) return;
    // The line, indented in a view that starts after the chat button, ends within the banner: a banner only 26 wider
    // than the line would cut its last ten units off even where it fits. A line that fits has 2 units to spare at its
    // end; a longer one scrolls in a view 4 units short of the banner, as its end comes 10 inside the right edge.
    const double contentWidth = CHAT_BUTTON.width + TEXT_INDENT + line->width();
    const double overflow = contentWidth - widthLimit;

    bannerWidth = std::min(contentWidth, widthLimit);
    background->sized(bannerWidth + BACKING_OVERHANG, ROW_HEIGHT).visible(showsBackground);
    view->sized(bannerWidth - CHAT_BUTTON.width + (overflow > 0 ? -4 : 2), ROW_HEIGHT);
    constexpr double BACK_TO_START_SECONDS = 1;
    line->stopAllActions();
    if (overflow <= 0) return line->run(moveTo(BACK_TO_START_SECONDS, LINE_START));
    line->at(LINE_START);
    line->run(marquee(LINE_START, line->width() + TIMED_CONTENT_EXTRA - widthLimit, overflow + END_GAP));
}

void ChatMapLayer::followMenu() {
    const auto* scene = findAncestor<Scene>();
    const auto* menu = scene ? scene->findChild<FunctionMenuPlace>() : nullptr;
    if (menu) move(menu->isExpanded(), menu->rowLeftEnd());
}

}  // namespace ink
