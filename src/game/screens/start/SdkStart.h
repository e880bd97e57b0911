#pragma once

#include "game/screens/start/RecommendingStart.h"
#include "game/screens/start/SdkLogin.h"

namespace ink {

/// Signs in through the channel's SDK, and goes straight into the game when the stored server is still good.
class SdkStart : public RecommendingStart {
public:
    struct Member;
    static const Member* memberFor(StartScreen screen);

    explicit SdkStart(const Member& row);

    void show(bool isNotLogin) override;
    void onAccountStored() override;

private:
    void onLoginButton() override;
    void onServerName() override;
    void onServerStored(const ServerEntry&) override;

    void onNotLogin();
    void buildScene();
    void applyWelcomeRule();
    void onSceneEntered();
    bool needsLogin() const;
    bool has(unsigned trait) const;

    const Member& member;
    SdkLogin login;
};

}  // namespace ink
