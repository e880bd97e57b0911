/*
 * Adds a two-button alert to the given scene while the anti-addiction limit applies; the first
 * button hands over to the channel's own helper.
 */
#include "game/screens/login/ChannelOperations.h"

#include "game/channel/ChannelRecord.h"
#include "game/entry/Connection.h"
#include "game/screens/login/SystemAlert.h"
#include "game/tables/Texts.h"
#include "platform/shell/InkChannel_Help.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {

void antiAddiction(Scene& scene) {
    // A negative stored value keeps the alert away even while the player is limited; 0 or more
    // lets it through.
    if (!isLimitedByAntiAddiction() || preferences().getInteger(pref::ANTI_ADDICTION) < 0) return;
    const auto registerName = [] { InkChannel_Help::sharedInstance().antiAddiction(""); };
    scene.add<SystemAlert>(commonText("antiAddiction.label.text"),
                           SystemAlert::Choice{commonText("antiAddiction.label.btn0"), registerName},
                           SystemAlert::Choice{commonText("antiAddiction.label.btn1")});
}

}  // namespace ink
