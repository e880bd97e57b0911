#include "game/screens/chat/ChatMapLayer.h"

#include "game/screens/bars/ExpandMenuLayer.h"
#include "game/screens/chat/ChatLayer.h"
#include "game/screens/chat/ChatLineView.h"

namespace ink {
namespace {

constexpr double ROW_HEIGHT = 28;
constexpr Size CHAT_BUTTON{28, 28};
constexpr double TEXT_INDENT = 8;
constexpr double RISE = 50;

/// Moves a line that is too long to its end and back, for ever.
Action marquee(Point start, double overflow, double travel) {
    constexpr double UNITS_A_SECOND = 25;
    constexpr double SHORTEST_WAY = 3;
    const double seconds = std::max(overflow / UNITS_A_SECOND, SHORTEST_WAY);
    return repeatForever(sequence(moveTo(seconds, start - Point{travel, 0}), moveTo(seconds, start)));
}

}  // namespace

ChatMapLayer::ChatMapLayer(BriefContent content) : showsBackground(content == BriefContent::Shown) {
    background = add<DynamicScale9Sprite>("UI/chat_banner.png", Size{bannerWidth, ROW_HEIGHT})
                     .anchored(Anchor::BottomLeft)
                     .visible(false);
    add<PictureButton>(buttonPair("UI/chat_open"), CHAT_BUTTON, ChatLayer::show).anchored(Anchor::BottomLeft);
    view = add<ClippingLayer>(Size{0, ROW_HEIGHT}).at(CHAT_BUTTON.width, 0).visible(showsBackground);
    reloadMapMsg();

    chatLineArrived.connect(*this, [this](const ChatMessage&) { reloadMapMsg(); });
    ChatLayer::closed.connect(*this, [this] { showsBackground = true; });
    ExpandMenuLayer::moved.connect(*this, [this](bool isOpen, double rowLeftEnd) { move(isOpen, rowLeftEnd); });
}

void ChatMapLayer::move(bool isUp, double rowLeftEnd) {
    setY(isUp && rowLeftEnd < bannerWidth ? RISE : 0);
}

void ChatMapLayer::onEnter() {
    followMenu();
}

void ChatMapLayer::reloadMapMsg() {
    constexpr double END_GAP = 10;
    if (g_chatMsg.empty()) return;

    view->removeAllChildren();
    const Point start{TEXT_INDENT, ROW_HEIGHT / 2};
    auto& line =
        view->add<ChatLineView>(g_chatMsg.back(), ChatLineView::Style::Banner).anchored(Anchor::Left).at(start);
    const double contentWidth = CHAT_BUTTON.width + TEXT_INDENT + line.width();
    const double overflow = contentWidth - MAX_WIDTH;

    bannerWidth = std::min(contentWidth, MAX_WIDTH);
    background->sized(bannerWidth + 5, ROW_HEIGHT).visible(showsBackground);
    view->sized(bannerWidth - CHAT_BUTTON.width + (overflow > 0 ? -4 : 2), ROW_HEIGHT);
    if (overflow > 0) line.run(marquee(start, overflow, overflow + END_GAP));
    followMenu();
}

void ChatMapLayer::followMenu() {
    const auto* scene = findAncestor<Scene>();
    const auto* menu = scene ? scene->findChild<ExpandMenuLayer>() : nullptr;
    if (menu) move(menu->isExpanded(), menu->rowLeftEnd());
}

}  // namespace ink
