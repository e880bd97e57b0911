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

    // Once the wait has given up the form is the player's again: a refusal that comes then tells nothing over it.
    if (accountType == AccountType::Publisher) {
        return curl_dromel_register(*this, name, password,
                                    AccountFields::whileWaiting([this, password](const auto& reply, bool waited) {
                                        if (isRegistered || !fields->wentThrough(reply, waited)) return;
                                        storePublisherAccount(*reply, password);
                                        finish();
                                    }));
    }
    curl_vesk_register(*this, name, password,
                       AccountFields::whileWaiting([this, name, password](const auto& reply, bool waited) {
                           if (isRegistered || !fields->wentThrough(reply, waited)) return;
                           storeMakerAccount(name, password);
                           finish();
                           curl_domon_register();
                           curl_wanpu_register();
                       }));
}

void RegisterAccountLayer::finish() {
    isRegistered = true;
    slideOut(BELOW, [] { accountFormLeft.emit(); });
    accountStored.emit();
}

const UnlistedScreen<RegisterAccountLayer> unlisted{"comes before the city"};

}  // namespace ink
