#include "game/screens/start/SdkStart.h"

#include "game/entry/Connection.h"
#include "game/screens/settings/AccountInfoLayer.h"
#include "game/state/LoginChecks.h"
#include "game/state/ServerChoice.h"
#include "game/state/StoredAccount.h"
#include "game/toolkit/Scenes.h"
#include "platform/shell/NativeProgress.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {

struct SdkStart::Member {
    /// When a tap must lead to the SDK's login first.
    enum class LoginTest { NoLoginID, NoLoginData, SignedOutOrNoLoginData };
    enum class Welcome { None, GuestsOnly, ByLoginID, AlwaysGuest, ByUserID };

    StartScreen screen{};
    LoginTest loginTest{};
    Welcome welcome{};
    unsigned traits = 0;
};

namespace {

using LoginTest = SdkStart::Member::LoginTest;
using Welcome = SdkStart::Member::Welcome;

enum Trait : unsigned {
    /// The others leave the running scene until the SDK has answered.
    OPENS_AT_ONCE = 1U << 0,
    /// It also honours `isNotLogin`.
    ONE_TAP_GUARD = 1U << 1,
    HIDES_TOOL_BAR = 1U << 2,
    SHOWS_TOOL_BAR = 1U << 3,
    TAPS_USE_MODE_1 = 1U << 4,
    /// The player can log out in the SDK's own interface.
    REPORTS_LOGOUT = 1U << 5,
    /// It enters only an open, compatible server, and lets the server pick the role.
    CHECKS_SERVER = 1U << 6,
    /// Its SDK can end the account during play: the news comes as a failed login, and ends what the role left behind.
    ENDS_ROLE_ON_NOT_LOGIN = 1U << 7,
};

constexpr SdkStart::Member MEMBERS[] = {
    {StartScreen::Sdk360, LoginTest::NoLoginID, Welcome::GuestsOnly, OPENS_AT_ONCE | ONE_TAP_GUARD},
    {StartScreen::Baidu, LoginTest::NoLoginID, Welcome::GuestsOnly, OPENS_AT_ONCE},
    {StartScreen::Xiaomi, LoginTest::NoLoginID, Welcome::GuestsOnly},
    {StartScreen::Dianjin, LoginTest::SignedOutOrNoLoginData, Welcome::ByLoginID},
    {StartScreen::Mengbaogu, LoginTest::NoLoginData, Welcome::GuestsOnly, SHOWS_TOOL_BAR},
    {StartScreen::TBT, LoginTest::SignedOutOrNoLoginData, Welcome::AlwaysGuest,
     HIDES_TOOL_BAR | ENDS_ROLE_ON_NOT_LOGIN},
    {StartScreen::PPHelp, LoginTest::SignedOutOrNoLoginData, Welcome::AlwaysGuest,
     HIDES_TOOL_BAR | TAPS_USE_MODE_1 | ENDS_ROLE_ON_NOT_LOGIN},
    {StartScreen::XY, LoginTest::SignedOutOrNoLoginData, Welcome::ByUserID,
     HIDES_TOOL_BAR | REPORTS_LOGOUT | ENDS_ROLE_ON_NOT_LOGIN},
    {StartScreen::Sdk91, LoginTest::SignedOutOrNoLoginData, Welcome::None,
     HIDES_TOOL_BAR | CHECKS_SERVER | ENDS_ROLE_ON_NOT_LOGIN},
};

void showToolBar(bool shown) {
    InkChannel_Help::sharedInstance().showToolBar(shown);
}

}  // namespace

const SdkStart::Member* SdkStart::memberFor(StartScreen screen) {
    return findMember<Member>(MEMBERS, screen);
}

SdkStart::SdkStart(const Member& row) : member(row), login(has(ONE_TAP_GUARD), has(TAPS_USE_MODE_1) ? 1 : 0) {}

bool SdkStart::has(unsigned trait) const {
    return (member.traits & trait) != 0;
}

void SdkStart::show(bool isNotLogin) {
    recommended.reset();
    InkChannel_Help& bridge = InkChannel_Help::sharedInstance();
    bridge.insertFuncForKey(*this, BridgeEvent::LoginSuccessed, [this] { onAccountStored(); });
    bridge.insertFuncForKey(*this, BridgeEvent::NotLogin, [this] { onNotLogin(); });
    if (has(REPORTS_LOGOUT)) {
        bridge.insertFuncForKey(*this, BridgeEvent::XyClearUserDataForLogOut, AccountInfoLayer::cleanUserData);
    }
    if (has(OPENS_AT_ONCE)) buildScene();
    if (!(isNotLogin && has(ONE_TAP_GUARD))) login.request();
}

void SdkStart::onAccountStored() {
    if (has(CHECKS_SERVER)) preferences().setInteger(pref::ROLE_ID, NO_ROLE);
    preferences().flush();
    // The 91 build lets the server pick the role, so only the server must be good.
    if (has(CHECKS_SERVER) ? isServerDataInvalid() : isLoginDataInvalid()) return buildScene();

    const auto retry = [this] { has(CHECKS_SERVER) ? buildScene() : show(false); };
    checkAccountAndServerIsInvalid(requests(), busyUntilDone({.timeout = CHECK_PATIENCE}, connectOr(retry)),
                                   {.account = false});
}

void SdkStart::onNotLogin() {
    // What the role's delays would still show, such as the notice board, must not come up over the start screen.
    if (has(ENDS_ROLE_ON_NOT_LOGIN)) endTheRolesDelays();
    buildScene();
}

void SdkStart::buildScene() {
    if (has(HIDES_TOOL_BAR)) showToolBar(false);
    // Now, not once the scene is built: a login that `show` asks for next holds the buttons.
    login.arm();
    openLayer([this] {
        applyWelcomeRule();
        layer->entered.connect(*this, [this] { onSceneEntered(); });
        if (has(SHOWS_TOOL_BAR)) layer->exited.connect(*this, [] { showToolBar(false); });
    });
}

void SdkStart::onSceneEntered() {
    if (has(SHOWS_TOOL_BAR)) showToolBar(true);
    if (has(CHECKS_SERVER)) return fetchServerAndWait(Wait{});
    ink_showProgress();
    fetchServer();
}

void SdkStart::applyWelcomeRule() {
    const bool needsGuests = member.welcome == Welcome::GuestsOnly || member.welcome == Welcome::ByUserID;
    if (member.welcome == Welcome::None || (needsGuests && !g_platform.isHaveGuest)) return;
    if (member.welcome == Welcome::ByLoginID && !storedLoginID().empty()) {
        return layer->welcomeBack(storedLoginID(), {});
    }
    if (member.welcome == Welcome::ByUserID && !storedUserID().empty()) {
        return layer->welcomeBack(storedUserID(), SdkLogin::switchAccount);
    }
    layer->welcomeGuest([this] { login.insist(); });
}

void SdkStart::onServerStored(const ServerEntry&) {
    if (!has(CHECKS_SERVER) && g_platform.isHaveGuest && !isLoginDataInvalid()) openChooser();
}

bool SdkStart::needsLogin() const {
    if (member.loginTest == LoginTest::NoLoginID) return storedLoginID().empty();
    if (member.loginTest == LoginTest::NoLoginData) return isLoginDataInvalid();
    return !InkChannel_Help::sharedInstance().isLogined() || isLoginDataInvalid();
}

void SdkStart::onLoginButton() {
    if (isServerDataInvalid()) return fetchServerAndWait();
    if (needsLogin()) return login.requestByTap();
    if (!has(CHECKS_SERVER)) return connectUnderLoginIndicator();
    if (mayEnterRecommended()) connectAndWaitForLogin(PATIENCE);
}

void SdkStart::onServerName() {
    // The player has gone on from a check of the stored login whose wait timed out: should it still answer, it
    // neither logs in from under the chooser nor rebuilds the screen.
    dropRequests();
    if (!g_platform.isHaveGuest && needsLogin()) return login.requestByTap();
    openChooser();
}

}  // namespace ink
