#include "game/channel/PublisherApi.h"

#include <utility>

#include <fmt/format.h>

#include "game/channel/ChannelRecord.h"
#include "game/channel/ServiceBodies.h"
#include "game/channel/ServiceCall.h"
#include "platform/base/Digest.h"
#include "platform/base/Log.h"
#include "platform/base/Owner.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"
#include "platform/shell/Settings.h"

namespace ink {
namespace {

constexpr std::string_view APP_ID = "1";
constexpr std::string_view GAME_ID = "17";

std::string apiUrl(std::string_view call) {
    return fmt::format("{}/mobileapi/{}", settings().text("publisherHost"), call);
}

std::string sign(std::initializer_list<std::string_view> values) {
    return signatureOf(values, "publisherSigningKey");
}

}  // namespace

void curl_dromel_login(Owner& owner, const std::string& userID, const std::string& passwordDigest,
                       OnReply<PublisherReply> done) {
    const std::string time = timeStampText();
    const std::string query = urlQuery({{"appid", APP_ID},
                                        {"username", userID},
                                        {"password", passwordDigest},
                                        {"gameid", GAME_ID},
                                        {"time", time},
                                        {"sign", sign({APP_ID, userID, passwordDigest, time})}});
    askService(owner, serviceGet(apiUrl("login?") + query), readPublisherAccount, std::move(done));
}

void curl_dromel_register(Owner& owner, const std::string& userID, const std::string& password,
                          OnReply<PublisherReply> done) {
    const std::string time = timeStampText();
    const std::string digest = md5(password);
    const std::string form = urlQuery({{"appid", APP_ID},
                                       {"username", userID},
                                       {"password", digest},
                                       {"time", time},
                                       {"sign", sign({APP_ID, userID, digest, time})},
                                       {"aid", std::to_string(g_platform.aid.value_or(0))}});
    askService(owner, servicePost(apiUrl("register"), form), readPublisherAccount, std::move(done));
}

void curl_dromel_change_pwd(Owner& owner, const std::string& userID, const std::string& password,
                            const std::string& newPassword, OnReply<AccountReply> done) {
    const std::string time = timeStampText();
    const std::string oldDigest = md5(password);
    const std::string newDigest = md5(newPassword);
    const std::string form = urlQuery({{"appid", APP_ID},
                                       {"username", userID},
                                       {"oldpwd", oldDigest},
                                       {"newpwd", newDigest},
                                       {"time", time},
                                       {"sign", sign({APP_ID, userID, oldDigest, newDigest, time})}});
    askService(owner, servicePost(apiUrl("password"), form), readPublisherReply, std::move(done));
}

void curl_dromel_history_server(const std::string& serverID) {
    const std::string time = timeStampText();
    const std::string userID = preferences().getString(pref::USER_ID);
    const std::string query = urlQuery({{"appid", APP_ID},
                                        {"gameid", GAME_ID},
                                        {"username", userID},
                                        {"serverid", serverID},
                                        {"time", time},
                                        {"sign", sign({APP_ID, GAME_ID, userID, serverID, time})}});
    sendToService(Owner::forever(), serviceGet(apiUrl("history?") + query),
                  [](const HttpResponse& response) { GAME_LOG("server history recorded: {}", response.succeeded); });
}

std::string publisherServersUrl(bool firstOnly) {
    const std::string time = timeStampText();
    const std::string userID = preferences().getString(pref::USER_ID);
    return apiUrl("servers?") +
           urlQuery({{"appid", APP_ID}, {"gameid", GAME_ID}, {"username", userID}, {"time", time}}) +
           (firstOnly ? "&rows=1&page=1&" : "&") +
           urlQuery({{"version", g_platform.versionCode},
                     {"comment", g_platform.sns_comment.value_or("")},
                     {"sign", sign({APP_ID, GAME_ID, userID, time})}});
}

}  // namespace ink
