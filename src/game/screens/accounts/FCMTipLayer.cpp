#include "game/screens/accounts/FCMTipLayer.h"

#include "game/screens/accounts/FCMAuthLayer.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr Size PROMPT{348, 190};
constexpr Size BUTTON{110, 26};

}  // namespace

FCMTipLayer::FCMTipLayer() : Dialog(PROMPT, "UI/ui_13_51.png", Z_TIP) {
    // It is drawn over a talk that the scene opens after it, so it must be asked first too.
    setTouchPriority(TOUCH_OVER_WINDOWS);
    setTitle(commonText("common.label.fcmSys"));
    panel().add<Label>(commonText("fcm.label.authYesorNo"), 12, TEXT_PLAIN).at(PROMPT.width / 2, 105).boxed({300, 90});

    const auto verify = [this] {
        close();
        FCMAuthLayer::show();
    };
    panel().add<TextButton>(commonText("fcm.label.authNow"), verify, BUTTON).at(100, 34);
    panel()
        .add<TextButton>(
            commonText("fcm.label.notAuth"), [this] { close(); }, BUTTON)
        .at(PROMPT.width - 100, 34);
}

const UnlistedScreen<FCMTipLayer> unlisted{"asks only a player under the play-time rules, as the game starts",
                                           [] { runningScene().add<FCMTipLayer>(); }};

}  // namespace ink
