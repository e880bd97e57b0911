// The settings that every client needs, whatever it goes on to do.
#include <fmt/format.h>

#include "platform/base/Digest.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr std::int64_t MAKER_ACCOUNT_CHANNEL = 10001;
constexpr std::int64_t TEST_BATTLE_PORT = 9152;

/// Four letters and eight digits.
std::string makeLoginSalt() {
    std::string salt;
    for (const unsigned char byte : randomBytes(4)) salt += static_cast<char>('a' + byte % 26);
    for (const unsigned char byte : randomBytes(8)) salt += static_cast<char>('0' + byte % 10);
    return salt;
}

/// Names of a domain that is reserved for examples: none of them leads anywhere.
void addPagesAndContacts(Sandbox& sandbox) {
    sandbox.settings.insert({
        {"maker.site", "ink.example"},
        {"maker.page", "https://ink.example"},
        {"maker.iosPage", "https://ios.ink.example"},
        {"maker.championHost", "s1.ink.example"},
        {"maker.iosChampionHost", "ios1.ink.example"},
        {"maker.qq", "10000001"},
        {"maker.phone", "400-000-0001"},
        {"maker.wechat", "inkblade"},
        {"maker.group", "20000001"},
        {"maker.sns.qq", "@inkblade"},
        {"maker.sns.sina", "@inkblade"},
        {"maker.sns.360", "@inkblade"},
        {"publisher.site", "publisher.example"},
        {"publisher.page", "https://publisher.example"},
        {"publisher.championHost", "s1.publisher.example"},
        {"publisher.qq", "10000002"},
        {"publisher.phone", "400-000-0002"},
        {"publisher.group", "20000002  20000003"},
        {"publisher.sns.qq", "@publisher"},
        {"vi.site", "vi.ink.example"},
        {"vi.championHost", "s1.vi.ink.example"},
        {"91.page", "https://store.example"},
        {"appStorePage", "https://apps.example/id100000001"},
    });
}

const Feature deployment([](Sandbox& sandbox) {
    sandbox.settings["channel"] = MAKER_ACCOUNT_CHANNEL;
    sandbox.settings["game"] = "ink";
    sandbox.settings["serverHost"] = sandbox.web.address();
    // Some addresses are a game server's bare host with a path, so they name a port that is not ours to take.
    sandbox.settings["httpConnectTo"] = fmt::format("127.0.0.1:{}", sandbox.web.port());
    sandbox.settings["testBattlePort"] = TEST_BATTLE_PORT;
    addPagesAndContacts(sandbox);
    sandbox.settings["bridge.account"] = "sandbox_player";

    sandbox.settings["loginSalt"] = makeLoginSalt();
    sandbox.secret("requestSigningKey");
    sandbox.secret("socialSigningKey");
});

}  // namespace
}  // namespace ink::sandbox
