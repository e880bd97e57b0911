// What the login calls and is not written yet. Each is weak: the real definition takes its place when it appears.
#include "game/channel/PublisherApi.h"
#include "game/channel/Reports.h"
#include "game/channel/ServerLists.h"
#include "game/screens/accounts/GuestBinding.h"
#include "game/screens/login/FirstScene.h"
#include "game/screens/map/NXNPC.h"
#include "game/state/StoredAccount.h"
#include "game/state/Task.h"
#include "platform/base/NotBuilt.h"

namespace ink {

[[gnu::weak]] void curl_morvane_register() {
    notBuilt("accounts");
}
[[gnu::weak]] void curl_wanpu_register() {
    notBuilt("accounts");
}
[[gnu::weak]] void reportLevelReached(int) {
    notBuilt("accounts");
}
[[gnu::weak]] void curl_app_activity() {
    notBuilt("accounts");
}
[[gnu::weak]] void curl_send_game_state(GameStep) {
    notBuilt("accounts");
}
[[gnu::weak]] void curl_dromel_history_server(const std::string&) {
    notBuilt("accounts");
}
[[gnu::weak]] void curl_role_list(Owner&, const std::string&, const std::string&, const std::string&,
                                  OnReply<RoleListReply>) {
    notBuilt("accounts");
}
[[gnu::weak]] AccountType storedAccountType() {
    return AccountType::Maker;
}
[[gnu::weak]] void storeAccountType(AccountType) {
    notBuilt("accounts");
}
[[gnu::weak]] void returnToKeptRole() {
    notBuilt("accounts");
}
[[gnu::weak]] void AccountRegisterLayer::show() {
    notBuilt("accounts");
}
[[gnu::weak]] void Task::init() {
    notBuilt("quests");
}
[[gnu::weak]] void Task::initFuncIsOpened() {
    notBuilt("quests");
}
[[gnu::weak]] bool isPlayingAsGuest() {
    return false;
}

[[gnu::weak]] void NXHero::setHeroTitle(std::int64_t) {
    notBuilt("city");
}
[[gnu::weak]] void NXHero::setHeroFashion(std::int64_t, int) {
    notBuilt("city");
}

[[gnu::weak]] const SocialNetwork* channelNetwork(SnsNetwork) {
    notBuilt("sharing");
    return nullptr;
}

}  // namespace ink
