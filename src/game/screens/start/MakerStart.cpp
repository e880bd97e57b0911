#include "game/screens/start/MakerStart.h"

#include "game/channel/MakerService.h"
#include "game/entry/Connection.h"
#include "game/formulas/WordSpacing.h"
#include "game/state/LoginChecks.h"
#include "game/state/ServerChoice.h"
#include "game/state/StoredAccount.h"
#include "platform/shell/Credentials.h"
#include "platform/shell/Device.h"
#include "platform/shell/InkChannel_Help.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {

struct MakerStart::Member {
    StartScreen screen{};
    double welcomeWidth{};
    unsigned traits = 0;
};

namespace {

enum Trait : unsigned {
    /// It takes whatever is stored for a maker account.
    RESETS_ACCOUNT_TYPE = 1U << 0,
    /// A channel SDK takes the guests' place, and may hold the account.
    HAS_SDK = 1U << 1,
    STORES_RELAY_FLAG = 1U << 2,
    /// A change of account fetches the recommended server again.
    REFRESHES_SERVER = 1U << 3,
    WELCOMES_LATE = 1U << 4,
    /// With its record's guest switch off, the account form takes the guests' place, and no welcome shows.
    FORM_WITHOUT_GUESTS = 1U << 5,
};

constexpr MakerStart::Member MEMBERS[] = {
    {StartScreen::Appstore, 160, RESETS_ACCOUNT_TYPE | STORES_RELAY_FLAG | REFRESHES_SERVER},
    {StartScreen::Vesk, 190, WELCOMES_LATE | FORM_WITHOUT_GUESTS},
    {StartScreen::Kuaiyong, 220, HAS_SDK | STORES_RELAY_FLAG | REFRESHES_SERVER},
};

constexpr double WELCOME_DELAY = 1;
constexpr double SDK_CHANNEL_PATIENCE = 15;

void openSdkLogin() {
    InkChannel_Help::sharedInstance().login(0);
}

void storeLoginID(const std::string& loginID) {
    preferences().setString(pref::LOGIN_ID, loginID);
    preferences().flush();
}

void fitRecordToAccount(bool isSdkAccount) {
    g_platform.isHaveGuest = !isSdkAccount;
    g_platform.isSingleUser = g_platform.isHaveLoginSDK = isSdkAccount;
    g_platform.bugURL = isSdkAccount ? std::optional<std::string>("") : std::nullopt;
    g_platform.sns = isSdkAccount ? std::vector<SocialNetwork>() : g_platform.sns_temp;
    g_platform.accountSafe = !isSdkAccount && g_platform.accountSafe_temp;
}

/// Shows the failure of a reply, if it is one, while the player still waits for it: once the wait has given up, the
/// screen is the player's again and a failure tells nothing over it.
bool wentThrough(const std::optional<AccountReply>& reply, bool waited) {
    const auto failure = failureText(reply);
    if (failure && waited) showNotice(*failure);
    return !failure;
}

}  // namespace

const MakerStart::Member* MakerStart::memberFor(StartScreen screen) {
    return findMember<Member>(MEMBERS, screen);
}

bool MakerStart::has(unsigned trait) const {
    return (member.traits & trait) != 0;
}

bool MakerStart::wantsAccount() const {
    return has(FORM_WITHOUT_GUESTS) && !g_platform.isHaveGuest;
}

void MakerStart::show(bool /*isNotLogin*/) {
    recommended.reset();
    prepareRecord();
    if (isLoginDataInvalid()) return buildScene();

    const bool checksPassword = !has(HAS_SDK) && !isUserDataInvalid() && !isSocialLogin();
    checkAccountAndServerIsInvalid(requests(),
                                   busyUntilDone({.timeout = CHECK_PATIENCE}, connectOr([this] { show(false); })),
                                   {.account = checksPassword});
}

void MakerStart::prepareRecord() {
    // Left for the next flush: every start writes it again.
    if (has(RESETS_ACCOUNT_TYPE)) preferences().setString(pref::ACCOUNT_TYPE, "");
    if (!has(HAS_SDK)) return;
    const std::string type = preferences().getString(pref::ACCOUNT_TYPE);
    isSdkAccount = !type.empty() && type != "0";
    fitRecordToAccount(isSdkAccount);
}

void MakerStart::buildScene() {
    openLayer(
        [this] {
            // Without guests the welcome line stays empty and hidden, with nothing to tap, until an account is stored.
            const bool greets = !wantsAccount();
            if (greets && (has(HAS_SDK) || !storedUserID().empty())) {
                welcomeAccount();
            } else if (greets) {
                layer->welcomeGuest([this] { openFormInstead(); });
            }

            if (isSdkAccount) showLastServer();
            layer->entered.connect(*this, [this] { isSdkAccount ? fetchServer() : fetchServerAndWait(); });
        },
        {.invitesGuest = g_platform.isHaveGuest && isUserDataInvalid(), .welcomeWidth = member.welcomeWidth});
}

void MakerStart::welcomeAccount() {
    if (isSdkAccount) return layer->welcomeBack(storedUserID(), openSdkLogin);
    layer->welcomeBack(storedUserID(), [this] { openFormInstead(); });
}

void MakerStart::onAccountStored() {
    if (!layer) return;
    dropRequests();
    if (!has(WELCOMES_LATE)) return welcomeAccount();
    layer->after(WELCOME_DELAY, [this] { welcomeAccount(); });
}

void MakerStart::refreshServer() {
    if (has(REFRESHES_SERVER)) fetchServerAndWait();
}

void MakerStart::onServerStored(const ServerEntry& server) {
    if (has(STORES_RELAY_FLAG)) storeRelayFlag(server);
}

std::string MakerStart::serverCaption(const char* key) const {
    return withPlainColon(commonText(key));
}

void MakerStart::onServerName() {
    // The player has gone on from a login whose wait timed out: its roles, should they still come, enter no role
    // from under the chooser or the form.
    dropRequests();
    if (wantsAccount() && isLoginDataInvalid()) return openAccountForm();
    openChooser();
}

void MakerStart::openFormInstead() {
    dropRequests();
    openAccountForm();
}

void MakerStart::onLoginButton() {
    if (isServerDataInvalid()) return fetchServerAndWait();
    if (isUserDataInvalid()) return logInWithoutAccount();
    if (!mayEnterRecommended()) return;
    if (isSdkAccount) return connectAndWaitForLogin(SDK_CHANNEL_PATIENCE);
    askForRoles(RoleWanted::First);
}

void MakerStart::logInAgain() {
    if (isServerDataInvalid() || isUserDataInvalid()) return onLoginButton();
    askForRoles(RoleWanted::Stored);
}

void MakerStart::logInWithoutAccount() {
    if (has(HAS_SDK)) return openSdkLogin();
    if (wantsAccount()) return openAccountForm();
    if (!mayEnterRecommended()) return;
    // The login id is a guest's only key to their role.
    if (storedLoginID().empty()) storeLoginID(ink_makeUUID());
    connectUnderLoginIndicator();
}

void MakerStart::askForRoles(RoleWanted wanted) {
    curl_role_list(requests(), storedServerID(), storedUserID(), {},
                   busyUntilAnswered({.timeout = PATIENCE}, [this, wanted](const auto& reply, bool waited) {
                       if (wentThrough(reply, waited)) enterAs(reply->roles, wanted);
                   }));
}

void MakerStart::enterAs(const std::vector<RoleEntry>& roles, RoleWanted wanted) {
    if (roles.empty()) return bindNewLoginID();
    // Coming back from a new role, the player asked to return to the role he left: the account's first role could be
    // another of his roles on that server. The login button plays the first.
    const bool holdsStoredRole = std::ranges::count(roles, storedLoginID(), &RoleEntry::loginID) > 0;
    if (wanted == RoleWanted::First || !holdsStoredRole) storeLoginID(roles.front().loginID);
    connectUnderLoginIndicator();
}

void MakerStart::bindNewLoginID() {
    const std::string loginID = ink_makeUUID();
    curl_vesk_bind(requests(), storedUserID(), readCredential(), loginID, storedServerID(),
                   busyUntilAnswered({.timeout = PATIENCE}, [this, loginID](const auto& reply, bool waited) {
                       if (!wentThrough(reply, waited)) return;
                       // Stored any sooner, it would log in at the next start, to a role that the account cannot find.
                       storeLoginID(loginID);
                       has(HAS_SDK) ? connectAndWaitForLogin(SDK_CHANNEL_PATIENCE) : connectUnderLoginIndicator();
                   }));
}

}  // namespace ink
