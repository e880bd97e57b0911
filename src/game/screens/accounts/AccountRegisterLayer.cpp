/*
 * Registers a new account for a guest and then binds the role to it with the same name and
 * password. Nothing is sent until `check` has passed the name, the password and its repetition.
 * The link swaps this form for the login form, whose own link leads back.
 */
#include "game/screens/accounts/AccountRegisterLayer.h"

#include "game/channel/MakerService.h"
#include "game/screens/accounts/AccountLoginLayer.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"

namespace ink {

void AccountRegisterLayer::show() {
    openScreen<AccountRegisterLayer>();
}

AccountRegisterLayer::AccountRegisterLayer() : GuestBindingForm("UI/321.png") {
    fields->addPassword(commonText("common.label.password"));
    fields->addRepetition(commonText("common.label.secondPassword"));
    addMainButton("UI/255.png", [this] { submit(); });
    addLink(commonText("account.label.loginTip"), AccountLoginLayer::show);
}

void AccountRegisterLayer::submit() {
    if (!fields->check()) return;
    const std::string userID = fields->name();
    const std::string password = fields->password();
    curl_vesk_register(*this, userID, password, whileWaiting([=, this](const auto& reply, bool waited) {
        if (!isBinding() && wentThrough(reply, waited)) bind(userID, password);
    }));
}

const ListedScreen<AccountRegisterLayer> listed;

}  // namespace ink
