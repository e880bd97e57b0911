#pragma once

#include "game/screens/accounts/GuestBindingForm.h"

namespace ink {

/// The guest's form in the game that binds the role to a new account; the start screen's is `RegisterAccountLayer`.
class AccountRegisterLayer : public GuestBindingForm {
public:
    static void show();

    AccountRegisterLayer();

private:
    void submit();
};

}  // namespace ink
