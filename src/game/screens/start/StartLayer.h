#pragma once

#include <functional>
#include <string>

#include "game/toolkit/Window.h"

namespace ink {

class InkColorLabel;

/// The title screen of the channels that recommend a server. It only shows and reports taps; a `StartFlow` decides.
class StartLayer : public Screen {
public:
    using Callback = std::function<void()>;

    struct Options {
        /// The button invites a guest to play, rather than an account to log in.
        bool invitesGuest = false;
        /// The welcome tap area's least width; it grows to the end of a longer line.
        double welcomeWidth = 160;
    };

    StartLayer(const Options& options, Callback onLogin, Callback onServerName);

    /// `caption` ends in its colon; two blanks follow it.
    void showServer(const std::string& caption, const std::string& name);
    /// The welcome line is hidden until one of these is called.
    void welcomeGuest(Callback logIn);
    /// Without `changeAccount` no change is offered.
    void welcomeBack(const std::string& name, Callback changeAccount);

    /// From `entered` on, indicators and forms open on this layer's scene.
    Signal<> entered, exited;

protected:
    void onEnter() override { entered.emit(); }
    void onExit() override { exited.emit(); }

private:
    void addServerLine(Callback onServerName);
    void addWelcomeLine(double tapWidth);
    void setWelcome(const std::string& greeting, const std::string& name, const std::string& offer, Callback onTap);

    Handle<Node> serverPlate, welcomeLine;
    Handle<Label> serverTipLabel, serverNameLabel;
    Handle<InkColorLabel> welcomeLabel;
    Handle<Button> welcomeItem;
    double leastWelcomeWidth = 0;
};

}  // namespace ink
