/*
 * Lets a guest bind the role to an account, either an existing one or one registered here. Both
 * forms build on the base, which supplies the name row, the button, the link and the final `bind`.
 * Login passes through the role list before binding, registration binds directly. A reply that
 * fails ends the chain with a notice, and the player can submit again.
 */
#include "game/screens/accounts/GuestBinding.h"

#include "game/channel/ChannelRecord.h"
#include "game/channel/MakerService.h"
#include "game/screens/settings/AccountInfoLayer.h"
#include "game/state/LoginChecks.h"
#include "game/state/StoredAccount.h"

namespace ink {

bool isPlayingAsGuest() {
    return g_platform.isHaveGuest && isUserDataInvalid();
}

GuestBindingForm::GuestBindingForm(const std::string& titlePicture) : SettingsDialog(titlePicture) {
    // The base constructor runs before those of the forms, so `fields` exists when they add their
    // password rows, and the name stands on top.
    fields = panel().add<AccountFields>().at(245, 205);
    fields->addName(commonText("common.label.account"));
}

void GuestBindingForm::addMainButton(const std::string& captionPicture, std::function<void()> onTap) {
    panel().add<FormButton>(captionPicture, std::move(onTap)).at(PANEL.width / 2, 72);
}

void GuestBindingForm::addLink(const std::string& text, std::function<void()> openOtherForm) {
    // The function is held by copy, because the tap comes long after `addLink` has returned.
    const auto follow = [this, openOtherForm] {
        close();
        openOtherForm();
    };
    panel().add<WordButton>(text, 12, Color::YELLOW, follow, Size{300, 24}).at(PANEL.width / 2, 32);
}

void GuestBindingForm::bind(const std::string& userID, const std::string& password) {
    ProgressHUD::show(AccountFields::PATIENCE);
    curl_vesk_bind(*this, userID, password, storedLoginID(), storedServerID(), [=, this](const auto& reply) {
        if (!fields->wentThrough(reply)) return;
        // The account is stored only once the service has accepted the binding, so a refusal
        // leaves the stored one as it was.
        storeMakerAccount(userID, password);
        close();
        AccountInfoLayer::show();
    });
}

void AccountLoginLayer::show() {
    openScreen<AccountLoginLayer>();
}

AccountLoginLayer::AccountLoginLayer() : GuestBindingForm("UI/3200.png") {
    // The box stops at 20 characters instead of the default 30.
    constexpr int LONGEST_PASSWORD = 20;
    fields->addPassword(commonText("common.label.password"), LONGEST_PASSWORD);
    addMainButton("UI/078.png", [this] { logIn(); });
    addLink(commonText("account.label.registerTip"), AccountRegisterLayer::show);
}

void AccountLoginLayer::logIn() {
    if (!fields->check()) return;
    const std::string userID = fields->name();
    const std::string password = fields->password();
    ProgressHUD::show(AccountFields::PATIENCE);
    curl_vesk_login(*this, userID, password, [=, this](const auto& reply) {
        if (fields->wentThrough(reply)) bindIfThereIsRoom(userID, password);
    });
}

void AccountLoginLayer::bindIfThereIsRoom(const std::string& userID, const std::string& password) {
    // The role list asks for its own 20 seconds, not for what the login left over.
    ProgressHUD::show(AccountFields::PATIENCE);
    curl_role_list(*this, storedServerID(), userID, {}, [=, this](const auto& reply) {
        if (!fields->wentThrough(reply)) return;
        // The room is tested before `bind`, so a full account gets no binding request and is not
        // stored.
        if (reply->roles.size() >= MAX_ROLES_PER_SERVER) return fields->showFailure(commonText("account.tip.maxBind"));
        bind(userID, password);
    });
}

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
    ProgressHUD::show(AccountFields::PATIENCE);
    curl_vesk_register(*this, userID, password, [=, this](const auto& reply) {
        if (fields->wentThrough(reply)) bind(userID, password);
    });
}

}  // namespace ink
