#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/screens/instances/InstanceWidgets.h"
#include "game/toolkit/Window.h"

namespace ink {

class CountdownLabel;
class HangUpRunList;

/// What the instance and the sect hang-up share: the well of finished runs under the status line, the start and exit
/// buttons, the number of runs, and the course between idle and running. The form beside the well is each one's own.
class HangUpForm : public BaseDialog {
public:
    /// Asks first while the hang-up is under way.
    void close() override;

protected:
    /// Without `showsExp`, a row of the well tells only the money and the items; `rowPlate` is the picture under it.
    /// `art` gives the start and exit buttons their pictures.
    HangUpForm(const std::string& background, bool showsExp, std::string rowPlate, const HangUpButtonArt& art = {});

    /// The start button: starts, or stops what is under way.
    virtual void hangUp() = 0;
    /// The number of runs that the form offers when idle.
    virtual void initData() = 0;
    /// Tells the server to stop.
    virtual void sendStop() = 0;

    /// The start button's caption, the choices, the accelerate button and the clocks follow.
    void setRunning(bool running);
    void backToIdle();
    /// Back to idle, and the server told.
    void stop();
    /// The seconds that the expected time shows, and the countdown goes on from.
    void setTotalTime(int seconds);
    /// The seconds left of the running hang-up, as the server has told them; the count goes on from them at its next
    /// second.
    void moveTotalTime(int seconds);
    /// The seconds that the expected time shows now.
    int timeLeft() const;
    /// Asks, unless the player has said not to, whether to pay `price` in gold to finish at once.
    void askToFinishAtOnce(double price, std::function<void()> finish);

    bool isHangUping = false;
    Handle<Label> status;
    Handle<CountdownLabel> expectedTime;
    Handle<HangUpRunList> runList;
    Handle<Button> startButton, accelerateButton;
    HangUpCount order;
    /// The buttons that choose what is hung up, closed while it runs.
    std::vector<Handle<Button>> choosers;

private:
    /// The seconds of the expected time while it stands still.
    int totalTime = 0;
    HangUpTicker ticker;
};

}  // namespace ink
