#pragma once

#include "game/toolkit/Window.h"

namespace ink {

struct FestivalActivity;

/// The running festival's reward, which is claimed once. It follows the festival's start and end notices.
class FestivalLayer : public Dialog {
public:
    /// Nothing opens before a festival has been announced.
    static void show();

    explicit FestivalLayer(const FestivalActivity& festival);

private:
    void addBox(const FestivalActivity& festival);
    void addRewardRow(const FestivalActivity& festival);
    void addRules(const FestivalActivity& festival);
    void openBox(bool withEffect);

    Handle<Node> box, sparkle;
    /// Only while the reward is unclaimed; it covers for the marker.
    Handle<Button> claim;
    Handle<Button> claimedMarker;
};

}  // namespace ink
