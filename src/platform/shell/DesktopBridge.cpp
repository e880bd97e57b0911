/*
 * Answers the game's channel requests by logging them, updating the preferences and its own state,
 * and reporting an event. Logins and logouts are settled here. Binds and shares go through the
 * social service when one is set, and their result then comes from its HTTP response; otherwise
 * they are settled at once. The signed-in flag and the set of bound networks link the calls: a
 * share needs an earlier bind, and a late logout event checks whether a login came in between.
 */
#include "platform/shell/DesktopBridge.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/base/Digest.h"
#include "platform/base/Log.h"
#include "platform/engine/Scheduler.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"
#include "platform/shell/Device.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"
#include "platform/shell/Settings.h"

namespace ink {
namespace {

constexpr double LOGIN_WINDOW_SECONDS = 0.5;

/// The account that every login ends with; with none, the player cancels.
std::string scriptedAccount() {
    return settings().textOr("bridge.account", "");
}

/// A social login keeps the network's account as the game's.
void storeSocialAccount(const std::string& account) {
    // Unlike signIn, this sets the user id whatever the account type. One flush covers all three
    // keys.
    for (const std::string_view key : {pref::SNS_ID, pref::USER_ID, pref::LOGIN_ID}) {
        preferences().setString(key, account);
    }
    preferences().flush();
}

/// The address of the networks' service that binds and shares go to. Without one a bind is kept here alone and a share
/// goes nowhere.
std::string socialService() {
    return settings().textOr("bridge.socialService", "");
}

}  // namespace

void DesktopBridge::note(std::string request) {
    GAME_LOG("channel bridge: {}", request);
    // Comes after the log line because the move gives the text away.
    requestLog.push_back(std::move(request));
}

void DesktopBridge::signIn() {
    const std::string account = scriptedAccount();
    // With no account this also ends an earlier sign-in, so isLogined turns false before NotLogin
    // is reported.
    signedIn = !account.empty();
    if (!signedIn) return report(BridgeEvent::NotLogin);

    // The event that the game listens for decides the flavour of the login: it picks both the
    // preferences written here and the event reported at the end.
    const bool vietnamese = hasFuncForKey(BridgeEvent::ViLoginSuccessed);
    preferences().setString(pref::LOGIN_ID, account);
    // The publisher's services know an account by its name.
    const bool isPublisherAccount = preferences().getString(pref::ACCOUNT_TYPE) == "1";
    if (vietnamese || isPublisherAccount) preferences().setString(pref::USER_ID, account);
    preferences().setInteger(pref::ANTI_ADDICTION, settings().integerOr("bridge.antiAddiction", 0));
    // The preferences are complete before the report, so a listener can read the new account from
    // them.
    preferences().flush();
    report(vietnamese ? BridgeEvent::ViLoginSuccessed : BridgeEvent::LoginSuccessed);
}

void DesktopBridge::login(int mode) {
    note(fmt::format("login({})", mode));
    signIn();
}

void DesktopBridge::switchAccount() {
    note("switchAccount()");
    // Saves the account before a restart is asked for, which is how the next start can find it.
    signIn();
    // A game that does not listen for the new account finds it at its next start.
    if (!hasFuncForKey(BridgeEvent::LoginSuccessed)) restartGame();
}

void DesktopBridge::loginout() {
    note("loginout()");
    report(BridgeEvent::LoginoutSuccessed);
    // Reads the old state and clears it in one step. A logout without a login still reports its
    // success, but opens no login window.
    if (!std::exchange(signedIn, false)) return;
    // An SDK goes on to its login window, and some start screens come back only when that closes.
    scheduler().after(loginWindow, LOGIN_WINDOW_SECONDS, [this] {
        // A login within the half second sets the flag again, and the outdated event is dropped.
        if (!signedIn) report(BridgeEvent::NotLogin);
    });
}

void DesktopBridge::showToolBar(bool shown) {
    note(fmt::format("showToolBar({})", shown));
}

void DesktopBridge::recharge(int kind, int amount, const RechargeInfo& info) {
    std::string details;
    // Each pair brings its own comma, so a kind of 0, an amount of 100 and one pair a=1 give
    // "recharge(0, 100, a=1)", and no pairs leave no stray comma.
    for (const auto& [key, value] : info) details += fmt::format(", {}={}", key, value);
    note(fmt::format("recharge({}, {}{})", kind, amount, details));
}

void DesktopBridge::antiAddiction(std::string_view text) {
    note(fmt::format("antiAddiction({})", text));
}

void DesktopBridge::guestRegister() {
    note("guestRegister()");
}

void DesktopBridge::bugReport() {
    note("bugReport()");
}

void DesktopBridge::gotoWifiSetting() {
    note("gotoWifiSetting()");
}

void DesktopBridge::bindSNS(SnsNetwork network, bool signIn) {
    note(fmt::format("bindSNS({}, {})", static_cast<int>(network), signIn));
    const std::string account = scriptedAccount();
    // The service words a login's result, a cancelled one too; a bind needs an account to ask for.
    if (signIn && !socialService().empty()) {
        // The account is captured by value because the answer may come after this method has
        // returned. The network counts as bound, and the account is stored, only once the service
        // reports success.
        return askSocialService(SnsEvent::SNS_BIND_RESULT, network, "login", {}, [this, network, account] {
            boundNetworks.insert(network);
            storeSocialAccount(account);
        });
    }
    // A sign-in gets this far only when no service is set, so from here a missing account means
    // failure for both kinds of request.
    if (account.empty()) return report(SnsEvent::SNS_BIND_RESULT, {.success = false, .network = network});
    if (!signIn && !socialService().empty()) {
        return askSocialService(SnsEvent::SNS_BIND_RESULT, network, "bind", {},
                                [this, network] { boundNetworks.insert(network); });
    }

    // No service is set, so the bind succeeds at once and lasts as long as this object.
    boundNetworks.insert(network);
    if (signIn) storeSocialAccount(account);
    report(SnsEvent::SNS_BIND_RESULT, {.success = true, .network = network});
}

void DesktopBridge::shareSNS(std::string_view text, std::string_view picture, std::string_view url,
                             SnsNetwork network) {
    note(fmt::format("shareSNS({}, {}, {}, {})", text, picture, url, static_cast<int>(network)));
    // A share needs all three: a service, an account and a network bound through this object. The
    // picture is logged but not sent on.
    if (socialService().empty() || scriptedAccount().empty() || !boundNetworks.contains(network))
        return report(SnsEvent::SNS_SHARE_RESULT, {.success = false, .network = network});
    askSocialService(SnsEvent::SNS_SHARE_RESULT, network, "share", {{"text", text}, {"link", url}}, [] {});
}

void DesktopBridge::askSocialService(SnsEvent event, SnsNetwork network, std::string_view action,
                                     std::initializer_list<std::pair<std::string_view, std::string_view>> fields,
                                     std::function<void()> onSuccess) {
    const std::string account = scriptedAccount();
    const std::string networkNumber = std::to_string(static_cast<int>(network));
    const std::string sign = snsOauth(account);
    std::string query = urlQuery({{"user", account}, {"network", networkNumber}, {"sign", sign}});
    // The fields are views that need to last only for this call, since the query copies them
    // before the request starts. The check avoids a trailing "&" when an action has none.
    if (fields.size() > 0) query += "&" + urlQuery(fields);
    // The action follows the setting directly, so the setting has to bring its own closing slash.
    const std::string url = socialService() + std::string(action) + "?" + query;
    httpClient().get(socialRequests, url,
                     [this, event, network, onSuccess = std::move(onSuccess)](const HttpResponse& response) {
                         SnsResult result{.network = network};
                         // With exceptions turned off, a malformed body parses to a discarded
                         // value, which is no object and so leaves the result a failure with no
                         // message.
                         const auto answer = nlohmann::json::parse(response.body, nullptr, false);
                         if (response.succeeded && answer.is_object()) {
                             result.success = answer.value("success", false);
                             result.message = answer.value("message", "");
                         }
                         // Runs before the report, so a listener that asks snsIsBindOK already
                         // sees the new bind.
                         if (result.success) onSuccess();
                         report(event, result);
                     });
}

std::string DesktopBridge::appAuth(std::string_view method, std::string_view path) const {
    // The signed text is the method, one blank and the path, such as "GET /rank"; whoever checks
    // the signature must build exactly the same text.
    return hmacSha256(settings().text("requestSigningKey"), fmt::format("{} {}", method, path));
}

std::string DesktopBridge::basicAuth(std::string_view nameAndPassword) const {
    // The caller joins the name and password with the colon that HTTP basic authentication
    // expects; nothing is added here.
    return "Basic " + toBase64(nameAndPassword);
}

std::string DesktopBridge::snsOauth(std::string_view userId) const {
    return hmacSha256(settings().text("socialSigningKey"), userId);
}

std::string DesktopBridge::getVersion() const {
    return settings().textOr("appVersion", "1.0.0");
}

void DesktopBridge::restartGame() {
    setRunRequest(RunRequest::Restart);
}

}  // namespace ink
