#pragma once

#include "game/state/SnsShare.h"
#include "game/toolkit/Window.h"

namespace ink {

/// The channel's social networks: a tap binds one, or shares on one that is bound.
class SNSLayer : public Dialog {
public:
    static void show(const SnsShareRequest& request = {});

    explicit SNSLayer(SnsShareRequest request);

    void updateNetworks();

private:
    void addNetwork(SnsNetwork network, double y);
    void addRewardLine();

    SnsShareRequest request;
    Handle<Node> networks;
};

}  // namespace ink
