#pragma once

#include "game/toolkit/SettingsDialog.h"

namespace ink {

/// Shows the role and the server in play, and leads to another role, a new password or out of the account.
class AccountInfoLayer : public SettingsDialog {
public:
    static void show();
    /// Ends the play: forgets the account, server and role, closes the connection and stops its timers.
    static void cleanUserData();

    AccountInfoLayer();

private:
    void addRoleCard();
    void addButtons();
};

}  // namespace ink
