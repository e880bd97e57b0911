/*
 * Builds the account dialog, a card of the role in play above a set of buttons, and carries out
 * the logout behind one of them. The buttons call free functions or static methods, so none of
 * them needs the dialog to stay open. Logging out takes one of several routes, chosen by the
 * channel's id or name, and each route passes through cleanUserData(), either at once or when the
 * channel's SDK reports the logout done. What follows, a start screen or the SDK's own account
 * switch, again depends on the channel.
 */
#include "game/screens/settings/AccountInfoLayer.h"

#include <fmt/format.h>

#include "game/channel/ChannelRecord.h"
#include "game/entry/Connection.h"
#include "game/entry/Navigation.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/accounts/ChangePasswordLayer.h"
#include "game/screens/accounts/ServerListLayer.h"
#include "game/screens/accounts/ServerRoleLayer.h"
#include "game/state/LoginChecks.h"
#include "game/state/LoginState.h"
#include "game/state/RoleStore.h"
#include "game/state/StoredAccount.h"
#include "game/tables/xml_heroRun.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "platform/shell/InkChannel_Help.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

void chooseServer() {
    if (g_platform.isVi()) return ServerListLayer::Show(false, true);
    ServerRoleLayer::Show(false, true);
}

/// Where no start screen opens here, the channel's SDK leads back to one.
void exitAccount() {
    InkChannel_Help& bridge = InkChannel_Help::sharedInstance();
    // On these two channels the data is cleaned only once the SDK reports success, so until then
    // the role and its connection stay as they are.
    if (g_platform.id == CHANNEL_DROMEL_WDJ || g_platform.id == CHANNEL_WDJ) {
        bridge.loginout();
        return bridge.insertFuncForKey(Owner::forever(), BridgeEvent::LoginoutSuccessed,
                                       AccountInfoLayer::cleanUserData);
    }

    // Everywhere else the local data goes first, without waiting for an answer from the SDK.
    AccountInfoLayer::cleanUserData();
    bridge.loginout();
    const std::string& channel = g_platform.name;
    if (channel == "91" || channel == "dianjin") return;
    if (channel == "kuaiyong" || channel == "xy") return bridge.switchAccount();
    // The start screen opens from here for the remaining channels, and these two names have it
    // told that nobody is logged in.
    const bool isNotLogin = channel == "360" || channel == "360sns";
    take(StartScreenEntry{.isNotLogin = isNotLogin});
}

}  // namespace

const ListedScreen<AccountInfoLayer> listed;
const Entrance toAccountInfo{Destination::AccountInfo, AccountInfoLayer::show};

void AccountInfoLayer::show() {
    openScreen<AccountInfoLayer>();
}

// Static, because the SDK's logout event calls it with no dialog at hand.
void AccountInfoLayer::cleanUserData() {
    g_isLoginInGame = false;
    g_keepLiveTimeOut = false;
    g_isFirstLoginGame = true;
    // Whichever start screen follows, now or through the channel's SDK, nothing of the role left waits to show there.
    endTheRolesDelays();
    closeScreen<AccountInfoLayer>();
    preferences().setInteger(pref::ROLE_ID, NO_ROLE);
    clearStoredAccount();
    // The connection closes last, when the flags, the role's id and the stored account have
    // already been reset.
    disconnectServer();
}

AccountInfoLayer::AccountInfoLayer() : SettingsDialog("UI/317.png") {
    addRoleCard();
    // With invalid login data the card stands alone, without the ways to another server, a new
    // password or the logout.
    if (!isLoginDataInvalid()) addButtons();
}

void AccountInfoLayer::addRoleCard() {
    constexpr Size HEAD_FRAME{48.5, 46};
    Node& frame = panel().add<DynamicSprite>("UI/ui_4_115.png").sized(HEAD_FRAME).at(140, 192);
    frame.add<DynamicSprite>(fmt::format("HeroHeads/{}.png", roleHeadPicture(g_leadHero.hero_id)))
        .sized(40, 40)
        .at(HEAD_FRAME.center());

    const std::string level = joinWords({commonText("common.label.level"), ":", g_leadHero.level});
    double y = 210;
    // Three lines, 18 apart, at 210, 192 and 174: the middle one, the role's name, is level with
    // the centre of the head's frame.
    for (const std::string& line : {level, g_leadHero.rolename, preferences().getString(pref::SER_NAME)}) {
        panel().add<Label>(line, 12, TEXT_PLAIN).anchored(Anchor::Left).at(178, y).fitted(210);
        y -= 18;
    }
}

void AccountInfoLayer::addButtons() {
    const auto addButton = [this](const std::string& caption, Point position, std::function<void()> onTap) {
        const ButtonArt art = buttonTrio("UI/ui_7_36");
        panel().add<PictureButton>(art, Size{108, 34}, std::move(onTap)).at(position).withPicture(caption);
    };
    addButton("UI/325.png", {135, 118}, chooseServer);
    // Both upper buttons lead to the same choice, and only their pictures differ.
    addButton("UI/324.png", {280, 118}, chooseServer);
    addButton("UI/322.png", {135, 64}, exitAccount);
    // A password can be changed only where neither a channel's SDK nor a social login handles
    // signing in; otherwise the lower right place stays empty.
    if (!g_platform.isHaveLoginSDK && !isSocialLogin()) addButton("UI/323.png", {280, 64}, ChangePasswordLayer::show);
}

}  // namespace ink
