/*
 * Carries a recommended server from the request to the preferences and the start layer, and guards
 * entry to it. The fetch methods send the request and `takeServer` receives the reply, keeps it in
 * `recommended`, writes the preferences and names the server on the layer. Login replies and
 * server fetches have separate owners, because a new layer ends only the former while a connection
 * ends both. A flow must have opened its layer first: without one, nothing is fetched or taken.
 */
#include "game/screens/start/RecommendingStart.h"

#include "game/entry/Connection.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/accounts/LoginAccountLayer.h"
#include "game/screens/accounts/ServerRoleLayer.h"
#include "platform/base/Clock.h"
#include "platform/shell/NativeProgress.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {

RecommendingStart::RecommendingStart() {
    connectionBegun.connect(*this, [this] {
        pendingRequests.emplace();
        pendingFetches.emplace();
        // The fetch that would have closed this progress in `takeServer` has just been dropped.
        ink_closeProgress();
    });
}

void RecommendingStart::openLayer(std::function<void()> withLayer, const StartLayer::Options& options) {
    pendingRequests.emplace();
    // It covered the scene that goes; none of the dropped replies will close it now.
    ProgressHUD::closeQuietly();
    runAppScene(
        [this, options, withLayer = std::move(withLayer)](Scene& scene) {
            // Set before `withLayer` runs, since the flows' callbacks use `layer` at once.
            layer = scene.add<StartLayer>(
                options, [this] { onLoginButton(); }, [this] { onServerName(); });
            withLayer();
        },
        0);
}

void RecommendingStart::showLastServer() {
    layer->showServer(serverCaption("common.label.lastLogin"), preferences().getString(pref::SER_NAME));
}

std::string RecommendingStart::serverCaption(const char* key) const {
    return withColon(commonText(key));
}

void RecommendingStart::openChooser() {
    ServerRoleLayer::Show(true);
}

void RecommendingStart::openAccountForm() {
    LoginAccountLayer::show();
}

void RecommendingStart::storeRelayFlag(const ServerEntry& server) {
    // Not flushed here: `takeServer` flushes after `onServerStored`, which is where the flows call
    // this.
    preferences().setString(pref::SER_WALL, server.iswalled);
}

void RecommendingStart::fetchServer(std::optional<AccountType> service) {
    if (!layer) return;
    const auto take = [this](const auto& server) { takeServer(server); };
    if (service) return curl_recommended_server(*pendingFetches, take, *service);
    curl_recommended_server(*pendingFetches, take);
}

void RecommendingStart::fetchServerAndWait() {
    constexpr double FETCH_PATIENCE = 30;
    fetchServerAndWait({.timeout = FETCH_PATIENCE, .onTimeout = [] { showNotice(commonText("network.tip.error1")); }});
}

void RecommendingStart::fetchServerAndWait(Wait wait) {
    if (!layer) return;
    // With a timeout of 30, a fetch begun at 100 counts as late from 130 on. If it then fails and
    // no wait is open, it stays silent; a failure at 110 shows the notice.
    const double until = Clock::now() + wait.timeout;
    fetchWait = ProgressHUD::show(wait.timeout, wait.look, std::move(wait.onTimeout));
    curl_recommended_server(*pendingFetches,
                            [this, until](const auto& server) { takeServer(server, Clock::now() >= until); });
}

void RecommendingStart::takeServer(const std::optional<ServerEntry>& server, bool cameLate) {
    if (!layer) return;
    // Any recommendation also ends the wait of the login button's fetch, which would otherwise report a time-out; but
    // once that wait has ended, the indicator open now is another request's, such as the account form's.
    const bool isAwaited = static_cast<bool>(fetchWait);
    if (isAwaited) ProgressHUD::closeQuietly();
    ink_closeProgress();
    if (!server) {
        // The end of its wait has been reported already: the screen is the player's again, and nothing more is said.
        if (cameLate && !isAwaited) return;
        return showNotice(commonText("server.tip.noServer"));
    }

    // A late success still gets here; lateness silences failures only. A failed reply has returned
    // above, so the earlier recommendation and the stored server stand.
    recommended = server;
    Preferences& stored = preferences();
    stored.setString(pref::SER_HOST, server->host);
    stored.setString(pref::SER_ID, server->id);
    stored.setString(pref::SER_NAME, server->name);
    stored.setInteger(pref::SER_PORT, server->port);
    // Before the flush, so that what a flow adds to the preferences is written along with the
    // server.
    onServerStored(*server);
    stored.flush();
    layer->showServer(serverCaption("common.label.cmdServer"), server->name);
}

bool RecommendingStart::mayEnterRecommended() const {
    // A server stored by an earlier run is not enough: `refusal` needs the entry fetched since
    // `show` last reset it.
    if (!recommended) return false;
    const auto refusal = recommended->refusal();
    if (refusal) showNotice(*refusal);
    return !refusal;
}

CheckCallback RecommendingStart::connectOr(std::function<void()> retry) {
    // `retry` is moved into the callback, which can run after this call has returned.
    return [this, retry = std::move(retry)](bool usable, const std::string& message) {
        if (usable) return connectServer();
        showNotice(*this, message, retry);
    };
}

}  // namespace ink
