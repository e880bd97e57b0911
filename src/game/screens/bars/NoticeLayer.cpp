#include "game/screens/bars/NoticeLayer.h"

#include "game/state/EventStore.h"
#include "game/state/ScreenTags.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TextColumn.h"

namespace ink {
namespace {

constexpr double ANNOUNCE_AFTER_SECONDS = 2;

// The board waits with the role's delays, which a logout ends: it never opens over the start screen that follows.
const int announces = (noticesArrived.connect(
                           Owner::forever(), [] { runFunctionAfeterDelay(NoticeLayer::show, ANNOUNCE_AFTER_SECONDS); }),
                       0);

constexpr Size POPUP{324, 234};
constexpr Size INNER_PANEL{300, 176.5};
constexpr Size TAB_AREA{460.5, 290.5};
constexpr double LIST_HEIGHT = 152;
constexpr Point LIST_ORIGIN{23, 50};

struct ListStyle {
    double width{};
    Color title, text;
    double titleX{}, textX{};
};

/// From 10 below the top: a title with 13 under it, then its text with 3 under it. Both wrap at 260. An empty title
/// or text counts as none, which takes no room: it would only leave a gap.
void addEntries(Node& parent, Point origin, const ListStyle& style) {
    constexpr double WRAP = 260;
    auto& list = parent.add<TextColumn>(Size{style.width, LIST_HEIGHT}).at(origin);
    list.wrapAt(WRAP);
    list.skip(10);
    for (const NoticeEntry& entry : g_noticeInfo) {
        if (!entry.title.empty()) list.addText(entry.title, 10, style.title, style.titleX, 3 + 10);
        if (!entry.content.empty()) list.addText(entry.content, 9, style.text, style.textX, 3);
    }
    list.finish();
}

}  // namespace

const ListedScreen<NoticeLayer> listed;

void NoticeLayer::show() {
    openScreen<NoticeLayer>();
}

std::unique_ptr<Node> NoticeLayer::create() {
    auto page = std::make_unique<Node>(TAB_AREA);
    // Before the server has sent any announcements, the tab holds no board at all.
    if (!g_noticesReceived) return page;
    // The board and its inner panel stretch across the tab; the panel grows upright a little less.
    const double across = TAB_AREA.width - 40;
    const double upright = across / INNER_PANEL.width - 0.2;
    auto& board =
        page->add<DynamicScale9Sprite>("UI/ui_13_580.png", Size{TAB_AREA.width - 20, POPUP.height}).at(235.25, 145.25);
    // What lies on the board is placed in the tab's terms, and stands on the board so as to show with it.
    const Point boardCorner = board.bounds().origin();
    const auto onBoard = [&](Point inTab) { return inTab - boardCorner; };
    board.add<DynamicScale9Sprite>("UI/ui_13_581.png", Size{across, INNER_PANEL.height * upright})
        .at(onBoard({246.25, 154.44}));
    board.add<DynamicSprite>("UI/484.png").at(onBoard({242, 224}));
    addEntries(board, onBoard(LIST_ORIGIN),
               {.width = 475, .title = {255, 126, 0}, .text = {255, 234, 0}, .titleX = 60, .textX = 85});
    return page;
}

NoticeLayer::NoticeLayer() : ModalScreen(Z_TIP) {
    setTag(NOTICE_LAYER_TAG);
    // It opens over the city's other overlays, the anti-addiction prompt among them, so it is asked before them too.
    setTouchPriority(TOUCH_OVER_WINDOWS);
    // Like every panel that holds the screen's touches, it darkens the city behind it, which does not answer them.
    dimBackground();
    auto& board = add<DynamicScale9Sprite>("UI/ui_13_580.png", POPUP).at(SCREEN_CENTER);
    board.add<DynamicScale9Sprite>("UI/ui_13_581.png", INNER_PANEL).at(POPUP.width * 0.52, POPUP.height * 0.57);
    board.add<DynamicSprite>("UI/484.png").at(POPUP.width / 2, POPUP.height - 10);
    addEntries(board, LIST_ORIGIN,
               {.width = 275, .title = Color::GREEN, .text = Color::YELLOW, .titleX = 10, .textX = 10});
    board.add<TextButton>(buttonPair("UI/ui_7_65"), "", [this] { close(); })
        .at(POPUP.width / 2, 30)
        .captioned(commonText("common.label.close"), 12, TEXT_PLAIN);
}

}  // namespace ink
