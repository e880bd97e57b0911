#pragma once

#include <array>

#include "game/protocol/protocol_s2c_goldegg.h"
#include "game/toolkit/Window.h"

namespace ink {

class DynamicSprite;

/// The gold eggs: twelve eggs that break for an egg card or for gold, one at a time or in a series.
class GoldEggLayer : public Dialog {
public:
    /// Asks for the event behind the busy indicator: the eggs open on the answer, over the screen they were asked from.
    static void ask();
    /// Needs `goldEggs.info`.
    static void show() { openScreen<GoldEggLayer>(); }

    GoldEggLayer();

    /// Eggs still to break in the running series; 0 when none runs.
    int seriesLeft() const { return breakTimes; }
    /// Starts a series of `count` eggs, paid in gold.
    void startSeries(int count);

private:
    void pressEgg(int egg);
    void pressSeries();
    void showEggStartResult(const Packet_s2c_GoldEgg_Start& reply);
    void breakNextOfSeries();
    /// One egg of a running series has broken: the next is asked for, or the series ends.
    void brokenInSeries();
    void endSeries();
    void showCards();

    std::array<Handle<Button>, 12> eggBtn;
    Handle<DynamicSprite> seriesCaption;
    Handle<Label> eggCardNumLabel;
    int breakTimes = 0;
};

}  // namespace ink
