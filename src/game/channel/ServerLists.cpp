#include "game/channel/ServerLists.h"

#include <utility>

#include <fmt/format.h>

#include "game/channel/ChannelRecord.h"
#include "game/channel/ServiceBodies.h"
#include "game/channel/ServiceCall.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"
#include "platform/shell/Settings.h"

namespace ink {
namespace {

constexpr int USUAL_ROLE_QUERY_PORT = 5280;
/// Longer than a start screen waits: it reports the delay, and still takes a late reply.
constexpr double RECOMMENDATION_TIME_OUT = 60;
/// Longer than the busy indicator over a check of the stored login, which gives up after a minute without a word.
constexpr double CHECK_LIST_TIME_OUT = 90;

HttpRequest serversRequest(AccountType service, bool recommendedOnly) {
    if (service == AccountType::Publisher) return serviceGet(publisherServersUrl(recommendedOnly));
    return serviceGet(g_platform.serverHost + "/restnew/mobileserverex?" +
                      urlQuery({{"fcm", std::to_string(g_platform.fcm)},
                                {"timestamp", timeStampText()},
                                {"recommond", recommendedOnly ? "1" : "0"},
                                {"login_name", preferences().getString(pref::LOGIN_ID)},
                                {"flag", g_platform.flag},
                                {"agent", g_platform.agent},
                                {"game", g_platform.game},
                                {"version", g_platform.versionCode}}));
}

std::string makerRolesPath(const std::string& serverID, const std::string& userID) {
    // The service keeps its single-login role lists under the game code "ink", whatever code the build carries.
    if (g_platform.isSingleUser) {
        return "/restnew/getRoleInfoFromServerIdByLoginName?" +
               urlQuery({{"game", "ink"}, {"serverid", serverID}, {"loginname", userID}});
    }
    return "/restnew/getRoleInfoFromServerIdEx?" +
           urlQuery({{"game", g_platform.game}, {"serverid", serverID}, {"username", userID}});
}

void askGameServerForRoles(Owner& owner, const std::string& serverID, const std::string& serverHost,
                           const OnReply<RoleListReply>& done) {
    const std::string loginID = preferences().getString(pref::LOGIN_ID);
    const std::string url = fmt::format("http://{}:{}/public/account_query/loginname?{}", serverHost,
                                        settings().integerOr("roleQueryPort", USUAL_ROLE_QUERY_PORT),
                                        urlQuery({{"name", loginID}, {"type", "1"}, {"include_all", "1"}}));
    sendToService(owner, serviceGet(url), [=](const HttpResponse& response) {
        done(response.succeeded ? readPublisherRoles(response.body, serverID, loginID) : std::nullopt);
    });
}

}  // namespace

std::optional<std::string> ServerEntry::refusal() const {
    if (!isOpen()) return refusalText(serverInfo);
    if (!isCompatible) return refusalText(versionInfo);
    return {};
}

void curl_server_list(Owner& owner, OnReply<ServerList> done) {
    const AccountType service = storedAccountType();
    const auto read = [service](std::string_view body) { return readServerList(body, service); };
    askService(owner, serversRequest(service, false), read, std::move(done));
}

void curl_server_list_for_check(Owner& owner, OnReply<ServerList> done) {
    const AccountType service = storedAccountType();
    const auto read = [service](std::string_view body) { return readServerList(body, service); };
    HttpRequest request = serversRequest(service, false);
    request.timeOut = CHECK_LIST_TIME_OUT;
    askService(owner, std::move(request), read, std::move(done));
}

void curl_recommended_server(Owner& owner, OnReply<ServerEntry> done) {
    curl_recommended_server(owner, std::move(done), storedAccountType());
}

void curl_recommended_server(Owner& owner, OnReply<ServerEntry> done, AccountType service) {
    const auto read = [service](std::string_view body) { return readRecommendedServer(body, service); };
    HttpRequest request = serversRequest(service, true);
    request.timeOut = RECOMMENDATION_TIME_OUT;
    askService(owner, std::move(request), read, std::move(done));
}

void curl_role_list(Owner& owner, const std::string& serverID, const std::string& userID, const std::string& serverHost,
                    const OnReply<RoleListReply>& done) {
    if (storedAccountType() == AccountType::Publisher) return askGameServerForRoles(owner, serverID, serverHost, done);
    const std::string url = g_platform.serverHost + makerRolesPath(serverID, userID) + socialProof(userID);
    sendToService(owner, serviceGet(url), [done](const HttpResponse& response) {
        auto reply = readMakerRoles(response.body);
        if (reply) reply->cameThrough = response.succeeded;
        done(reply);
    });
}

void curl_server_list_vi(Owner& owner, const std::string& client, const std::string& channel,
                         OnReply<std::vector<ViServerEntry>> done) {
    const std::string query =
        urlQuery({{"client", client}, {"channel", channel}, {"UserName", preferences().getString(pref::USER_ID)}});
    askService(owner, serviceGet(settings().text("viListHost") + "/serverlist.php?" + query), readViServerList,
               std::move(done));
}

}  // namespace ink
