#include "game/screens/start/SdkServerStart.h"

#include "game/entry/Connection.h"
#include "game/state/ServerChoice.h"
#include "game/state/StoredAccount.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {

struct SdkServerStart::Member {
    StartScreen screen{};
    /// Whose services list the servers; with none, the stored choice stands.
    std::optional<AccountType> accountType;
    unsigned traits = 0;
};

namespace {

enum Trait : unsigned {
    GUARDED = 1U << 0,
    STORES_RELAY_FLAG = 1U << 1,
    /// The SDK's login may end as a social network's.
    SOCIAL_LOGIN = 1U << 2,
    /// It leaves the running scene until the SDK has answered.
    WAITS_FOR_SDK = 1U << 3,
    /// It asks for the server before the account, enters only an open, compatible one, and lets it pick the role.
    CHECKS_SERVER = 1U << 4,
};

constexpr SdkServerStart::Member MEMBERS[] = {
    {StartScreen::Sns360, AccountType::Publisher, GUARDED | STORES_RELAY_FLAG},
    {StartScreen::Lenovo, AccountType::Maker, GUARDED | STORES_RELAY_FLAG},
    {StartScreen::Meizu, AccountType::Maker, GUARDED},
    {StartScreen::DromelTencentGuanDiantong, AccountType::Publisher, GUARDED | STORES_RELAY_FLAG | SOCIAL_LOGIN},
    {StartScreen::DromelMmy, AccountType::Publisher, STORES_RELAY_FLAG},
    {StartScreen::DromelWdj, AccountType::Publisher, STORES_RELAY_FLAG | WAITS_FOR_SDK},
    {StartScreen::Wdj, std::nullopt, CHECKS_SERVER},
};

}  // namespace

const SdkServerStart::Member* SdkServerStart::memberFor(StartScreen screen) {
    return findMember<Member>(MEMBERS, screen);
}

SdkServerStart::SdkServerStart(const Member& row) : member(row), login(has(GUARDED)) {}

bool SdkServerStart::has(unsigned trait) const {
    return (member.traits & trait) != 0;
}

void SdkServerStart::show(bool isNotLogin) {
    recommended.reset();
    if (!has(GUARDED) && !has(WAITS_FOR_SDK)) {
        // This scene asks for its server before the account type is written, so with the one stored until now.
        rebuildScene(storedAccountType());
    }
    listenToBridge();
    writeAccountType();
    if (has(GUARDED)) {
        buildGuardedScene();
        if (isNotLogin) return;
    }
    login.request();
}

void SdkServerStart::listenToBridge() {
    InkChannel_Help& bridge = InkChannel_Help::sharedInstance();
    bridge.insertFuncForKey(*this, BridgeEvent::LoginSuccessed, [this] { onAccountStored(); });
    bridge.insertFuncForKey(*this, BridgeEvent::NotLogin, [this] { onNotLogin(); });
    if (!has(SOCIAL_LOGIN)) return;
    bridge.insertFuncForKey(*this, SnsEvent::SNS_BIND_RESULT, [this](const SnsResult& result) {
        if (!result.message.empty()) showTipText(result.message);
        result.success ? onAccountStored() : onNotLogin();
    });
}

void SdkServerStart::writeAccountType() const {
    // Written to the file at once, as every account type is: a run cut short before its next flush still asks the
    // service that this build signs in with.
    if (member.accountType) storeAccountType(*member.accountType);
}

void SdkServerStart::onAccountStored() {
    if (!has(GUARDED)) return rebuildScene();
    login.arm();
    fetchServer();
}

void SdkServerStart::onNotLogin() {
    if (!has(GUARDED)) return rebuildScene();
    login.arm();
    writeAccountType();
    preferences().setString(pref::LOGIN_ID, "");
    // Kept in the file at once, with the account type: a run cut short must not come back with the account that the
    // SDK has just given up.
    preferences().flush();
}

void SdkServerStart::buildGuardedScene() {
    // Now, not once the scene is built: the login that `show` asks for next holds the buttons.
    login.arm();
    openLayer([this] {
        if (g_platform.isHaveGuest) layer->welcomeGuest([this] { login.insist(); });
    });
}

void SdkServerStart::rebuildScene(std::optional<AccountType> service) {
    // The login id of now, not of when the scene has come: `show` asks the SDK before then, and a login that the SDK
    // stores meanwhile is for the scene that its answer builds.
    openLayer([this, service, loginID = storedLoginID()] {
        if (loginID.empty()) {
            layer->welcomeGuest([this] { login.insist(); });
        } else {
            layer->welcomeBack(loginID, SdkLogin::switchAccount);
        }
        if (has(CHECKS_SERVER) || !loginID.empty()) fetchServer(service);
    });
}

void SdkServerStart::onServerStored(const ServerEntry& server) {
    if (has(STORES_RELAY_FLAG)) storeRelayFlag(server);
    if (has(CHECKS_SERVER)) preferences().setInteger(pref::ROLE_ID, NO_ROLE);
}

void SdkServerStart::onLoginButton() {
    if (has(CHECKS_SERVER) && isServerDataInvalid()) return fetchServerAndWait();
    if (storedLoginID().empty()) return login.requestByTap();
    if (isServerDataInvalid()) return fetchServerAndWait();
    if (has(GUARDED)) return connectServer();
    if (!has(CHECKS_SERVER)) return connectUnderLoginIndicator();
    if (mayEnterRecommended()) connectAndWaitForLogin(PATIENCE);
}

void SdkServerStart::onServerName() {
    if (!g_platform.isHaveGuest && storedLoginID().empty()) return login.requestByTap();
    openChooser();
}

}  // namespace ink
