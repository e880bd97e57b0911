#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ink {

enum class PlatformType { Ios = 1, Android = 2, Desktop = 3 };

/// What the game may ask about the machine it runs on.
struct DeviceTraits {
    PlatformType platform = PlatformType::Desktop;
    bool wifi = true;
    bool ipad = false;
    bool iphone5 = false;
};
DeviceTraits& deviceTraits();

PlatformType ink_get_platform_type();
bool ink_isWifiNetwork();
bool ink_is_ios_ipad();
bool ink_is_ios_iphone5();

std::string ink_makeUUID();
/// Identifiers for install reports. Both are made up once per installation and tell nothing of the hardware.
std::string ink_mac_addr();
std::string ink_guid_idfa();

/// Opens an http or https page in the system's browser, and refuses any other address. False when it was refused or
/// no browser could be started.
bool ink_openURL(std::string_view url);
/// Puts another function in the browser's place, which answers whether it opened the page; an empty one puts the
/// browser back.
void setUrlOpener(std::function<bool(const std::string&)> opener);

/// 1 once the app has been in the background: a connection lost then is re-established without asking.
int ink_gameState();
void ink_gameState(int state);

/// What the main loop is to do when this frame is over.
enum class RunRequest { Continue, Exit, Restart };
RunRequest runRequest();
void setRunRequest(RunRequest request);

/// Quits the app when this frame is over.
void ink_exitGame();

}  // namespace ink
