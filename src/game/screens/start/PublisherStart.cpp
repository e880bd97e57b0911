#include "game/screens/start/PublisherStart.h"

#include "game/entry/Connection.h"
#include "game/state/LoginChecks.h"
#include "game/state/ServerChoice.h"
#include "game/state/StoredAccount.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {

void PublisherStart::show(bool /*isNotLogin*/) {
    recommended.reset();
    storeAccountType(AccountType::Publisher);
    const bool hasRole = preferences().getInteger(pref::ROLE_ID) > 0;
    if (isLoginDataInvalid() || !hasRole || !g_platform.isAutoLogin) return buildScene();

    checkDromelAccountAndServerIsInvalid(requests(),
                                         busyUntilDone({.timeout = PATIENCE}, connectOr([this] { show(false); })),
                                         {.account = !isSocialLogin()});
}

void PublisherStart::buildScene() {
    openLayer(
        [this] {
            if (storedUserID().empty()) {
                layer->welcomeGuest([this] { openFormInstead(); });
            } else {
                onAccountStored();
            }

            // The server list is an account's own, so the form asks for it once it has one.
            if (isLoginDataInvalid()) {
                layer->entered.connect(*this, openAccountForm);
                return;
            }
            showLastServer();
            fetchServer();
        },
        {.invitesGuest = g_platform.isHaveGuest && isUserDataInvalid()});
}

void PublisherStart::onAccountStored() {
    if (!layer) return;
    dropRequests();
    layer->welcomeBack(storedUserID(), [this] { openFormInstead(); });
}

void PublisherStart::onServerName() {
    // The player has gone on from a login whose wait timed out: its roles, should they still come, enter no role
    // from under the chooser or the form.
    dropRequests();
    if (g_platform.isHaveGuest) return openChooser();
    isLoginDataInvalid() ? openAccountForm() : openChooser();
}

void PublisherStart::openFormInstead() {
    dropRequests();
    openAccountForm();
}

void PublisherStart::onLoginButton() {
    if (isUserDataInvalid()) return openAccountForm();
    if (isServerDataInvalid()) return fetchServerAndWait();
    if (!mayEnterRecommended()) return;
    curl_role_list(requests(), storedServerID(), storedUserID(), preferences().getString(pref::SER_HOST),
                   busyUntilAnswered({.timeout = PATIENCE}, enterAsFirstRole));
}

void PublisherStart::enterAsFirstRole(const std::optional<RoleListReply>& reply, bool waited) {
    // Once the wait has given up the screen is the player's again: a failure then tells nothing over it.
    if (!reply) {
        if (waited) showNotice(commonText("server.tip.noRole"));
        return;
    }
    preferences().setInteger(pref::ROLE_ID, reply->roles.empty() ? 0 : reply->roles.front().roleID);
    preferences().flush();
    connectAndWaitForLogin(PATIENCE);
}

}  // namespace ink
