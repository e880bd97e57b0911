#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ink {

class Owner;

/// What a channel's SDK reports.
enum class BridgeEvent {
    LoginSuccessed,
    NotLogin,
    ViLoginSuccessed,
    LoginoutSuccessed,
    XyClearUserDataForLogOut,
};

enum class SnsEvent { SNS_BIND_RESULT, SNS_SHARE_RESULT };

/// The SDK counts the networks from 0, the Tencent microblog first; the channel record lists them in that order.
enum class SnsNetwork { SNS_TENCENT = 0, SNS_SINA = 1, SNS_360 = 2 };

struct SnsResult {
    bool success = false;
    std::string message;
    SnsNetwork network = SnsNetwork::SNS_SINA;
};

/// What one channel's payment wants to know of the role: "LEFT_GOLDS", "VIP", "LEVEL" and so on.
using RechargeInfo = std::map<std::string, std::string>;

/// The bridge to the distribution channel's SDK. Its callbacks run on a later frame, never inside the call.
class InkChannel_Help {
public:
    /// The installed bridge; the desktop one unless another was installed.
    static InkChannel_Help& sharedInstance();
    static void install(std::unique_ptr<InkChannel_Help> bridge);
    static int getChannelID();

    InkChannel_Help();
    virtual ~InkChannel_Help();

    /// One function per key, which ends with its owner. Registering again replaces it.
    void insertFuncForKey(Owner& owner, BridgeEvent key, std::function<void()> callback);
    void insertFuncForKey(Owner& owner, SnsEvent key, std::function<void(const SnsResult&)> callback);
    void clearFuncForKey(BridgeEvent key);
    void clearFuncForKey(SnsEvent key);

    /// Queues the callback of a key: how the SDK's side answers.
    void report(BridgeEvent event);
    void report(SnsEvent event, SnsResult result);

    virtual void login(int mode = 0) = 0;
    virtual bool isLogined() const = 0;
    virtual void switchAccount() = 0;
    virtual void loginout() = 0;
    virtual void showToolBar(bool shown) = 0;
    virtual void recharge(int kind, int amount, const RechargeInfo& info = {}) = 0;

    virtual void antiAddiction(std::string_view text) = 0;
    virtual void guestRegister() = 0;
    virtual void bugReport() = 0;
    virtual void gotoWifiSetting() = 0;

    virtual void bindSNS(SnsNetwork network, bool signIn) = 0;
    virtual bool snsIsBindOK(SnsNetwork network) const = 0;
    virtual void shareSNS(std::string_view text, std::string_view picture, std::string_view url,
                          SnsNetwork network) = 0;

    /// The "signature" header of an account-service request; `path` includes the query.
    virtual std::string appAuth(std::string_view method, std::string_view path) const = 0;
    /// The "Authorization" header for "name:password".
    virtual std::string basicAuth(std::string_view nameAndPassword) const = 0;
    virtual std::string snsOauth(std::string_view userId) const = 0;

    /// The app bundle's version: three or four numbers joined by points.
    virtual std::string getVersion() const = 0;
    /// Restarts the app once this frame is over. Throws when that cannot be done.
    virtual void restartGame() = 0;

protected:
    bool hasFuncForKey(BridgeEvent key) const;

private:
    struct Callbacks;
    std::unique_ptr<Callbacks> callbacks;
};

}  // namespace ink
