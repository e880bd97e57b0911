#include "game/channel/MakerService.h"

#include <utility>

#include <fmt/format.h>

#include "game/channel/ChannelRecord.h"
#include "game/channel/ServiceBodies.h"
#include "game/channel/ServiceCall.h"
#include "platform/shell/InkChannel_Help.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

using Header = std::pair<std::string, std::string>;

const Header FORM_CONTENT{"Content-Type", "application/x-www-form-urlencoded"};

Header signature(std::string_view method, const std::string& path) {
    return {"signature", InkChannel_Help::sharedInstance().appAuth(method, path)};
}

std::string credential(const std::string& userID, const std::string& password) {
    return InkChannel_Help::sharedInstance().basicAuth(userID + ":" + password);
}

/// Encodes each value as one segment of the path.
template <typename... Values>
std::string pathOf(std::string_view pattern, const Values&... values) {
    return fmt::format(fmt::runtime(pattern), urlEncode(values)...);
}

HttpRequest get(const std::string& path, std::vector<Header> headers = {}) {
    HttpRequest request = serviceGet(g_platform.serverHost + path);
    request.headers = std::move(headers);
    return request;
}

HttpRequest post(const std::string& path, std::string form, std::vector<Header> headers) {
    HttpRequest request = servicePost(g_platform.serverHost + path, std::move(form));
    request.headers = std::move(headers);
    return request;
}

}  // namespace

std::string socialProof(const std::string& userID) {
    if (preferences().getString(pref::SNS_ID).empty()) return {};
    return "&" + urlQuery({{"oauth", "1"}, {"sign", InkChannel_Help::sharedInstance().snsOauth(userID)}});
}

void curl_vesk_login(Owner& owner, const std::string& userID, const std::string& password, OnReply<AccountReply> done) {
    const std::string path = "/restnew/player2?" + urlQuery({{"fcm", std::to_string(g_platform.fcm)},
                                                             {"timestamp", timeStampText()},
                                                             {"login_name", userID},
                                                             {"flag", g_platform.flag},
                                                             {"agent", g_platform.agent},
                                                             {"recommond", "0"}});
    const Header authorization{"Authorization", credential(userID, password)};
    askService(owner, get(path, {FORM_CONTENT, signature("GET", path), authorization}), readMakerReply,
               std::move(done));
}

void curl_vesk_register(Owner& owner, const std::string& userID, const std::string& password,
                        OnReply<AccountReply> done) {
    const std::string path = pathOf("/restnew/player?agent={}", g_platform.agent);
    const std::string form = urlQuery({{"name", userID}, {"password", password}});
    askService(owner, post(path, form, {FORM_CONTENT, signature("POST", path)}), readMakerReply, std::move(done));
}

void curl_vesk_bind(Owner& owner, const std::string& userID, const std::string& password, const std::string& loginID,
                    const std::string& serverID, OnReply<AccountReply> done) {
    const std::string proof = socialProof(userID);
    const std::string path = pathOf("/restnew/serverEx/{}?agent={}", serverID, g_platform.agent) + proof;
    // The social form names no kind of body either, so the client is kept from naming one itself.
    std::vector<Header> headers{proof.empty() ? FORM_CONTENT : Header{"Content-Type", ""}};
    if (proof.empty()) headers.push_back(signature("POST", path));
    headers.emplace_back("Authorization", credential(userID, password));

    const std::string form = urlQuery({{"login_name", loginID}, {"game", g_platform.game}});
    askService(owner, post(path, form, headers), readMakerReply, std::move(done));
}

void curl_vesk_change_pwd(Owner& owner, const std::string& userID, const std::string& password,
                          const std::string& newPassword, OnReply<AccountReply> done) {
    const std::string path = pathOf("/restnew/playerEx/{}?agent={}", userID, g_platform.agent);
    const Header authorization{"AUTHORIZATION", credential(userID, password)};
    HttpRequest request = post(path, urlQuery({{"password", newPassword}}), {FORM_CONTENT, authorization});

    // Here silence is consent, and any words are a refusal. A request that never got there is silent too, so silence
    // counts only when the transport succeeded: otherwise the form would store a password the service never took.
    sendToService(owner, std::move(request), [done = std::move(done)](const HttpResponse& response) {
        if (response.body.empty() && !response.succeeded) return done(std::nullopt);
        if (response.body.empty()) return done(AccountReply{.accepted = true});
        // Any words are a refusal, told in the words the body holds, whether or not it names a status. A failed
        // reply whose body cannot be read at all is a network failure.
        const std::optional<AccountReply> refusal = readMakerRefusal(response.body);
        if (refusal || !response.succeeded) return done(refusal);
        done(AccountReply{.accepted = false});
    });
}

void curl_get_recent_logined_servers(Owner& owner, std::function<void(bool answered)> done) {
    const std::string query = urlQuery({{"fcm", std::to_string(g_platform.fcm)},
                                        {"flag", g_platform.flag},
                                        {"timestamp", timeStampText()},
                                        {"uid", preferences().getString(pref::LOGIN_ID)},
                                        {"username", preferences().getString(pref::USER_ID)},
                                        {"type", "2"},
                                        {"game", g_platform.game}});
    sendToService(owner, get("/restnew/getBindServers?" + query),
                  [done = std::move(done)](const HttpResponse& response) { done(!response.body.empty()); });
}

void curl_check_bind_phone(Owner& owner, const std::string& userID, OnReply<PhoneState> done) {
    const std::string path = pathOf("/restnew/checkBindPhone/username/{}/gameid/{}/", userID, g_platform.game);
    askService(owner, get(path), readPhoneState, std::move(done));
}

void curl_get_phone_code(Owner& owner, const std::string& userID, const std::string& phoneNum,
                         OnReply<PhoneCodeReply> done) {
    askService(owner, get(pathOf("/restnew/getPhoneCode/username/{}/mobile/{}", userID, phoneNum)), readPhoneCode,
               std::move(done));
}

void curl_bind_phone(Owner& owner, const PhoneBinding& binding, OnReply<AccountReply> done) {
    const auto& [userID, loginID, serverID, phoneNum, vdcode, messageID] = binding;
    const std::string smsid = std::to_string(messageID);
    const std::string& game = g_platform.game;
    const std::string sign = signatureOf({userID, loginID, game, serverID, phoneNum, vdcode, smsid}, "phoneBindingKey");
    const std::string path = pathOf(
        "/restnew/bindPhone/username/{}/gameid/{}/login_name/{}/server_id/{}/sign/{}/mobile/{}/vdcode/{}/smsid/{}",
        userID, game, loginID, serverID, sign, phoneNum, vdcode, smsid);
    askService(owner, get(path), readMakerReply, std::move(done));
}

}  // namespace ink
