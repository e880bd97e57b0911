#pragma once

#include <string>
#include <vector>

#include "game/screens/instances/InstanceWidgets.h"
#include "game/toolkit/Window.h"

namespace ink {

class HangUpRunList;

/// What the instance and the sect hang-up share: the well of finished runs under the status line, the start and exit
/// buttons, the number of runs, and the course between idle and running. The form beside the well is each one's own.
class HangUpForm : public BaseDialog {
public:
    /// Asks first while the hang-up is under way.
    void close() override;

protected:
    /// Without `showsExp`, a row of the well tells only the money and the items; `rowPlate` is the picture under it.
    HangUpForm(const std::string& background, bool showsExp, std::string rowPlate);

    /// The start button: starts, or stops what is under way.
    virtual void hangUp() = 0;
    /// Each second while it runs.
    virtual void refreshDate() = 0;
    /// The number of runs that the form offers when idle.
    virtual void initData() = 0;
    /// Tells the server to stop.
    virtual void sendStop() = 0;

    /// The start button's caption, the choices, the accelerate button and the clocks follow.
    void setRunning(bool running);
    void backToIdle();
    /// Back to idle, and the server told.
    void stop();

    bool isHangUping = false;
    Handle<Label> status;
    Handle<HangUpRunList> runList;
    Handle<Button> startButton, accelerateButton;
    HangUpCount order;
    /// The buttons that choose what is hung up, closed while it runs.
    std::vector<Handle<Button>> choosers;

private:
    HangUpTicker ticker;
};

}  // namespace ink
