#pragma once

#include <optional>
#include <span>

#include "game/channel/ServerLists.h"
#include "game/screens/accounts/ChooserWindow.h"

namespace ink {

class RoleStrip;
class ServerGrid;
class ServerRow;

/// Picks a game server and a role on it, or starts a new role there.
class ServerRoleLayer : public ChooserWindow {
public:
    static void Show(bool isAnimation, bool isFromMainLayer = false);

    ServerRoleLayer(bool isAnimation, bool isFromMainLayer);

protected:
    void onEnter() override;

private:
    /// Where the server in focus is listed.
    enum class Place { Recommended, Recent, Grid };

    void addTabs();
    void addRecommendedPane();
    void addAllServersPane();

    void showAllServers();
    /// Shows the recommended tab, asking for the lists it lacks.
    void showRecommended();
    /// Draws the recommended tab from the lists at hand.
    void drawRecommended(bool hasRecentArrived);
    /// The server of `row` that takes the focus.
    const ServerEntry* inFocus(std::span<const ServerEntry> row) const;
    void fetchServers();
    void fetchRecentServers();
    /// Keeps a list that has arrived, and goes on with the open tab. A failure is told only while the player waits.
    void takeList(std::optional<ServerList>& list, const std::optional<ServerList>& reply, bool waited);

    void select(Place place, const ServerEntry& server);
    void showRoles(Place place, const ServerEntry& server, const std::vector<RoleEntry>& roles);

    void enterAs(const ServerEntry& server, const RoleEntry& role);
    void createRoleOn(const ServerEntry& server);
    void enterWithNewRole(const ServerEntry& server, const std::string& loginID);
    void logInTo(const ServerEntry& server);
    /// A login whose wait has given up enters no role once the player has gone on to another server or a new role.
    void dropLoginUnderWay();

    const AccountType accountType = storedAccountType();
    const bool isFromGame;
    std::optional<ServerList> servers, recentServers;
    /// Whether a list is asked for and its answer still to come.
    bool askingServers = false, askingRecent = false;
    /// The server whose roles are shown.
    std::optional<ServerEntry> current;
    /// A slow reply must not replace the roles of a server that was tapped later.
    int latestRoleQuery = 0;
    /// Nor a slow bind start a new role once the player has picked a server or a role since.
    int latestBind = 0;
    bool isLoggingIn = false;

    Handle<Node> recommendedPane, allServersPane;
    Handle<ServerRow> recommendedRow, recentRow;
    Handle<ServerGrid> grid;
    Handle<RoleStrip> recommendedRoles, gridRoles;
    Handle<Label> currentName;
};

}  // namespace ink
