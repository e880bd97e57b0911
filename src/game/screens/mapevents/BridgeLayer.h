#pragma once

#include "game/protocol/protocol_s2c_crossbridge.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Window.h"

namespace ink {

class Button;
class DynamicActionSprite;

/// The bridge over which the player walks the granny to lower the evil value: a crossing paid with money or with
/// gold, and the walk over with what happens on the way.
class BridgeLayer : public ModalScreen {
public:
    /// The walk over the bridge lasts this long.
    static constexpr double WALK_SECONDS = 25;

    /// Fetches the granny's animations that are missing, behind the loading box, then opens the bridge.
    static void checkResource();

    BridgeLayer();

    void showTipLayerNormal();
    void showTipLayerFuqi();

    // What the journeys read.
    bool offersCrossings() const;
    const Node& granny() const;
    const DynamicActionSprite& head() const { return *headSprite; }

private:
    void crossBridgeResult(const Packet_S2C_CrossBridgeResult& result);
    void showEvent(int eventId);
    /// Plays one of the granny's animations, her soles on her point.
    void playOnFeet(const char* animation, double frameSeconds);

    Handle<Button> normalItem, fuqiItem;
    Handle<Label> evilValue;
    /// Stands where the granny's feet are, and carries her body.
    Handle<Node> grannyFigure;
    Handle<DynamicActionSprite> grandmotherSprite;
    /// Over the granny's head while an event pleases or annoys her.
    Handle<DynamicActionSprite> headSprite;
    PictureOnDemand heart;
    /// Carries the timeline of the crossing's events.
    Handle<Node> node;
};

}  // namespace ink
