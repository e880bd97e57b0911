#include "game/screens/accounts/ServerListLayer.h"

#include "game/channel/ChannelRecord.h"
#include "game/entry/Connection.h"
#include "game/state/StoredAccount.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/ScrollView.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

constexpr Size VIEW{403, 233};
constexpr Size BUTTON{183, 35.5};
constexpr double GAP = 6;
constexpr std::array COLUMNS{105.0, 300.0};
constexpr Color SERVER_NAME{255, 255, 51};

void enter(const ViServerEntry& server, bool isFromGame) {
    // As the other editions' chooser does: a player who backs out of a new role on a server where he has none goes
    // back into the role he left, not to the start screen as if no game were under way.
    if (isFromGame) {
        keepRoleForReturn();
        preferences().setBool(pref::ROLE_STORE_TEMPORARY, true);
    }
    preferences().setString(pref::USER_CHANNEL, server.channelId);
    // An entry of this list names no relay and no second id, so those of the server stored before are emptied with
    // the rest: kept, they would send this server's login through another server's relay.
    SaveServerInfoToLocal(server);
    connectUnderLoginIndicator();
}

}  // namespace

void ServerListLayer::Show(bool isAnimation, bool isFromGame) {
    openScreen<ServerListLayer>(isAnimation, isFromGame);
}

ServerListLayer::ServerListLayer(bool isAnimation, bool isFromMainLayer)
    : ChooserWindow(isAnimation), isFromGame(isFromMainLayer) {
    list = panel->add<ScrollView>(VIEW).at((FRAME.width - VIEW.width) / 2, 36);
}

void ServerListLayer::onEnter() {
    curl_server_list_vi(requests, g_platform.type, g_platform.cp.value_or(""),
                        busyUntilAnswered({.timeout = LIST_PATIENCE}, [this](const auto& servers, bool waited) {
                            // An empty body, and one that is no list of servers, offer nothing to choose from. Once
                            // the wait gave up the window is the player's again, and that tells nothing over it.
                            if (!servers) {
                                if (waited) showNotice(commonText("server.tip.noServer"));
                                return;
                            }
                            // Only the Vietnamese record reads the publisher's rows; any other lists nothing.
                            showServers(g_platform.isVi() ? *servers : std::vector<ViServerEntry>{});
                        }));
}

void ServerListLayer::showServers(const std::vector<ViServerEntry>& servers) {
    const std::size_t rowCount = (servers.size() + COLUMNS.size() - 1) / COLUMNS.size();
    const auto rows = static_cast<double>(rowCount);
    const double height = std::max(VIEW.height, rows * BUTTON.height + (rows + 1) * GAP);
    list->content().removeAllChildren();
    list->setContentSize({VIEW.width, height});
    list->scrollToStart();

    for (std::size_t i = 0; i < servers.size(); ++i) {
        const std::size_t rowIndex = i / COLUMNS.size();
        const auto row = static_cast<double>(rowIndex);
        list->content()
            .add<PictureButton>(buttonPair("UI/server_wide"), BUTTON,
                                [server = servers[i], this] { enter(server, isFromGame); })
            .at(COLUMNS[i % COLUMNS.size()], height - GAP - BUTTON.height / 2 - row * (BUTTON.height + GAP))
            .captioned(servers[i].name, 12, SERVER_NAME);
    }
}

const UnlistedScreen<ServerListLayer> unlisted{"comes before the city"};

}  // namespace ink
