#include "platform/shell/Device.h"

#include <array>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Digest.h"
#include "platform/base/Log.h"
#include "platform/net/Url.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

int gameState = 0;
RunRequest pendingRequest = RunRequest::Continue;
std::function<bool(const std::string&)> urlOpener;

/// The desktop's opener, run directly with the address as its one argument: no shell reads the address.
bool openInBrowser(std::string url) {
    std::string program = "xdg-open";
    const std::array<char*, 3> arguments{program.data(), url.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        logWarning("cannot start the browser");
        return false;
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

DeviceTraits& deviceTraits() {
    static DeviceTraits traits;
    return traits;
}

PlatformType ink_get_platform_type() {
    return deviceTraits().platform;
}

bool ink_isWifiNetwork() {
    return deviceTraits().wifi;
}

bool ink_is_ios_ipad() {
    return deviceTraits().ipad;
}

bool ink_is_ios_iphone5() {
    return deviceTraits().iphone5;
}

std::string ink_makeUUID() {
    std::string bytes = randomBytes(16);
    // The version (4: random) and variant bits of RFC 4122.
    bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);
    std::string digits = toHex(bytes);
    for (const std::size_t dash : {8, 13, 18, 23}) digits.insert(dash, "-");
    return digits;
}

std::string ink_guid_idfa() {
    constexpr std::string_view KEY = "installation_id";
    if (preferences().getString(KEY).empty()) {
        preferences().setString(KEY, ink_makeUUID());
        preferences().flush();
    }
    return preferences().getString(KEY);
}

std::string ink_mac_addr() {
    const std::string digits = md5(ink_guid_idfa());
    // 02 marks an address that no manufacturer assigned.
    std::string address = "02";
    for (std::size_t octet = 0; octet < 5; ++octet) address += ":" + digits.substr(octet * 2, 2);
    return address;
}

bool ink_openURL(std::string_view url) {
    if (!isWebAddress(url)) {
        logWarning("refused to open an address that is not http or https");
        return false;
    }
    if (urlOpener) return urlOpener(std::string(url));
    return openInBrowser(std::string(url));
}

void setUrlOpener(std::function<bool(const std::string&)> opener) {
    urlOpener = std::move(opener);
}

int ink_gameState() {
    return gameState;
}

void ink_gameState(int state) {
    gameState = state;
}

RunRequest runRequest() {
    return pendingRequest;
}

void setRunRequest(RunRequest request) {
    pendingRequest = request;
}

void ink_exitGame() {
    setRunRequest(RunRequest::Exit);
}

}  // namespace ink
