#pragma once

#include <memory>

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
    void answer(const std::optional<AccountReply>& reply, bool waited, const std::string& password);
    static void tellAfterClosing(const std::optional<AccountReply>& reply, AccountType type,
                                 const std::string& password, bool& changed);
    static std::string successText(const std::optional<AccountReply>& reply, AccountType type);

    const AccountType accountType = storedAccountType();
    Handle<AccountFields> fields;
    Handle<EditBox> oldBox, newBox;
    /// A change asked for again after its time-out is answered twice; once one has changed the password, the other,
    /// which finds the old password no longer right, is not told, whether or not the form still stands.
    const std::shared_ptr<bool> isChanged = std::make_shared<bool>(false);
};

}  // namespace ink
