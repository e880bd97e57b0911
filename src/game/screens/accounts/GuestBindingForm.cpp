#include "game/screens/accounts/GuestBindingForm.h"

#include "game/channel/ChannelRecord.h"
#include "game/channel/MakerService.h"
#include "game/entry/Navigation.h"
#include "game/state/LoginChecks.h"
#include "game/state/StoredAccount.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Requests.h"
#include "platform/base/Clock.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

/// The role now belongs to an account of the maker's with a password of its own: a social login that it may have come
/// from no longer speaks for it, in the requests that follow or on the account screen.
void storeBoundAccount(const std::string& userID, const std::string& password) {
    preferences().setString(pref::SNS_ID, "");
    storeMakerAccount(userID, password);
}

}  // namespace

bool isPlayingAsGuest() {
    return g_platform.isHaveGuest && isUserDataInvalid();
}

GuestBindingForm::GuestBindingForm(const std::string& titlePicture) : SettingsDialog(titlePicture) {
    fields = panel().add<AccountFields>().at(245, 205);
    // Both binding forms, and the start screen's registration, name the field plainly "account"; only the start
    // screen's login form on the App Store build names it after the game, since that form also takes the publisher's
    // accounts there.
    fields->addName(commonText("common.label.account"));
}

void GuestBindingForm::addMainButton(const std::string& captionPicture, std::function<void()> onTap) {
    panel().add<FormButton>(captionPicture, std::move(onTap)).at(PANEL.width / 2, 72);
}

void GuestBindingForm::addLink(const std::string& text, std::function<void()> openOtherForm) {
    const auto follow = [this, openOtherForm = std::move(openOtherForm)] {
        close();
        openOtherForm();
    };
    panel().add<WordButton>(text, 12, Color::YELLOW, follow, Size{300, 24}).at(PANEL.width / 2, 32);
}

bool GuestBindingForm::isBinding() const {
    return Clock::now() < bindingUntil;
}

bool GuestBindingForm::wentThrough(const std::optional<AccountReply>& reply, bool waited) {
    return fields->wentThrough(reply, waited);
}

void GuestBindingForm::showFailure(const std::string& message, bool waited) {
    if (waited) fields->showFailure(message);
}

void GuestBindingForm::bind(const std::string& userID, const std::string& password) {
    bindingUntil = Clock::now() + AccountFields::PATIENCE;
    // The service binds the role whether or not the form still stands when its answer comes: were the account not
    // stored then, the guest would play on unbound on this device, and could bind the role to that account no more.
    const Handle<GuestBindingForm> form(*this);
    curl_vesk_bind(Owner::forever(), userID, password, storedLoginID(), storedServerID(),
                   whileWaiting([=](const auto& reply, bool waited) {
                       if (!form) return keepAfterClosing(reply, userID, password);
                       if (!form->wentThrough(reply, waited)) {
                           form->bindingUntil = 0;
                           return;
                       }
                       storeBoundAccount(userID, password);
                       // A binding answered once its wait gave up is kept, but opens nothing over the form that the
                       // player has had back.
                       if (!waited) return;
                       form->close();
                       goTo(Destination::AccountInfo);
                   }));
}

void GuestBindingForm::keepAfterClosing(const std::optional<AccountReply>& reply, const std::string& userID,
                                        const std::string& password) {
    // The player has gone on from the form: a binding is kept quietly, and a failure told wherever he is.
    if (const auto failure = failureText(reply)) return showNotice(*failure);
    storeBoundAccount(userID, password);
}

}  // namespace ink
