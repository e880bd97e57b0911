#include "game/screens/accounts/ServerRoleLayer.h"

#include <algorithm>
#include <utility>

#include "game/channel/ChannelRecord.h"
#include "game/channel/MakerService.h"
#include "game/entry/Connection.h"
#include "game/protocol/protocol_s2c_login.h"
#include "game/screens/accounts/RoleStrip.h"
#include "game/screens/accounts/ServerButtons.h"
#include "game/state/AccountChecks.h"
#include "game/state/LoginChecks.h"
#include "game/state/LoginState.h"
#include "game/state/StoredAccount.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TabRow.h"
#include "platform/shell/Credentials.h"
#include "platform/shell/Device.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

constexpr std::size_t RECOMMENDED_SHOWN = 2;
constexpr std::size_t RECENT_SHOWN = 3;
constexpr double BIND_PATIENCE = 20;
constexpr double LOGIN_PATIENCE = 15;
constexpr double LEFT = (ChooserWindow::FRAME.width - ServerRow::WIDTH) / 2;

/// The chooser's errors are told in the shell's alert of "OK" and "Cancel", neither of which does anything more.
void showError(const std::string& message) {
    confirm(Owner::forever(), message, {});
}

/// Tells the player why not.
bool canEnter(const ServerEntry& server) {
    const auto refusal = server.refusal();
    if (refusal) showError(*refusal);
    return !refusal;
}

std::span<const ServerEntry> firstOf(const ServerList& servers, std::size_t count) {
    return std::span(servers).first(std::min(count, servers.size()));
}

/// Where ids repeat, the last entry counts.
const ServerEntry* findServer(std::span<const ServerEntry> servers, const std::string& id) {
    const auto found = std::ranges::find(servers.rbegin(), servers.rend(), id, &ServerEntry::id);
    return found == servers.rend() ? nullptr : &*found;
}

/// The maker's service has no such list to offer, so the stored server stands for it.
ServerList recentOfMakerAccount(const ServerList& servers) {
    if (servers.empty()) return {};
    const ServerEntry* stored = findServer(servers, storedServerID());
    return {stored ? *stored : servers.back()};
}

bool isInPlay(const RoleEntry& role, AccountType accountType) {
    if (g_isFirstLoginGame || role.serverID != storedServerID()) return false;
    if (accountType == AccountType::Maker) return role.loginID == storedLoginID();
    return role.roleID == preferences().getInteger(pref::ROLE_ID);
}

void addHeader(Node& pane, const std::string& picture, double y) {
    pane.add<DynamicSprite>(picture).anchored(Anchor::Left).at(LEFT, y);
}

}  // namespace

void ServerRoleLayer::Show(bool isAnimation, bool isFromMainLayer) {
    openScreen<ServerRoleLayer>(isAnimation, isFromMainLayer);
}

ServerRoleLayer::ServerRoleLayer(bool isAnimation, bool isFromMainLayer)
    : ChooserWindow(isAnimation), isFromGame(isFromMainLayer) {
    addTabs();
    addRecommendedPane();
    addAllServersPane();
    // An answered login's connection belongs to the role that it enters.
    loginAnswered.connect(*this, [this](const Packet_S2C_LoginResult&) { isLoggingIn = false; });
}

void ServerRoleLayer::addTabs() {
    constexpr Size TAB{88, 24};
    auto& tabs = panel->add<TabRow>(TAB, TAB.width + 2).at(LEFT + TAB.width / 2, 274);
    tabs.addTab(commonText("common.label.cmdServer"), [this] { showRecommended(); });
    tabs.addTab(commonText("common.label.allCmdServer"), [this] { showAllServers(); });
    tabs.mark(1);
    panel->add<DynamicSprite>("UI/ui_13_15.png").sized(ServerRow::WIDTH, 2).at(FRAME.width / 2, 261);
}

void ServerRoleLayer::addRecommendedPane() {
    recommendedPane = panel->add().visible(false);
    const auto addRow = [this](Place place, const ButtonArt& art, double y) -> ServerRow& {
        const auto onTap = [this, place](const ServerEntry& server) { select(place, server); };
        return recommendedPane->add<ServerRow>(art, onTap).at(LEFT, y);
    };
    addHeader(*recommendedPane, "UI/593.png", 248);
    recommendedRow = addRow(Place::Recommended, {"UI/ui_7_220_1.png", "UI/ui_7_220_2.png"}, 208);
    addHeader(*recommendedPane, "UI/594_2.png", 194);
    recentRow = addRow(Place::Recent, {"UI/ui_7_220_4.png", "UI/ui_7_220_3.png"}, 154);
    recommendedRoles = recommendedPane->add<RoleStrip>(1).at((FRAME.width - RoleStrip::WIDTH) / 2, 14);
}

void ServerRoleLayer::addAllServersPane() {
    allServersPane = panel->add();
    addHeader(*allServersPane, "UI/595.png", 250);
    currentName =
        allServersPane->add<Label>("?", 12, Color::GREEN).anchored(Anchor::Left).at(LEFT + 114, 250).fitted(300);
    gridRoles = allServersPane->add<RoleStrip>(0.8).at((FRAME.width - RoleStrip::WIDTH) / 2, 136);
    grid = allServersPane->add<ServerGrid>([this](const ServerEntry& server) { select(Place::Grid, server); })
               .at(LEFT, 10);
}

void ServerRoleLayer::onEnter() {
    preferences().setInteger(pref::CREATE_ROLE, 0);
    preferences().flush();
    showAllServers();
}

void ServerRoleLayer::showAllServers() {
    recommendedPane->setVisible(false);
    allServersPane->setVisible(true);
    if (!servers) {
        if (!askingServers) fetchServers();
        return;
    }

    // The server in focus is kept by its id across the tabs: its place in the row of recently played servers would
    // name another server in the grid.
    const ServerEntry* server = findServer(*servers, current ? current->id : storedServerID());
    grid->show(*servers, server ? server->id : "");
    // The list's arrival has closed the busy indicator already: with nothing to ask for, the player picks at once.
    if (!server) return;
    select(Place::Grid, *server);
}

void ServerRoleLayer::showRecommended() {
    allServersPane->setVisible(false);
    recommendedPane->setVisible(true);
    // A publisher account that has lost its id or password cannot ask for its played servers: it is signed out, and
    // the tab shows no server to pick from until the player signs in again.
    if (!recentServers && accountType == AccountType::Publisher && lacksRequiredAccount()) {
        clearStoredAccount();
        return showError(commonText("account.tip.wrongData"));
    }
    // Both lists are asked for at once. A publisher's played servers come with its sign-in, whether or not the full
    // list comes; a maker's stand on the full list, and are asked for once it has come.
    if (!recentServers && !askingRecent && (servers || accountType == AccountType::Publisher)) fetchRecentServers();
    if (!servers && !askingServers) fetchServers();
    drawRecommended(false);
}

void ServerRoleLayer::drawRecommended(bool hasRecentArrived) {
    const auto recommended = servers ? firstOf(*servers, RECOMMENDED_SHOWN) : std::span<const ServerEntry>{};
    if (servers) recommendedRow->show(recommended);
    if (!recentServers) return;

    const auto recent = firstOf(*recentServers, RECENT_SHOWN);
    recentRow->show(recent);
    // As with the grid, the server in focus keeps it where a row lists it, and the row's first takes it otherwise; only
    // as the played servers arrive does the stored one take it first.
    const ServerEntry* focus = hasRecentArrived ? findServer(recent, storedServerID()) : nullptr;
    if (!focus) focus = inFocus(recent);
    if (focus) return select(Place::Recent, *focus);
    // With no played server, the marked recommended one's roles are asked for, so that the strip shows its own.
    if (const ServerEntry* first = inFocus(recommended)) select(Place::Recommended, *first);
}

const ServerEntry* ServerRoleLayer::inFocus(std::span<const ServerEntry> row) const {
    const ServerEntry* kept = current ? findServer(row, current->id) : nullptr;
    return kept || row.empty() ? kept : &row.front();
}

void ServerRoleLayer::takeList(std::optional<ServerList>& list, const std::optional<ServerList>& reply, bool waited) {
    (&list == &servers ? askingServers : askingRecent) = false;
    if (!reply) {
        if (waited) showError(commonText("server.tip.noServer"));
        return;
    }
    list = reply;
    if (!recommendedPane->isVisible()) return showAllServers();
    if (&list == &servers && !recentServers && !askingRecent && accountType == AccountType::Maker) {
        fetchRecentServers();
    }
    drawRecommended(&list == &recentServers);
}

void ServerRoleLayer::fetchServers() {
    askingServers = true;
    curl_server_list(requests, busyUntilAnswered({.timeout = LIST_PATIENCE}, [this](const auto& reply, bool waited) {
                         takeList(servers, reply, waited);
                     }));
}

void ServerRoleLayer::fetchRecentServers() {
    askingRecent = true;
    if (accountType == AccountType::Maker) {
        return curl_get_recent_logined_servers(
            requests, busyUntilAnswered({.timeout = LIST_PATIENCE}, [this](bool answered, bool waited) {
                takeList(recentServers, answered ? std::optional(recentOfMakerAccount(*servers)) : std::nullopt,
                         waited);
            }));
    }
    curl_dromel_login(requests, storedUserID(), readCredential(),
                      busyUntilAnswered({.timeout = LIST_PATIENCE}, [this](const auto& reply, bool waited) {
                          takeList(recentServers, reply ? std::optional(reply->servers) : std::nullopt, waited);
                      }));
}

void ServerRoleLayer::select(Place place, const ServerEntry& server) {
    ++latestBind;
    dropLoginUnderWay();
    if (place != Place::Recent && !canEnter(server)) return;

    const std::string userID = g_platform.isSingleUser ? storedLoginID() : storedUserID();
    const int query = ++latestRoleQuery;
    curl_role_list(
        requests, server.id, userID, server.host,
        busyUntilAnswered({.timeout = LIST_PATIENCE}, [this, place, server, query](const auto& reply, bool waited) {
            if (query != latestRoleQuery) return;
            // A list that came with an error status is not the account's, whatever its body holds.
            if (!reply || !reply->cameThrough) {
                if (waited) showError(commonText("server.tip.noRole"));
                return;
            }
            showRoles(place, server, reply->roles);
        }));
}

void ServerRoleLayer::showRoles(Place place, const ServerEntry& server, const std::vector<RoleEntry>& roles) {
    current = server;
    currentName->setText(server.name);
    grid->highlight(server.id);
    recommendedRow->highlight(place == Place::Recommended ? server.id : "");
    recentRow->highlight(place == Place::Recent ? server.id : "");

    const auto onRole = [this, server](const RoleEntry& role) { enterAs(server, role); };
    for (const auto& strip : {gridRoles, recommendedRoles})
        strip->show(roles, onRole, [this, server] { createRoleOn(server); });
}

void ServerRoleLayer::enterAs(const ServerEntry& server, const RoleEntry& role) {
    ++latestBind;
    if (!canEnter(server)) return;
    if (isInPlay(role, accountType)) return showTip("role.tip.change");
    disconnectServer();
    storeRole(role);
    logInTo(server);
}

void ServerRoleLayer::createRoleOn(const ServerEntry& server) {
    if (!canEnter(server)) return;
    dropLoginUnderWay();
    // With no account to remember it, a login id that is replaced takes its roles with it.
    if (g_platform.isSingleUser || isUserDataInvalid()) {
        return enterWithNewRole(server, storedLoginID().empty() ? ink_makeUUID() : storedLoginID());
    }

    // Until the bind has succeeded, the role in play keeps its connection and its place in the preferences.
    // A bind that outlasts the busy indicator may be asked for again: only the latest leads on, as two would log in
    // twice and keep the first new role's place, instead of the role in play, to come back to. Nor does one lead on
    // once the player has turned to another server or role.
    const std::string loginID = ink_makeUUID();
    const int bind = ++latestBind;
    curl_vesk_bind(requests, storedUserID(), readCredential(), loginID, server.id,
                   busyUntilAnswered({.timeout = BIND_PATIENCE}, [=, this](const auto& reply, bool waited) {
                       if (bind != latestBind) return;
                       if (const auto failure = failureText(reply)) {
                           if (waited) showError(*failure);
                           return;
                       }
                       enterWithNewRole(server, loginID);
                   }));
}

void ServerRoleLayer::enterWithNewRole(const ServerEntry& server, const std::string& loginID) {
    disconnectServer();
    keepRoleForReturn();
    preferences().setString(pref::ROLE_NAME, "");
    preferences().setString(pref::LOGIN_ID, loginID);
    if (isFromGame) preferences().setBool(pref::ROLE_STORE_TEMPORARY, true);
    logInTo(server);
}

void ServerRoleLayer::logInTo(const ServerEntry& server) {
    SaveServerInfoToLocal(server);
    connectAndWaitForLogin(LOGIN_PATIENCE);
    isLoggingIn = true;
}

void ServerRoleLayer::dropLoginUnderWay() {
    // Its connection is this window's own, the role in play having left with the one that it replaced.
    if (std::exchange(isLoggingIn, false)) disconnectServer();
}

const UnlistedScreen<ServerRoleLayer> unlisted{"comes before the city"};

}  // namespace ink
