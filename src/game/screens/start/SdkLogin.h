#pragma once

#include "platform/shell/InkChannel_Help.h"

namespace ink {

/// Opens a channel SDK's login. Some SDKs open a window for every request, so their screens guard against a second tap.
class SdkLogin {
public:
    explicit SdkLogin(bool isGuarded, int modeOfTaps = 0) : guarded(isGuarded), tapMode(modeOfTaps) {}

    /// As the screen opens.
    void request() { open(0); }

    /// For the login button and the server's name.
    void requestByTap() {
        if (!guarded || armed) open(tapMode);
    }

    /// For the welcome line, which always gets through.
    void insist() {
        open(tapMode);
        arm();
    }

    void arm() { armed = true; }

    static void switchAccount() { InkChannel_Help::sharedInstance().switchAccount(); }

private:
    void open(int mode) {
        armed = false;
        InkChannel_Help::sharedInstance().login(mode);
    }

    bool guarded;
    int tapMode;
    bool armed = true;
};

}  // namespace ink
