#include "game/channel/Reports.h"

#include <utility>

#include <fmt/format.h>

#include "game/channel/ChannelRecord.h"
#include "game/channel/ServiceCall.h"
#include "platform/base/Numbers.h"
#include "platform/shell/Device.h"
#include "platform/shell/InkChannel_Help.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"
#include "platform/shell/Settings.h"

namespace ink {
namespace {

constexpr std::string_view STORE_APP_ID = "100000001";
constexpr std::string_view UNKNOWN_MAC = "02:00:00:00:00:00";
constexpr std::string_view UNCOUNTED_BUNDLE = "1.1.5.5";
constexpr int LEVEL_STEPS_BASE = 100;

void postToMaker(const std::string& path, std::string form) {
    httpClient().send(servicePost(settings().text("serverHost") + path, std::move(form)));
}

void reportInstall(const std::string& path) {
    if (g_platform.id != CHANNEL_APPSTORE) return;
    std::string mac = ink_mac_addr();
    if (mac.empty()) mac = UNKNOWN_MAC;
    const std::string idfa = ink_guid_idfa();
    postToMaker(path, urlQuery({{"appid", STORE_APP_ID},
                                {"mac", mac},
                                {"idfa", idfa},
                                {"appversion", g_platform.versionCode},
                                {"sign", signatureOf({STORE_APP_ID, mac, idfa}, "activationKey")}}));
}

void reportAppStoreActivation(const std::string& mac, const std::string& idfa, const std::string& time) {
    if (InkChannel_Help::sharedInstance().getVersion() == UNCOUNTED_BUNDLE) return;
    postToMaker("/datacount/IosDeviceVerifyEx/", urlQuery({{"mac_a", mac},
                                                           {"guid", idfa},
                                                           {"timestamp", time},
                                                           {"sign", signatureOf({mac, idfa, time}, "activationKey")},
                                                           {"appId", STORE_APP_ID}}));
}

void reportPartnerActivation(const std::string& mac, const std::string& idfa, const std::string& time) {
    const std::string sign = signatureOf({mac, idfa, STORE_APP_ID, time, g_platform.name}, "activationKey");
    postToMaker("/Datacount/IosDeviceVerifyExByCPS/", urlQuery({{"mac_a", mac},
                                                                {"guid", idfa},
                                                                {"actimestamp", time},
                                                                {"channel", g_platform.name},
                                                                {"appId", STORE_APP_ID},
                                                                {"sign", sign}}));
}

void reportStep(std::int64_t number) {
    const std::string step = std::to_string(number);
    const std::string name = preferences().getString(pref::LOGIN_ID);
    const std::string sign = signatureOf({name, g_platform.name, step, g_platform.type}, "gameStateKey");
    const std::string query = urlQuery({{"name", name},
                                        {"step", step},
                                        {"rolename", ""},
                                        {"platform", g_platform.name},
                                        {"source", g_platform.type},
                                        {"sign", sign}});
    curl_do_url(fmt::format("http://{}{}/state.php?{}", preferences().getString(pref::SER_HOST), gameWebPort(), query));
}

}  // namespace

void curl_morvane_register() {
    reportInstall("/morvane/client/");
}

void curl_wanpu_register() {
    reportInstall("/wanpu/client/");
}

void curl_domon_register() {
    reportInstall("/domob/client?");
}

void curl_app_activity() {
    if (g_platform.id == CHANNEL_APPSTORE) reportAppStoreActivation(ink_mac_addr(), ink_guid_idfa(), timeStampText());
    if (g_platform.id == CHANNEL_KUAIYONG) reportPartnerActivation(ink_mac_addr(), ink_guid_idfa(), timeStampText());
}

void curl_send_game_state(GameStep step) {
    reportStep(static_cast<int>(step));
}

void reportLevelReached(int level) {
    reportStep(std::int64_t{level} + LEVEL_STEPS_BASE);
}

void sendFeedback(Owner& owner, const Feedback& feedback, std::function<void(bool delivered)> done) {
    const std::string server = parseNumber(feedback.serverID) ? "ink-server-" + feedback.serverID : feedback.serverID;
    const std::string form = urlQuery({{"group", std::to_string(feedback.group)},
                                       {"serverid", server},
                                       {"rolename", feedback.rolename},
                                       {"title", feedback.title},
                                       {"content", feedback.content}});
    sendToService(owner, servicePost(settings().text("feedbackHost") + "/game/feedback?", form),
                  [done = std::move(done)](const HttpResponse& response) { done(response.succeeded); });
}

void curl_do_url(std::string url) {
    httpClient().send(serviceGet(std::move(url)));
}

}  // namespace ink
