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
};

}  // namespace ink
