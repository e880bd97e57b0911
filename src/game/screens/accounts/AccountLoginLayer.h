#pragma once

#include "game/screens/accounts/GuestBindingForm.h"

namespace ink {

/// The guest's form in the game that binds the role to an account that exists; the start screen's is
/// `LoginAccountLayer`.
class AccountLoginLayer : public GuestBindingForm {
public:
    static void show();

    AccountLoginLayer();

private:
    void logIn();
    void bindIfThereIsRoom(const std::string& userID, const std::string& password);
};

}  // namespace ink
