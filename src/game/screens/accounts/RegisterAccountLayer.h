#pragma once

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
    void finish();

    AccountType accountType;
    /// A registration asked for again after its time-out is answered twice; once one has stored the account, the
    /// other, which finds the name taken, is not told.
    bool isRegistered = false;
};

}  // namespace ink
