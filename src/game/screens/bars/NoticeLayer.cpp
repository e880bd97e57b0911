#include "game/screens/bars/NoticeLayer.h"

#include "game/state/EventStore.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TextColumn.h"

namespace ink {
namespace {

constexpr double ANNOUNCE_AFTER_SECONDS = 2;

const int announces = (noticesArrived.connect(
                           Owner::forever(), [] { runFunctionAfeterDelay(NoticeLayer::show, ANNOUNCE_AFTER_SECONDS); }),
                       0);

constexpr Size POPUP{324, 234};
constexpr Size TAB_AREA{460.5, 290.5};
constexpr double LIST_HEIGHT = 152;

struct ListStyle {
    Color title, text;
    double textIndent{};
};

void addEntries(Node& parent, const Rect& area, const ListStyle& style) {
    constexpr double MARGIN = 10;
    constexpr double GAP = 3;
    auto& list = parent.add<TextColumn>(area.size(), MARGIN / 2).at(area.origin());
    list.skip(MARGIN);
    for (const NoticeEntry& entry : g_noticeInfo) {
        if (!entry.title.empty()) list.addText(entry.title, 10, style.title, MARGIN, GAP);
        if (!entry.content.empty()) list.addText(entry.content, 9, style.text, MARGIN + style.textIndent, GAP);
        if (!entry.title.empty()) list.skip(MARGIN);
    }
    list.finish();
}

Node& addBoard(Node& parent, double width, const ListStyle& style) {
    auto& board = parent.add<DynamicScale9Sprite>("UI/ui_13_580.png", Size{width, POPUP.height});
    board.at(parent.size().center());
    board.add<DynamicScale9Sprite>("UI/ui_13_581.png", Size{width - 32, LIST_HEIGHT + 8})
        .at(width / 2, 50 + LIST_HEIGHT / 2);
    board.add<DynamicSprite>("UI/484.png").at(width / 2, POPUP.height - 17);
    addEntries(board, {23, 50, width - 46, LIST_HEIGHT}, style);
    return board;
}

}  // namespace

const ListedScreen<NoticeLayer> listed;

void NoticeLayer::show() {
    openScreen<NoticeLayer>();
}

std::unique_ptr<Node> NoticeLayer::create() {
    auto page = std::make_unique<Node>(TAB_AREA);
    addBoard(*page, TAB_AREA.width - 20, {.title = {255, 126, 0}, .text = {255, 234, 0}, .textIndent = 25});
    return page;
}

NoticeLayer::NoticeLayer() : ModalScreen(Z_TIP) {
    dimBackground();
    addBoard(*this, POPUP.width, {.title = Color::GREEN, .text = Color::YELLOW, .textIndent = 0})
        .add<TextButton>(buttonPair("UI/ui_7_65"), commonText("common.label.close"), [this] { close(); })
        .at(POPUP.width / 2, 27);
}

}  // namespace ink
