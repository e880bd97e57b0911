#pragma once

#include <functional>
#include <span>

#include "game/channel/ServerLists.h"
#include "game/toolkit/Buttons.h"

/// The lists of servers in the server and role chooser. A tap only asks: `highlight` marks the server in focus.
namespace ink {

class ScrollView;

using OnServer = std::function<void(const ServerEntry&)>;

/// Server buttons in rows of three. It is as large as they are.
class ServerRow : public Node {
public:
    static constexpr double WIDTH = 447;

    ServerRow(ButtonArt pictures, OnServer callback);

    void show(std::span<const ServerEntry> servers);
    /// The marked button, or null when that server is not listed here.
    const Node* highlight(const std::string& serverID);

private:
    ButtonArt art;
    OnServer onTap;
    std::vector<std::pair<std::string, Handle<Button>>> buttons;
};

/// All servers, under the titles that page them by the hundred.
class ServerGrid : public Node {
public:
    explicit ServerGrid(OnServer onTap);

    /// Opens the first title, which lists them all, with `focus` marked.
    void show(ServerList all, std::string focus);
    void highlight(const std::string& serverID);

private:
    void addTitles();
    void showPage(int title);

    ServerList servers;
    std::string highlighted;
    int openTitle = 0;
    /// The grid scrolls to the server in focus when it is first laid out, and when a title is opened; shown again
    /// under the other tab, it stays where the player left it.
    bool isFirstLayout = true;
    Handle<ScrollView> titles, view;
    Handle<ServerRow> rows;
};

}  // namespace ink
