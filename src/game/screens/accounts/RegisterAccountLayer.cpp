#include "game/screens/accounts/RegisterAccountLayer.h"

#include "game/channel/MakerService.h"
#include "game/channel/Reports.h"
#include "game/screens/accounts/LoginAccountLayer.h"
#include "game/state/StoredAccount.h"
#include "game/toolkit/ScreenList.h"

namespace ink {

void RegisterAccountLayer::show(AccountType type) {
    openScreen<RegisterAccountLayer>(type);
}

RegisterAccountLayer::RegisterAccountLayer(AccountType type) : SlidingForm("UI/321.png"), accountType(type) {
    // Named plainly for either kind of account: only the login form tells the two kinds apart by the field's name.
    fields->addName(commonText("common.label.account"));
    fields->addPassword(commonText("common.label.password"));
    fields->addRepetition(commonText("common.label.secondPassword"));

    addButton("UI/form_back.png", [this] {
        slideOut(TO_THE_RIGHT, [] { LoginAccountLayer::show(LoginAccountLayer::Entry::FromLeft); });
    }).at(135, 55);
    addButton("UI/255.png", [this] { submit(); }).at(PANEL.width - 135, 55);
    slideIn(TO_THE_RIGHT);
}

void RegisterAccountLayer::submit() {
    if (!fields->check()) return;
    const std::string name = fields->name();
    const std::string password = fields->password();

    // The service opens the account whether or not the form still stands when its answer comes: were the answer
    // dropped with the form, the player would find the name taken by an account that the device does not know.
    // Once the wait has given up the form is the player's again: a refusal that comes then tells nothing over it.
    const Handle<RegisterAccountLayer> form(*this);
    if (accountType == AccountType::Publisher) {
        return curl_dromel_register(
            Owner::forever(), name, password,
            AccountFields::whileWaiting([form, registered = isRegistered, password](const auto& reply, bool waited) {
                if (*registered || !wentThrough(form, reply, waited)) return;
                *registered = true;
                storePublisherAccount(*reply, password);
                finish(form);
            }));
    }
    curl_vesk_register(
        Owner::forever(), name, password,
        AccountFields::whileWaiting([form, registered = isRegistered, name, password](const auto& reply, bool waited) {
            if (*registered || !wentThrough(form, reply, waited)) return;
            *registered = true;
            storeMakerAccount(name, password);
            finish(form);
            curl_domon_register();
            curl_wanpu_register();
        }));
}

bool RegisterAccountLayer::wentThrough(const Handle<RegisterAccountLayer>& form,
                                       const std::optional<AccountReply>& reply, bool waited) {
    if (form) return form->fields->wentThrough(reply, waited);
    const auto failure = failureText(reply);
    if (failure) showNotice(*failure);
    return !failure;
}

void RegisterAccountLayer::finish(const Handle<RegisterAccountLayer>& form) {
    // Without the form there is no done movement, and the start screen is only told of the account.
    if (form) form->slideOut(BELOW, [] { accountFormLeft.emit(); });
    accountStored.emit();
}

const UnlistedScreen<RegisterAccountLayer> unlisted{"comes before the city"};

}  // namespace ink
