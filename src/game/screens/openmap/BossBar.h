#pragma once

#include "platform/engine/Button.h"

namespace ink {

class CountdownLabel;
class MapNpc;

/// Tells when the floor's boss comes back, and how many of its rewards the player may still take. The countdown
/// counts in the step of the map, which shows a change at its next second.
class BossBar : public Button {
public:
    explicit BossBar(Callback onTap);

    void show(const MapNpc& boss);
    /// Shows the boss as it is then at the bar's next second.
    void showAtNextSecond(const MapNpc& boss);
    /// Counts in the step of this moment from now on.
    void keepStep();

private:
    void showRewards();

    Handle<CountdownLabel> countdown;
    Handle<Label> rewardCount;
    Handle<const MapNpc> shown;
};

}  // namespace ink
