// The publisher's account API, the game server's role query and the Vietnamese publisher's server list.
#include <nlohmann/json.hpp>

#include "sandbox/Accounts.h"
#include "sandbox/Belongings.h"
#include "sandbox/RoleRegistry.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

using nlohmann::json;

// Answers both an unknown account and a password that doesn't match, in logIn and in
// changePassword.
constexpr const char* WRONG_PASSWORD = "账号或密码错误";
constexpr const char* WRONG_SIGNATURE = "签名错误";

// A refusal carries status 0 and no data field, so a reader must check status before it reaches
// for data.
std::string refusal(const char* info) {
    return json{{"status", 0}, {"info", info}}.dump();
}

// The default is an empty object, so data is present even when a handler has nothing to return; a
// plain json default would be written as null.
std::string success(const char* info, const json& data = json::object()) {
    return json{{"status", 1}, {"info", info}, {"data", data}}.dump();
}

// Each handler passes its own field list, which has to agree with the fields that the caller
// signed. Handlers run this check before they look up or change an account.
bool isGenuine(Sandbox& sandbox, const WebRequest& request, std::initializer_list<std::string_view> signedFields) {
    return isSigned(request, signedFields, sandbox.secret("publisherSigningKey"));
}

// Points into the stored accounts, so a write through the result changes the account itself. An
// unknown name gives null, which callers must test first.
PublisherAccount* namedAccount(Sandbox& sandbox, const WebRequest& request) {
    auto& accounts = sandbox.state<PublisherAccounts>().byName;
    const auto found = accounts.find(request.param("username"));
    return found == accounts.end() ? nullptr : &found->second;
}

/// The positions that the two layouts share.
json serverRow(const GameServer& server) {
    // Rows are read by position, not by key: these nine values fill indexes 0 to 8, and each
    // caller appends its own columns after them. A value added here would shift those.
    return {server.id, server.name, server.host, std::to_string(server.port), "ink", "1", server.iswalled, "1.0.0", ""};
}

// Server "3" becomes "p3". It is the last column in both layouts.
std::string originalId(const GameServer& server) {
    return "p" + server.id;
}

std::string logIn(Sandbox& sandbox, const WebRequest& request) {
    if (!isGenuine(sandbox, request, {"appid", "username", "password", "time"})) return refusal(WRONG_SIGNATURE);
    const PublisherAccount* account = namedAccount(sandbox, request);
    // The parameter is compared with the stored digest as it arrives, so the client must send the
    // digest, not the plain password.
    if (!account || account->passwordDigest != request.param("password")) return refusal(WRONG_PASSWORD);

    // Starts as an array so that an account without history gets [] and not null.
    json played = json::array();
    // The outer loop runs over the history, so rows keep its order, latest first, as recordHistory
    // stores it. An id that is no longer in the server list yields no row.
    for (const std::string& id : account->playedServers) {
        for (const GameServer& server : sandbox.state<GameServers>().list) {
            if (server.id == id) played.emplace_back(serverRow(server)).push_back(originalId(server));
        }
    }
    return success(
        "登录成功",
        {{"uid", std::to_string(account->uid)}, {"username", request.param("username")}, {"servers", played}});
}

std::string registerAccount(Sandbox& sandbox, const WebRequest& request) {
    if (!isGenuine(sandbox, request, {"appid", "username", "password", "time"})) return refusal(WRONG_SIGNATURE);
    // The name must be free before add runs; a taken name leaves the existing account as it is.
    if (namedAccount(sandbox, request)) return refusal("该账号已被注册");
    const std::string name = request.param("username");
    const int uid = sandbox.state<PublisherAccounts>().add(name, request.param("password")).uid;
    // The uid goes out as a number here, whereas logIn sends it as text.
    return success("注册成功", {{"uid", uid}, {"username", name}});
}

std::string changePassword(Sandbox& sandbox, const WebRequest& request) {
    if (!isGenuine(sandbox, request, {"appid", "username", "oldpwd", "newpwd", "time"}))
        return refusal(WRONG_SIGNATURE);
    PublisherAccount* account = namedAccount(sandbox, request);
    if (!account || account->passwordDigest != request.param("oldpwd")) return refusal(WRONG_PASSWORD);
    // Takes effect at once: the next logIn compares against this digest.
    account->passwordDigest = request.param("newpwd");
    return success("密码已修改");
}

// Success is a bare array of rows without the status envelope; only a refusal is an object.
std::string listServers(Sandbox& sandbox, const WebRequest& request) {
    if (!isGenuine(sandbox, request, {"appid", "gameid", "username", "time"})) return refusal(WRONG_SIGNATURE);
    const auto& servers = sandbox.state<GameServers>();
    json rows = json::array();
    std::vector<GameServer> recommended;
    // With no recommended server the vector stays empty, and a request for rows "1" gets [].
    if (const GameServer* newest = servers.recommended()) recommended.push_back(*newest);
    for (const GameServer& server : request.param("rows") == "1" ? recommended : servers.list) {
        json& row = rows.emplace_back(serverRow(server));
        // Adds indexes 9 to 12, so the original id sits at 12 here but at 9 in the login's rows.
        row.insert(row.end(),
                   {std::to_string(server.state), server.isCompatible ? "1" : "0", server.message, originalId(server)});
    }
    return rows.dump();
}

std::string recordHistory(Sandbox& sandbox, const WebRequest& request) {
    if (!isGenuine(sandbox, request, {"appid", "gameid", "username", "serverid", "time"}))
        return refusal(WRONG_SIGNATURE);
    PublisherAccount* account = namedAccount(sandbox, request);
    if (!account) return refusal("账号不存在");
    // Inserted at the front to keep the latest server first.
    account->playedServers.insert(account->playedServers.begin(), request.param("serverid"));
    return success("");
}

/// The query names no server: the host that it was sent to does. Servers that share a host answer for each other.
std::string listRoles(Sandbox& sandbox, const WebRequest& request) {
    json rows = json::array();
    for (const GameServer& server : sandbox.state<GameServers>().list) {
        // The colon ends the host name, so a server on "s1" does not answer for "s10:8080". A
        // header without a port matches no server.
        if (!request.header("host").starts_with(server.host + ":")) continue;
        for (Role* role : sandbox.state<RoleRegistry>().rolesOf(request.param("name"), server.id)) {
            const RoleRecord& record = role->state<RoleRecord>();
            rows.push_back({{"charac_name", record.rolename},
                            {"lvl", record.level},
                            {"hero_id", record.hero_id},
                            {"vip_lvl", record.vip_level},
                            {"charac_id", role->id},
                            {"is_default_recharge", 0}});
        }
    }
    return rows.dump();
}

/// Without a server to offer the service answers nothing at all.
std::string listViServers(Sandbox& sandbox, const WebRequest& request) {
    const auto& servers = sandbox.state<GameServers>().viList;
    if (servers.empty()) return {};
    json rows = json::array();
    for (const GameServer& server : servers) {
        // The channel is echoed from the request, and the port is sent as text.
        rows.push_back({{"serverID", server.id},
                        {"serverName", server.name},
                        {"serverHost", server.host},
                        {"serverPort", std::to_string(server.port)},
                        {"channelId", request.param("channel")}});
    }
    return rows.dump();
}

const Feature publisherAccounts([](Sandbox& sandbox) {
    // Both hosts point at the sandbox's own web server, where the routes below are registered.
    sandbox.settings["publisherHost"] = sandbox.settings["viListHost"] = sandbox.web.address();
    sandbox.secret("publisherSigningKey");
    const auto serve = [&sandbox](const std::string& path, std::string (*answer)(Sandbox&, const WebRequest&)) {
        // std::ref makes the handlers share this sandbox; bind_front would otherwise store a copy.
        // The request remains as the one open argument.
        sandbox.web.route(path, std::bind_front(answer, std::ref(sandbox)));
    };
    serve("/mobileapi/login", logIn);
    serve("/mobileapi/register", registerAccount);
    serve("/mobileapi/password", changePassword);
    serve("/mobileapi/servers", listServers);
    serve("/mobileapi/history", recordHistory);
    serve("/public/account_query/loginname", listRoles);
    serve("/serverlist.php", listViServers);
});

}  // namespace
}  // namespace ink::sandbox
