/*
 * Shows servers as buttons, three to a row, and pages a long list under a line of titles.
 * ServerGrid keeps the whole list and the id in focus; showPage hands one page of the list to its
 * ServerRow, which rebuilds its buttons, and then has the focus marked among the new ones. The
 * scrolled content takes its size from the rows, so they are filled first.
 */
#include "game/screens/accounts/ServerButtons.h"

#include <utility>

#include "game/formulas/serverPages.h"
#include "platform/engine/ScrollView.h"
#include "platform/shell/Menus.h"

namespace ink {
namespace {

constexpr Size BUTTON{145, 28};
constexpr double GAP = 6;
constexpr std::size_t COLUMNS = 3;
constexpr double GRID_HEIGHT = 3 * BUTTON.height + 2 * GAP;

struct PageTitle {
    const char* stem;
    double width;
};

// Indexed by title number less one. With the gaps between them, these five widths come to 447, the
// full width of the grid.
constexpr PageTitle PAGE_TITLES[MAX_SERVER_PAGES] = {
    {"UI/596", 77}, {"UI/597", 77}, {"UI/598", 95}, {"UI/599", 95}, {"UI/659", 95}};
constexpr double TITLE_HEIGHT = 25.5;
constexpr double TITLE_GAP = 2;

}  // namespace

ServerRow::ServerRow(ButtonArt pictures, OnServer callback) : art(std::move(pictures)), onTap(std::move(callback)) {}

void ServerRow::show(std::span<const ServerEntry> servers) {
    removeAllChildren();
    buttons.clear();
    // Rounded up: 7 servers make 3 rows, 3 * 34 - 6 = 96 high. An empty list would come to -6,
    // which is raised to 0. The size must be set before the buttons are added, as their places are
    // measured down from height().
    const std::size_t rowCount = (servers.size() + COLUMNS - 1) / COLUMNS;
    setSize({WIDTH, std::max(0.0, static_cast<double>(rowCount) * (BUTTON.height + GAP) - GAP)});

    for (const ServerEntry& server : servers) {
        const auto column = static_cast<double>(buttons.size() % COLUMNS);
        const std::size_t rowIndex = buttons.size() / COLUMNS;
        const auto row = static_cast<double>(rowIndex);
        Button& button = add<PictureButton>(art, BUTTON, [this, server] { onTap(server); })
                             .anchored(Anchor::TopLeft)
                             .at(column * (BUTTON.width + GAP), height() - row * (BUTTON.height + GAP))
                             .captioned(server.name);
        buttons.emplace_back(server.id, button);
    }
}

// The marks are all cleared first, so an id that is not here leaves none; where an id repeats, the
// last button gets the one mark.
const Node* ServerRow::highlight(const std::string& serverID) {
    Button* marked = nullptr;
    for (const auto& [id, button] : buttons) {
        button->setSelected(false);
        if (id == serverID) marked = button.get();
    }
    if (marked) marked->setSelected(true);
    return marked;
}

ServerGrid::ServerGrid(OnServer onTap) {
    titles = add<ScrollView>(Size{ServerRow::WIDTH, TITLE_HEIGHT}, Scrolling::Horizontal).at(0, GRID_HEIGHT + 3);
    view = add<ScrollView>(Size{ServerRow::WIDTH, GRID_HEIGHT});
    rows = view->content().add<ServerRow>(ButtonArt{"UI/ui_7_220_4.png", "UI/ui_7_220_5.png"}, std::move(onTap));
}

void ServerGrid::show(ServerList all, std::string focus) {
    servers = std::move(all);
    highlighted = std::move(focus);
    openTitle = 0;
    addTitles();
    showPage(1);
}

void ServerGrid::highlight(const std::string& serverID) {
    // Kept even when the open page lacks this server, so that a page opened later can mark it.
    highlighted = serverID;
    rows->highlight(serverID);
}

void ServerGrid::addTitles() {
    titles->content().removeAllChildren();
    auto& menu = titles->content().add<InkSingleMenu>();
    double x = 0;
    for (int title = 1; title <= serverPageCount(servers.size()); ++title) {
        const auto& [stem, width] = PAGE_TITLES[title - 1];
        const auto open = [this, title] {
            if (title == openTitle) return;
            isFirstLayout = true;
            showPage(title);
        };
        menu.add<PictureButton>(buttonPair(stem), Size{width, TITLE_HEIGHT}, open)
            .anchored(Anchor::BottomLeft)
            .at(x, 0)
            .setSelected(title == 1);
        x += width + TITLE_GAP;
    }
    titles->setContentSize({std::max(0.0, x - TITLE_GAP), TITLE_HEIGHT});
}

void ServerGrid::showPage(int title) {
    openTitle = title;
    const ServerPage page = serverPage(servers.size(), title);
    rows->show(std::span(servers).subspan(page.first, page.count));
    view->setContentSize(rows->size());
    const Node* marked = rows->highlight(highlighted);
    if (!std::exchange(isFirstLayout, false)) return;
    view->scrollToStart();
    // A server on another page has no button here, and the view then stays at the start.
    if (marked) view->reveal(*marked);
}

}  // namespace ink
