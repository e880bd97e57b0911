#include "game/screens/login/RegisterLayer.h"

#include <algorithm>

#include "game/channel/ChannelRecord.h"
#include "game/channel/PublisherApi.h"
#include "game/channel/Reports.h"
#include "game/channel/ServerLists.h"
#include "game/entry/Connection.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/protocol/protocol_s2c_login.h"
#include "game/screens/login/GameLoadingLayer.h"
#include "game/screens/login/RoleSelector.h"
#include "game/screens/start/AppStartLayer.h"
#include "game/state/Asker.h"
#include "game/state/LoginChecks.h"
#include "game/state/LoginState.h"
#include "game/state/StoredAccount.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Clock.h"
#include "platform/base/Utf8.h"
#include "platform/engine/Font.h"
#include "platform/shell/InkAlertLayer.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

constexpr int MAX_NAME_CHARACTERS = 6;
constexpr double RETURN_TIMEOUT = 20;
constexpr double CONTROLS_Y = 32;
constexpr double ANDROID_NAME_DROP = 8;

bool isPublisherAccount() {
    return storedAccountType() == AccountType::Publisher;
}

void logInAgain() {
    connectAndWaitForLogin(RETURN_TIMEOUT);
}

/// The role that was played, or else the account's first. The first alone could be another role of the account on
/// that server, and the player asked to go back to the one he left.
std::int64_t roleToReturnTo(const std::vector<RoleEntry>& roles) {
    const std::int64_t played = preferences().getInteger(pref::ROLE_ID);
    if (std::ranges::count(roles, played, &RoleEntry::roleID) > 0) return played;
    return roles.empty() ? 0 : roles.front().roleID;
}

/// The name without the characters that the typeface has no glyph for, such as emoji.
std::string drawablePart(std::string_view name) {
    std::u32string kept = toCodePoints(name);
    std::erase_if(kept, [](char32_t character) { return !typefaceDraws(character); });
    return toUtf8(kept);
}

void returnToMakerRole() {
    storeAccountType(AccountType::Maker);
    if (g_platform.startScreen == StartScreen::Appstore) return AppStartLayer::loginGame();
    // The other maker builds' start screens have no way back into a role of their own. Left here, the back button
    // would do nothing on a server already left, so the kept role is entered straight away.
    logInAgain();
}

}  // namespace

void RegisterLayer::show() {
    runAppScene([](Scene& scene) { scene.add<RegisterLayer>(); }, 0);
}

RegisterLayer::RegisterLayer() {
    selector = add<RoleSelector>();
    addNameBox();
    if (!g_platform.isVi()) addRandomNameControl();
    add<TextButton>(
        commonText("login.label.create"), [this] { createRole(); }, Size{96, 30})
        .at(416, CONTROLS_Y);
    add<TextButton>(commonText("mail.label.cancel"), [this] { backToLoginLayer(); }).at(46, CONTROLS_Y);

    roleCreated.connect(*this, [] { GameLoadingLayer::show(); });
    roleNameSuggested.connect(*this, [this] { nameBox->setText(suggestedRoleName); });
}

void RegisterLayer::onEnter() {
    curl_send_game_state(GameStep::CreatingRole);
}

void RegisterLayer::addNameBox() {
    // Android builds have always shown the name's entry a little lower than the buttons beside it.
    const double y = g_platform.type == "android" ? CONTROLS_Y - ANDROID_NAME_DROP : CONTROLS_Y;
    add<DynamicScale9Sprite>("UI/ui_13_237.png", Size{107, 36}).at(235, y);
    // Typing stops at the longest name, so that the box never shows more than the role will be called.
    nameBox = add<EditBox>(Size{97, 28}, commonText("login.label.inputname")).at(235, y).limited(MAX_NAME_CHARACTERS);
    nameBox->ended.connect(*this, [this] { nameBox->setText(ink_subString(nameBox->text(), 0, MAX_NAME_CHARACTERS)); });
}

void RegisterLayer::addRandomNameControl() {
    const auto askForName = [] { sendAndWait<Packet_S2C_LoginGenRandName>(Packet_C2S_LoginGenRandName{}); };
    add<PictureButton>(buttonPair("UI/random_name"), Size{32, 32}, askForName).at(310, CONTROLS_Y);
    send(Packet_C2S_LoginGenRandName{});
}

void RegisterLayer::createRole() {
    if (const std::string drawable = drawablePart(nameBox->text()); drawable != nameBox->text()) {
        showTip("login.tip.undrawableName");
        return nameBox->setText(drawable);
    }
    if (const auto replacement = checkRoleNameIsInvalid(nameBox->text())) return nameBox->setText(*replacement);

    const std::string name{cutToBytes(nameBox->text(), MAX_ROLE_NAME_LEN)};
    if (!roleCreations.begin(name)) return;
    const OfferedHero& hero = selector->selectedHero();
    sendAndWait<Packet_S2C_CreateRoleResult>(Packet_C2S_CreateRole{
        .reg_time = static_cast<std::int32_t>(Clock::seconds()),
        .headid = hero.headId,
        .heroid = hero.heroId,
        .rolename = name,
        .clientType = static_cast<std::int8_t>(g_platform.typeID),
    });
}

void RegisterLayer::backToLoginLayer() {
    // Whichever way back it takes, the player has left this server: a late answer to a creation must not take him
    // into the new role, nor call the role he returns to by its name.
    disconnectServer();
    if (preferences().getBool(pref::ROLE_STORE_TEMPORARY)) {
        preferences().setBool(pref::ROLE_STORE_TEMPORARY, false);
        // Every key that the chooser changed comes back, the login id and the port too, on either account: with the new
        // role's login id or port, the login would find no role there and lead back into this scene.
        returnToKeptRole();
        return isPublisherAccount() ? returnToPublisherRole() : returnToMakerRole();
    }

    // Either keeps the start screen from logging in by itself and coming straight back here.
    if (isPublisherAccount()) {
        g_platform.isAutoLogin = false;
    } else {
        preferences().setString(pref::SER_ID, "");
        preferences().flush();
    }
    AppStartLayer::show();
}

void RegisterLayer::returnToPublisherRole() {
    const WaitingAsker waiting(*this, RETURN_TIMEOUT);
    const auto logInAsKept = [this, waiting](const std::optional<RoleListReply>& reply) {
        // The connection is closed and the played role's server is stored again, so no role can be made here any
        // more: once told, the player goes on from the start screen, with the server he played, as the player does who
        // backs out with nothing to return to. A failure that comes once the wait gave up tells nothing over the scene
        // he stayed on: its back control, with nothing kept to return to any more, leads to that start screen. A list
        // that comes late keeps the role it names for that start screen's login, and takes him nowhere by itself.
        if (!reply) {
            if (!waiting.stillWaitsOn(*this)) return;
            InkAlertLayer::showAlert(commonText("server.tip.noRole"), [](AlertButton) {
                g_platform.isAutoLogin = false;
                AppStartLayer::show();
            });
            return;
        }
        preferences().setInteger(pref::ROLE_ID, roleToReturnTo(reply->roles));
        preferences().flush();
        if (waiting.stillWaitsOn(*this)) logInAgain();
    };
    const Preferences& stored = preferences();
    curl_role_list(*this, stored.getString(pref::SER_ID), storedUserID(), stored.getString(pref::SER_HOST),
                   busyUntilDone({.timeout = RETURN_TIMEOUT}, logInAsKept));
}

const UnlistedScreen<RegisterLayer> unlisted{"comes before the city"};

}  // namespace ink
