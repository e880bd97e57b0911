#pragma once

#include <memory>

#include "game/channel/MakerService.h"
#include "game/state/Asker.h"
#include "game/toolkit/Clocks.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/SettingsDialog.h"

namespace ink {

class EditBox;

/// Binds a phone number to the account, and shows the reward for doing so.
class AccountSafeLayer : public SettingsDialog {
public:
    /// The screen opens when the service has told whether a phone is bound.
    static void show();

    explicit AccountSafeLayer(PhoneState state);

private:
    void addBoundView();
    void addForm();
    EditBox& addRow(const std::string& label, double y, int limit);
    Label& addHint(const std::string& text, double y);
    void addRewards(PhoneState state);

    /// Counts the wait for sending another code down on the code button, a second at a time from now.
    void startResendClock();
    /// The code button, when no wait for sending another code counts down on it.
    void showCodeButton();
    void requestCode();
    bool checkFields();
    void checkPasswordAndBind();
    /// `boundWhenAsked`: the bindings told when the player asked for this one.
    /// `wait`: the busy indicator that waits for the binding, if any.
    void bind(int boundWhenAsked, std::optional<ProgressHUD::Hold> wait);

    Handle<EditBox> passwordBox, phoneBox, codeBox;
    Handle<Label> passwordHint, codeHint;
    Handle<Button> codeButton;
    /// The wait for sending another code, on the code button's caption.
    std::unique_ptr<CountdownCaption> resendClock;
    /// Of the last code that was sent while this screen was open.
    std::optional<std::int64_t> smsid;
    /// The waits for the newest code and the newest check and binding. Once one has given up the form is the
    /// player's again, and what its request brings later tells nothing over it.
    WaitingAsker codeWait, bindWait;
    /// The bindings told so far. A binding asked for again after its time-out is answered twice: once one has bound
    /// the phone, the other tells nothing. One asked for after that is told again.
    int bindings = 0;
};

}  // namespace ink
