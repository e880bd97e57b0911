// The maker's account service.
#include <nlohmann/json.hpp>

#include "platform/base/Digest.h"
#include "platform/base/Strings.h"
#include "sandbox/Accounts.h"
#include "sandbox/Belongings.h"
#include "sandbox/Mail.h"
#include "sandbox/RoleRegistry.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

using nlohmann::json;

// The numbers overlap: 1, 2 and 5 have two names each, and what they mean depends on the request
// being answered.
enum Status {
    Done = 0,
    Refused = 1,
    PhoneIsBound = 1,
    BadPhone = 2,
    /// The bind check's answer for a name that it does not know, such as one stored before the sandbox last started.
    UnknownAccount = 2,
    AlreadyBound = 3,
    WrongCode = 4,
    StaleCode = 5,
    NoRoles = 5
};

constexpr const char* WRONG_PASSWORD = "账号或密码错误";
constexpr const char* WRONG_SIGNATURE = "签名错误";

// The status is taken as json because bindLoginName() sends a text where the others send a number.
// Data left out is written as null: verdict(Done) gives {"data":null,"info":"","status":0}.
std::string verdict(const json& status, const char* info = "", const json& data = nullptr) {
    return json{{"status", status}, {"info", info}, {"data", data}}.dump();
}

// The caller signs the method and the target, joined by one space; the header must equal the same
// HMAC computed here.
bool hasSignature(Sandbox& sandbox, const WebRequest& request) {
    const std::string signedText = request.method + " " + request.target;
    return request.header("signature") == hmacSha256(sandbox.secret("requestSigningKey"), signedText);
}

// Here the name alone is signed, with a key of its own, and the signature comes as a parameter
// instead of a header.
bool isVouchedFor(Sandbox& sandbox, const WebRequest& request, const std::string& name) {
    return request.param("sign") == hmacSha256(sandbox.secret("socialSigningKey"), name);
}

// Null for an unknown name. Unlike the lookup in socialAccount(), this one does not create an
// account.
MakerAccount* findAccount(Sandbox& sandbox, const std::string& name) {
    auto& accounts = sandbox.state<MakerAccounts>().byName;
    const auto found = accounts.find(name);
    return found == accounts.end() ? nullptr : &found->second;
}

/// The account whose name and password the request carries.
MakerAccount* authorized(Sandbox& sandbox, const WebRequest& request) {
    for (auto& [name, account] : sandbox.state<MakerAccounts>().byName) {
        // The header is not decoded. What it would be is built for each account and compared: name
        // "a" with password "b" expects "Basic YTpi". A colon within a name therefore needs no
        // special care.
        if (request.header("authorization") == "Basic " + toBase64(name + ":" + account.password)) return &account;
    }
    return nullptr;
}

/// A social login has no password; its account comes into being with its first role.
MakerAccount* socialAccount(Sandbox& sandbox, const WebRequest& request) {
    const std::string name = std::get<std::string>(sandbox.settings.at("bridge.account"));
    // The name comes from the sandbox's settings, not from the request. The signature is checked
    // first, since the lookup by [] adds the account when it is missing.
    return isVouchedFor(sandbox, request, name) ? &sandbox.state<MakerAccounts>().byName[name] : nullptr;
}

/// The phone requests name their values in the path: ".../username/NAME/mobile/NUMBER".
WebRequest withPathFields(WebRequest request) {
    // The path starts with a slash, so segment 0 is empty, 1 is "restnew" and 2 names the request.
    // In "/restnew/checkBindPhone/username/NAME" segment 3 is the first key and 4 its value.
    constexpr std::size_t FIRST_KEY = 3;
    const auto segments = split(request.path, '/');
    // Keys and values alternate. A last key with no value after it is dropped, and a value from
    // the path replaces a parameter of the same name.
    for (std::size_t i = FIRST_KEY; i + 1 < segments.size(); i += 2)
        request.params[std::string(segments[i])] = segments[i + 1];
    return request;
}

std::string logIn(Sandbox& sandbox, const WebRequest& request) {
    // Checked before the password, so a request that fails both is told of the signature.
    if (!hasSignature(sandbox, request)) return verdict(Refused, WRONG_SIGNATURE);
    return authorized(sandbox, request) ? verdict(Done) : verdict(Refused, WRONG_PASSWORD);
}

std::string registerAccount(Sandbox& sandbox, const WebRequest& request) {
    if (!hasSignature(sandbox, request)) return verdict(Refused, WRONG_SIGNATURE);
    const MakerAccount account{.password = request.param("password")};
    // For a name already taken, emplace changes nothing and reports false, so registering again
    // cannot replace the password.
    const bool isNew = sandbox.state<MakerAccounts>().byName.emplace(request.param("name"), account).second;
    return isNew ? verdict(Done) : verdict(Refused, "该账号已被注册");
}

/// This reply's status is a text.
std::string bindLoginName(Sandbox& sandbox, const WebRequest& request) {
    const bool isSocial = request.param("oauth") == "1";
    // A social request has its own proof, the signed name that socialAccount() checks, so it is
    // spared the header signature.
    if (!isSocial && !hasSignature(sandbox, request)) return verdict("1", WRONG_SIGNATURE);
    MakerAccount* account = isSocial ? socialAccount(sandbox, request) : authorized(sandbox, request);
    if (!account) return verdict("1", WRONG_PASSWORD);
    // The server's id is the last segment of the path. These bindings are what rolesOfAccount()
    // and boundServers() read later.
    account->bindings.push_back({std::string(split(request.path, '/').back()), request.param("login_name")});
    return verdict("0");
}

std::string changePassword(Sandbox& sandbox, const WebRequest& request) {
    MakerAccount* account = authorized(sandbox, request);
    if (!account) return verdict(Refused, WRONG_PASSWORD);
    account->password = request.param("password");
    // Success is an empty reply, not a verdict. From here on authorized() matches the new
    // password.
    return {};
}

// The row has no keys, so its meaning lies in the order of its 14 values, and port and state go as
// text. The server's one message fills the 12th value when the state is above 0 and the 13th when
// the client does not fit: with state 0 and an unfit client, only the 13th has it.
json serverRow(const GameServer& server) {
    // The service words a closed server and a client too old for it apart.
    const std::string closedText = server.state > 0 ? server.message : "";
    const std::string versionText = server.isCompatible ? "" : server.message;
    return {server.id,
            server.name,
            server.host,
            std::to_string(server.port),
            "ink",
            "1",
            server.iswalled,
            "1.0.0",
            "",
            std::to_string(server.state),
            int{server.isCompatible},
            closedText,
            versionText,
            0};
}

std::string listServers(Sandbox& sandbox, const WebRequest& request) {
    const auto& servers = sandbox.state<GameServers>();
    if (request.param("recommond") == "1") {
        // With no server to recommend the service answers nothing, as it does when it fails.
        const GameServer* recommended = servers.recommended();
        return recommended ? serverRow(*recommended).dump() : std::string();
    }
    // Starts as an array so that an empty list is written as [] and not as null. The recommended
    // server above goes out as a bare row, without this outer array.
    json rows = json::array();
    for (const GameServer& server : servers.list) rows.push_back(serverRow(server));
    return rows.dump();
}

std::string rolesReply(Sandbox& sandbox, const WebRequest& request, const std::string& asker,
                       const std::vector<MakerAccount::Binding>& bindings) {
    // The signature must be over the name that the request asks about: the account's in
    // rolesOfAccount(), the login name in rolesOfLoginName().
    if (request.param("oauth") == "1" && !isVouchedFor(sandbox, request, asker))
        return verdict(Refused, WRONG_SIGNATURE);
    json rows = json::array();
    for (const auto& [serverId, loginName] : bindings) {
        // An account may be bound to several servers, but the reply covers just the one asked for.
        if (serverId != request.param("serverid")) continue;
        for (Role* role : sandbox.state<RoleRegistry>().rolesOf(loginName, serverId)) {
            const RoleRecord& record = role->state<RoleRecord>();
            rows.push_back({serverId, loginName, record.rolename, record.level, record.hero_id, record.vip_level});
        }
    }
    return verdict(rows.empty() ? NoRoles : Done, "", rows);
}

std::string rolesOfAccount(Sandbox& sandbox, const WebRequest& request) {
    const std::string name = request.param("username");
    const MakerAccount* account = findAccount(sandbox, name);
    // An unknown account is treated as one without bindings, so it gets NoRoles like an account
    // that has no role on the server.
    return rolesReply(sandbox, request, name, account ? account->bindings : std::vector<MakerAccount::Binding>());
}

std::string rolesOfLoginName(Sandbox& sandbox, const WebRequest& request) {
    const std::string name = request.param("loginname");
    // The one binding is made up from the request itself, so it passes the server filter and no
    // maker account is needed.
    return rolesReply(sandbox, request, name, {{request.param("serverid"), name}});
}

std::string boundServers(Sandbox& sandbox, const WebRequest& request) {
    json ids = json::array();
    if (const MakerAccount* account = findAccount(sandbox, request.param("username"))) {
        for (const auto& binding : account->bindings) ids.push_back(binding.serverId);
    }
    // An unknown account gets Done as well, with an empty list.
    return verdict(Done, "", ids);
}

std::string checkPhone(Sandbox& sandbox, const WebRequest& request) {
    const MakerAccount* account = findAccount(sandbox, withPathFields(request).param("username"));
    if (!account) return verdict(UnknownAccount);
    return verdict(account->phone.empty() ? Done : PhoneIsBound);
}

std::string sendPhoneCode(Sandbox& sandbox, const WebRequest& sent) {
    const WebRequest request = withPathFields(sent);
    MakerAccount* account = findAccount(sandbox, request.param("username"));
    if (!account) return verdict(Refused);
    if (!isDigits(request.param("mobile"))) return verdict(BadPhone);
    if (!account->phone.empty()) return verdict(AlreadyBound);
    account->smsPhone = request.param("mobile");
    // Each request raises the number, so an earlier one no longer binds: once 8 is given out,
    // bindPhone() answers 7 with StaleCode.
    return verdict(Done, "", {{"smsid", ++account->smsid}});
}

std::string bindPhone(Sandbox& sandbox, const WebRequest& sent) {
    // The path must be taken apart first, since the account's name and the signed values are
    // looked up as parameters.
    const WebRequest request = withPathFields(sent);
    MakerAccount* account = findAccount(sandbox, request.param("username"));
    const bool isGenuine =
        isSigned(request, {"username", "login_name", "gameid", "server_id", "mobile", "vdcode", "smsid"},
                 sandbox.secret("phoneBindingKey"));
    if (!account || !isGenuine) return verdict(Refused, WRONG_SIGNATURE);
    // The number and the phone must be those of the latest sendPhoneCode(). This comes before the
    // code itself, so an old request gets StaleCode even with the right code.
    if (request.param("smsid") != std::to_string(account->smsid) || request.param("mobile") != account->smsPhone) {
        return verdict(StaleCode);
    }
    if (request.param("vdcode") != MakerAccounts::PHONE_CODE) return verdict(WrongCode);
    // The reward comes once, to the role that the binding names.
    const bool isFirst = account->phone.empty();
    // Must follow the test for the first binding, which looks at whether this field is empty. The
    // same request sent again passes the checks above, and that test keeps it from a second
    // reward.
    account->phone = account->smsPhone;
    const auto roles = sandbox.state<RoleRegistry>().rolesOf(request.param("login_name"), request.param("server_id"));
    // With no role under that login name the phone is bound all the same, and no letter is sent.
    if (isFirst && !roles.empty()) deliverPhoneBindingReward(sandbox, *roles.front());
    return verdict(Done);
}

const Feature makerAccounts([](Sandbox& sandbox) {
    sandbox.secret("phoneBindingKey");
    const auto serve = [&sandbox](const std::string& path, std::string (*answer)(Sandbox&, const WebRequest&)) {
        // std::ref is needed because bind_front stores copies of its arguments, and the handlers
        // must work on this very sandbox.
        sandbox.web.route("/restnew/" + path, std::bind_front(answer, std::ref(sandbox)));
    };
    serve("player2", logIn);
    serve("player", registerAccount);
    serve("serverEx/*", bindLoginName);
    serve("playerEx/*", changePassword);
    serve("mobileserverex", listServers);
    serve("getRoleInfoFromServerIdEx", rolesOfAccount);
    serve("getRoleInfoFromServerIdByLoginName", rolesOfLoginName);
    serve("getBindServers", boundServers);
    serve("checkBindPhone/*", checkPhone);
    serve("getPhoneCode/*", sendPhoneCode);
    serve("bindPhone/*", bindPhone);
});

}  // namespace
}  // namespace ink::sandbox
