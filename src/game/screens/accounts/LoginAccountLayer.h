#pragma once

#include "game/channel/AccountReply.h"
#include "game/screens/accounts/SlidingForm.h"
#include "platform/shell/InkChannel_Help.h"

namespace ink {

/// The start screen's login form, for a maker's or a publisher's account or a social network.
class LoginAccountLayer : public SlidingForm {
public:
    enum class Entry { FromBelow, FromLeft };

    static void show(Entry entry = Entry::FromBelow);

    /// For a scene that is not running yet: `scene.add<LoginAccountLayer>()`.
    explicit LoginAccountLayer(Entry entry = Entry::FromBelow);

private:
    void addSocialButtons();
    void logIn();
    void finishPasswordLogin();
    void finish(const std::function<void()>& afterTelling = {});
    void logInThrough(SnsNetwork network);
    void onSocialResult(const SnsResult& result);

    AccountType accountType;
    bool is360LoginUnderWay = false;
    /// A login asked for again after its time-out is answered twice; once one has stored the account and gone on, the
    /// other neither stores it again nor starts the game a second time.
    bool isLoggedIn = false;
};

}  // namespace ink
