#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// A meditation seat of the board: its yield, holder, time left and the wait before it may be fought for; the seizure
/// for whoever stands on it, and the doubling for its holder.
class TravelMeditationLayer : public Dialog {
public:
    static constexpr Size SIZE{348, 190};

    static void show(int gridId);

    explicit TravelMeditationLayer(int gridId);

    /// Seizes the seat, or doubles the own one; null when neither is offered.
    Button* actionButton() const { return action.get(); }

private:
    void seize();
    void sendSeizure();
    void offerDoubling();

    int gridId;
    Handle<Button> action;
};

/// Asks whether to pay for doubling the player's seat, and sends it once the gold is there.
void askToDoubleMeditation(const Owner& owner, std::function<void()> afterSending = {});

}  // namespace ink
