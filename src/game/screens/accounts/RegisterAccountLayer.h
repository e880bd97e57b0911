#pragma once

#include <memory>

#include "game/channel/AccountReply.h"
#include "game/screens/accounts/SlidingForm.h"

namespace ink {

/// The start screen's registration form. The new account becomes the stored one.
class RegisterAccountLayer : public SlidingForm {
public:
    static void show(AccountType type);

    explicit RegisterAccountLayer(AccountType type);

private:
    void submit();
    /// Whether an answer stores its account, showing a failure in the form or, once it has gone, wherever the player
    /// is.
    static bool wentThrough(const Handle<RegisterAccountLayer>& form, const std::optional<AccountReply>& reply,
                            bool waited);
    static void finish(const Handle<RegisterAccountLayer>& form);

    AccountType accountType;
    /// A registration asked for again after its time-out is answered twice; once one has stored the account, the
    /// other, which finds the name taken, is not told. Answers may outlive the form.
    std::shared_ptr<bool> isRegistered = std::make_shared<bool>(false);
};

}  // namespace ink
