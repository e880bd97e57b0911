#pragma once

#include <functional>
#include <string>

#include "platform/net/HttpClient.h"

/// What the client tells the web hosts. A report is not answered, shown or retried.
namespace ink {

// Install reports to advertising partners; only the App Store build sends them.
void curl_morvane_register();
void curl_wanpu_register();
void curl_domon_register();

/// The device's activation, after each login of the two iOS builds that count it.
void curl_app_activity();

enum class GameStep { CreatingRole = 2, RoleCreated = 3, RoleLoaded = 4 };

/// Tells the chosen game server's web side how far the player has come.
void curl_send_game_state(GameStep step);
void reportLevelReached(int level);

struct Feedback {
    /// From 1 to 3.
    int group{};
    std::string serverID, rolename, title, content;
};

void sendFeedback(Owner& owner, const Feedback& feedback, std::function<void(bool delivered)> done);

/// The same, when the reply interests nobody.
void curl_do_url(std::string url);

}  // namespace ink
