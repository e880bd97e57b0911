#pragma once

#include "game/screens/start/RecommendingStart.h"
#include "game/screens/start/SdkLogin.h"

namespace ink {

/// Signs in through the channel's SDK, shows the recommended server, and connects only at a tap. A guarded member keeps
/// its scene when the SDK answers; the others build it anew.
class SdkServerStart : public RecommendingStart {
public:
    struct Member;
    static const Member* memberFor(StartScreen screen);

    explicit SdkServerStart(const Member& row);

    void show(bool isNotLogin) override;
    void onAccountStored() override;

private:
    void onLoginButton() override;
    void onServerName() override;
    void onServerStored(const ServerEntry& server) override;

    void listenToBridge();
    void onNotLogin();
    void buildGuardedScene();
    /// Its fetch asks `service`, or the stored account type's.
    void rebuildScene(std::optional<AccountType> service = {});
    void writeAccountType() const;
    bool has(unsigned trait) const;

    const Member& member;
    SdkLogin login;
};

}  // namespace ink
