#pragma once

#include "game/screens/start/StartFlow.h"
#include "game/toolkit/Window.h"

namespace ink {

class EditBox;

/// A tester types a server's address and a login id, and connects with no account service between.
class TestStartLayer : public Screen {
public:
    TestStartLayer();

private:
    EditBox& addServerField(const char* label, int row, const std::string& text);
    void addResetButton();
    void loginGame();
    /// These show a tip and give false when their field stops the login. An empty field changes nothing.
    bool takeHost();
    bool takePort();
    bool takeBattlePort();
    void resetGame();

    /// The internal build's servers may have names.
    const bool isInternal = g_platform.startScreen == StartScreen::INT;
    Handle<EditBox> accountField, serverIPField, serverPortField, battlePortField;
};

class TestStart : public StartFlow {
public:
    void show(bool isNotLogin) override;
};

}  // namespace ink
