#pragma once

#include "game/protocol/protocol_s2c_login.h"
#include "game/toolkit/Window.h"
#include "platform/engine/EditBox.h"

namespace ink {

class RoleSelector;

/// Role creation: a hero, a name, and the way back to where the player came from.
class RegisterLayer : public Screen {
public:
    static void show();

    RegisterLayer();

protected:
    void onEnter() override;

private:
    void addNameBox();
    void addRandomNameControl();
    void createRole();
    void backToLoginLayer();
    void returnToPublisherRole();

    Handle<RoleSelector> selector;
    Handle<EditBox> nameBox;
};

}  // namespace ink
