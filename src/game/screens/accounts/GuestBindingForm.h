#pragma once

#include <utility>

#include "game/screens/accounts/AccountFields.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/SettingsDialog.h"
#include "platform/base/Clock.h"

namespace ink {

/// True for a guest: the channel has them, and no account is stored.
bool isPlayingAsGuest();

/// A form in the game that attaches a guest's role to an account of the maker's service.
class GuestBindingForm : public SettingsDialog {
protected:
    explicit GuestBindingForm(const std::string& titlePicture);

    void addMainButton(const std::string& captionPicture, std::function<void()> onTap);
    /// The link closes this form.
    void addLink(const std::string& text, std::function<void()> openOtherForm);
    void bind(const std::string& userID, const std::string& password);

    /// While the binding waits for its answer. A login or registration asked for again after its time-out is
    /// answered twice: once one has gone on to the binding, the other is neither told nor bound again. Once the
    /// binding's own wait has given up, the form is the player's again and a new tap binds anew.
    bool isBinding() const;

    template <typename Done>
    static auto whileWaiting(Done done) {
        return AccountFields::whileWaiting(std::move(done));
    }
    /// Whether the answer is no failure, which is told while the player waited for it. Once the wait has given up the
    /// form is his again, and a failure tells nothing over it.
    bool wentThrough(const std::optional<AccountReply>& reply, bool waited);
    void showFailure(const std::string& message, bool waited);

    Handle<AccountFields> fields;

private:
    /// The answer to a binding whose form has closed before it came.
    static void keepAfterClosing(const std::optional<AccountReply>& reply, const std::string& userID,
                                 const std::string& password);

    /// When the binding under way stops holding the form; 0 when none is.
    double bindingUntil = 0;
};

}  // namespace ink
