#pragma once

#include <functional>
#include <optional>

#include "game/channel/ServerLists.h"
#include "game/screens/start/StartFlow.h"
#include "game/screens/start/StartLayer.h"
#include "game/state/AccountChecks.h"
#include "game/toolkit/Requests.h"

namespace ink {

/// What the flows share that show a `StartLayer` and play on the server that an account service recommends.
class RecommendingStart : public StartFlow {
protected:
    /// Seconds that the busy indicator waits for the roles, a bind or the login.
    static constexpr double PATIENCE = 20;
    /// And for the check of a stored login.
    static constexpr double CHECK_PATIENCE = 60;

    RecommendingStart();

    virtual void onLoginButton() = 0;
    virtual void onServerName() = 0;
    /// The recommended server's id, name and address are in the preferences, which are flushed next.
    virtual void onServerStored(const ServerEntry&) {}
    /// The caption before the server's name, with the edition's colon: "推荐服务器：", "Máy chủ đề xuất:".
    virtual std::string serverCaption(const char* key) const;

    /// Replaces the running scene, and drops the replies that the earlier one was waiting for, but for the recommended
    /// servers: those go to the newest layer. `withLayer` goes on once the new layer is there.
    void openLayer(std::function<void()> withLayer, const StartLayer::Options& options = {});
    /// Names the stored server until the recommended one is known.
    void showLastServer();
    static void openChooser();
    static void openAccountForm();
    static void storeRelayFlag(const ServerEntry& server);

    /// Stores and shows the recommended server when it comes, if the layer is still there. Without `service`, the
    /// stored account type's is asked.
    void fetchServer(std::optional<AccountType> service = {});
    /// The same under a busy indicator, whose time-out is reported.
    void fetchServerAndWait();
    void fetchServerAndWait(Wait wait);
    /// Tells the player why not, unless no server has been recommended yet.
    bool mayEnterRecommended() const;

    /// The answer to a check of the stored login: connects, or reports and runs `retry`.
    CheckCallback connectOr(std::function<void()> retry);

    /// Ends when a connection begins: a later reply would change the server or the login id under it.
    Owner& requests() { return *pendingRequests; }
    /// For a change of account: the roles or the bind still awaited are the earlier account's.
    void dropRequests() { pendingRequests.emplace(); }

    Handle<StartLayer> layer;
    std::optional<ServerEntry> recommended;

private:
    /// `cameLate`: after the wait of the fetch that asked for it had given up.
    void takeServer(const std::optional<ServerEntry>& server, bool cameLate = false);

    /// The indicator of the latest fetch that the player waits for, while it is open.
    Handle<ProgressHUD> fetchWait;
    std::optional<Owner> pendingRequests{std::in_place};
    /// Outlive a new layer, not a connection.
    std::optional<Owner> pendingFetches{std::in_place};
};

}  // namespace ink
