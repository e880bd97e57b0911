// The settings that every client needs, whatever it goes on to do.
#include <fmt/format.h>

#include "platform/base/Digest.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr std::int64_t MAKER_ACCOUNT_CHANNEL = 20002;

/// Four letters and eight digits.
std::string makeLoginSalt() {
    std::string salt;
    for (const unsigned char byte : randomBytes(4)) salt += static_cast<char>('a' + byte % 26);
    for (const unsigned char byte : randomBytes(8)) salt += static_cast<char>('0' + byte % 10);
    return salt;
}

const Feature deployment([](Sandbox& sandbox) {
    sandbox.settings["channel"] = MAKER_ACCOUNT_CHANNEL;
    sandbox.settings["game"] = "ink";
    sandbox.settings["serverHost"] = sandbox.web.address();
    // Some addresses are a game server's bare host with a path, so they name a port that is not ours to take.
    sandbox.settings["httpConnectTo"] = fmt::format("127.0.0.1:{}", sandbox.web.port());
    sandbox.settings["bridge.account"] = "sandbox_player";

    sandbox.settings["loginSalt"] = makeLoginSalt();
    sandbox.secret("requestSigningKey");
    sandbox.secret("socialSigningKey");
});

}  // namespace
}  // namespace ink::sandbox
