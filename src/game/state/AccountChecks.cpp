/*
 * Checks the stored login in two stages, the account first and then the server, and the scope can
 * leave out either. Both public checks run the same code; the account type picks the login request
 * and how much is cleared for an incompatible server. The outcome goes to the callback, with an
 * empty message on success.
 */
#include "game/state/AccountChecks.h"

#include <algorithm>

#include "game/channel/ChannelRecord.h"
#include "game/channel/MakerService.h"
#include "game/state/StoredAccount.h"
#include "game/tables/Texts.h"
#include "platform/shell/Credentials.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

/// Why the stored server cannot be entered, if it cannot.
std::optional<std::string> judgeStoredServer(const std::optional<ServerList>& servers, AccountType service) {
    // Without a list nothing is known about the stored server, so nothing is cleared.
    if (!servers) return commonText("server.tip.noServer");
    const auto server = std::ranges::find(*servers, storedServerID(), &ServerEntry::id);
    if (server == servers->end()) {
        clearStoredAccount();
        return commonText("server.tip.noServer");
    }

    // Saved before the tests below, so a server that is refused updates it too.
    preferences().setString(pref::SER_WALL, server->iswalled);
    preferences().flush();
    // Tested before compatibility: a server refused for its state keeps the stored data.
    if (server->state != 0) return refusalText(server->serverInfo);
    if (server->isCompatible) return {};

    if (service == AccountType::Maker) {
        clearStoredServer();
    } else {
        clearStoredAccount();
    }
    return refusalText(server->versionInfo);
}

void checkServer(Owner& owner, AccountType service, const CheckCallback& done) {
    // The callback is copied, since the answer can come after this function has returned.
    curl_server_list_for_check(owner, [service, done](const auto& servers) {
        const auto failure = judgeStoredServer(servers, service);
        done(!failure, failure.value_or(""));
    });
}

void check(Owner& owner, AccountType service, const CheckCallback& done, CheckScope scope) {
    // Applies whatever the scope asks for.
    if (lacksRequiredAccount()) {
        clearStoredAccount();
        return done(false, commonText("account.tip.wrongData"));
    }
    if (!scope.account) return scope.server ? checkServer(owner, service, done) : done(true, "");

    const auto judgeAccount = [&owner, service, done](const std::optional<AccountReply>& reply) {
        const auto failure = failureText(reply);
        if (!failure) return checkServer(owner, service, done);
        // Only an answer that refuses the account clears it; when no answer came, the stored login
        // is kept.
        if (reply) clearStoredAccount();
        done(false, *failure);
    };
    if (service == AccountType::Maker) return curl_vesk_login(owner, storedUserID(), readCredential(), judgeAccount);
    curl_dromel_login(owner, storedUserID(), readCredential(), judgeAccount);
}

}  // namespace

bool lacksRequiredAccount() {
    if (g_platform.isHaveGuest || g_platform.isHaveLoginSDK) return false;
    return storedUserID().empty() || readCredential().empty();
}

void checkAccountAndServerIsInvalid(Owner& owner, const CheckCallback& done, CheckScope scope) {
    check(owner, AccountType::Maker, done, scope);
}

void checkDromelAccountAndServerIsInvalid(Owner& owner, const CheckCallback& done, CheckScope scope) {
    check(owner, AccountType::Publisher, done, scope);
}

}  // namespace ink
