/*
 * Logs a guest in to an existing account and binds the role to it through three chained requests:
 * login, role list, bind. A step starts only from a reply that went through, and the callbacks
 * carry copies of the name and password, so editing the boxes meanwhile does not change what is
 * bound.
 */
#include "game/screens/accounts/AccountLoginLayer.h"

#include "game/channel/ChannelRecord.h"
#include "game/channel/MakerService.h"
#include "game/screens/accounts/AccountRegisterLayer.h"
#include "game/state/StoredAccount.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"

namespace ink {

void AccountLoginLayer::show() {
    openScreen<AccountLoginLayer>();
}

AccountLoginLayer::AccountLoginLayer() : GuestBindingForm("UI/3200.png") {
    // As long as the password check allows, so that every password that the registration form takes can be typed.
    constexpr int LONGEST_PASSWORD = 20;
    fields->addPassword(commonText("common.label.password"), LONGEST_PASSWORD);
    addMainButton("UI/078.png", [this] { logIn(); });
    addLink(commonText("account.label.registerTip"), AccountRegisterLayer::show);
}

void AccountLoginLayer::logIn() {
    if (!fields->check()) return;
    const std::string userID = fields->name();
    const std::string password = fields->password();
    curl_vesk_login(*this, userID, password, whileWaiting([=, this](const auto& reply, bool waited) {
        // The binding test comes first, so a reply that arrives during a binding is dropped before
        // `wentThrough` can show its failure.
        if (!isBinding() && wentThrough(reply, waited)) bindIfThereIsRoom(userID, password);
    }));
}

void AccountLoginLayer::bindIfThereIsRoom(const std::string& userID, const std::string& password) {
    curl_role_list(*this, storedServerID(), userID, {}, whileWaiting([=, this](const auto& reply, bool waited) {
        if (isBinding() || !wentThrough(reply, waited)) return;
        // An account with exactly `MAX_ROLES_PER_SERVER` roles is already full.
        if (reply->roles.size() >= MAX_ROLES_PER_SERVER) return showFailure(commonText("account.tip.maxBind"), waited);
        bind(userID, password);
    }));
}

const ListedScreen<AccountLoginLayer> listed;

}  // namespace ink
