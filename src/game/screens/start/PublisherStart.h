#pragma once

#include "game/screens/start/RecommendingStart.h"

namespace ink {

/// Lets the publisher's accounts in. A stored account, server and role are checked and used without a screen.
class PublisherStart : public RecommendingStart {
public:
    void show(bool isNotLogin) override;
    void onAccountStored() override;
    void refreshServer() override { fetchServerAndWait(); }

private:
    void onLoginButton() override;
    void onServerName() override;
    void onServerStored(const ServerEntry& server) override { storeRelayFlag(server); }

    void buildScene();
    void openFormInstead();
    static void enterAsFirstRole(const std::optional<RoleListReply>& reply, bool waited);
};

}  // namespace ink
