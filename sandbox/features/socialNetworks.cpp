// The social networks' service, as the channel's SDK reaches it: it logs a player in through a network, binds the game
// account to one, with gold for the first bind, and takes the shares.
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/Digest.h"
#include "platform/base/Numbers.h"
#include "sandbox/Language.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

using nlohmann::json;

/// What the first bind pays, as the social screen promises.
constexpr double FIRST_BIND_GOLD = 50;

struct SocialBinds {
    explicit SocialBinds(Role&) {}

    std::set<int> networks;
    bool rewarded = false;
    /// The texts shared, oldest first.
    std::vector<std::string> shares;
};

/// The played role's connection, whose edition words the answer; none before it has connected.
Session* playerSession(Sandbox& sandbox) {
    if (!sandbox.hasClients()) return nullptr;
    Session& newest = sandbox.session();
    return &newest.role() == &sandbox.player() ? &newest : nullptr;
}

std::string answer(bool success, const std::string& message) {
    return json{{"success", success}, {"message", message}}.dump();
}

/// The SDK vouches for the account it names with the social signing key.
bool isVouchedFor(Sandbox& sandbox, const WebRequest& request) {
    return !request.param("user").empty() &&
           request.param("sign") == hmacSha256(sandbox.secret("socialSigningKey"), request.param("user"));
}

std::string bind(Sandbox& sandbox, const WebRequest& request) {
    Session* session = playerSession(sandbox);
    const Edition edition = session ? session->edition : Edition::Chinese;
    const auto network = parseInteger(request.param("network"));
    if (!isVouchedFor(sandbox, request) || !network) {
        return answer(false, inLanguageOf(edition, "绑定失败", "Liên kết thất bại"));
    }
    SocialBinds& binds = sandbox.player().state<SocialBinds>();
    binds.networks.insert(static_cast<int>(*network));
    // The client tells the gold itself, as the notice of the new totals comes.
    if (!binds.rewarded && session) {
        binds.rewarded = true;
        grantAndReport(*session, {.gold = FIRST_BIND_GOLD});
    }
    return answer(true, inLanguageOf(edition, "绑定成功", "Liên kết thành công"));
}

/// A login through a network, from the start screen's form: no role has connected yet. With no account the player
/// cancelled it.
std::string logIn(Sandbox& sandbox, const WebRequest& request) {
    if (!isVouchedFor(sandbox, request) || !parseInteger(request.param("network"))) {
        return answer(false, "授权登录失败");
    }
    return answer(true, "授权登录成功");
}

std::string share(Sandbox& sandbox, const WebRequest& request) {
    Session* session = playerSession(sandbox);
    const Edition edition = session ? session->edition : Edition::Chinese;
    const auto network = parseInteger(request.param("network"));
    SocialBinds& binds = sandbox.player().state<SocialBinds>();
    if (!isVouchedFor(sandbox, request) || !network || !binds.networks.contains(static_cast<int>(*network))) {
        return answer(false, inLanguageOf(edition, "分享失败", "Chia sẻ thất bại"));
    }
    binds.shares.push_back(request.param("text"));
    return answer(true, inLanguageOf(edition, "分享成功", "Chia sẻ thành công"));
}

const Feature socialNetworks([](Sandbox& sandbox) {
    sandbox.web.route("/sns/login", [&sandbox](const WebRequest& request) { return logIn(sandbox, request); });
    sandbox.web.route("/sns/bind", [&sandbox](const WebRequest& request) { return bind(sandbox, request); });
    sandbox.web.route("/sns/share", [&sandbox](const WebRequest& request) { return share(sandbox, request); });
    sandbox.settings["bridge.socialService"] = sandbox.web.address() + "/sns/";
});

}  // namespace
}  // namespace ink::sandbox
