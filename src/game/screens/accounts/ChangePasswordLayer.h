#pragma once

#include "game/screens/accounts/AccountFields.h"
#include "game/toolkit/SettingsDialog.h"

namespace ink {

/// Changes the stored account's password, and keeps the new one for the next automatic login.
class ChangePasswordLayer : public SettingsDialog {
public:
    static void show();

    ChangePasswordLayer();

private:
    bool checkFields();
    void submit();

    const AccountType accountType = storedAccountType();
    Handle<AccountFields> fields;
    Handle<EditBox> oldBox, newBox;
    /// A change asked for again after its time-out is answered twice; once one has changed the password, the other,
    /// which finds the old password no longer right, is not told.
    bool isChanged = false;
};

}  // namespace ink
