#pragma once

#include "platform/engine/Button.h"

namespace ink {

class MapNpc;

/// Tells when the floor's boss comes back, and how many of its rewards the player may still take.
class BossBar : public Button {
public:
    explicit BossBar(Callback onTap);

    void show(const MapNpc& boss);

private:
    Handle<Label> countdown, rewardCount;
};

}  // namespace ink
