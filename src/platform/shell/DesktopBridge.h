#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Owner.h"
#include "platform/shell/InkChannel_Help.h"

namespace ink {

/// Stands in for a channel's SDK on the desktop. The "bridge." settings script how its logins end; payments are logged
/// and never reported as done. Social logins, binds and shares go to the networks' service that "bridge.socialService"
/// names, which words the results; without one a bind is kept here and a share is never reported as done.
class DesktopBridge : public InkChannel_Help {
public:
    void login(int mode) override;
    bool isLogined() const override { return signedIn; }
    void switchAccount() override;
    void loginout() override;
    void showToolBar(bool shown) override;
    void recharge(int kind, int amount, const RechargeInfo& info) override;

    void antiAddiction(std::string_view text) override;
    void guestRegister() override;
    void bugReport() override;
    void gotoWifiSetting() override;

    void bindSNS(SnsNetwork network, bool signIn) override;
    bool snsIsBindOK(SnsNetwork network) const override { return boundNetworks.contains(network); }
    void shareSNS(std::string_view text, std::string_view picture, std::string_view url, SnsNetwork network) override;

    std::string appAuth(std::string_view method, std::string_view path) const override;
    std::string basicAuth(std::string_view nameAndPassword) const override;
    std::string snsOauth(std::string_view userId) const override;

    std::string getVersion() const override;
    void restartGame() override;

    /// What an SDK would have been asked to open, in order, such as "recharge(0, 100)".
    const std::vector<std::string>& requests() const { return requestLog; }

private:
    void note(std::string request);
    void signIn();
    /// Reports the service's answer as the event, after `onSuccess` when it succeeded.
    void askSocialService(SnsEvent event, SnsNetwork network, std::string_view action,
                          std::initializer_list<std::pair<std::string_view, std::string_view>> fields,
                          std::function<void()> onSuccess);

    bool signedIn = false;
    Owner loginWindow;
    /// Ends the social service's requests with the bridge.
    Owner socialRequests;
    std::set<SnsNetwork> boundNetworks;
    std::vector<std::string> requestLog;
};

}  // namespace ink
