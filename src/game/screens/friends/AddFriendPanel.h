#pragma once

#include "game/protocol/protocol_c2s_friends.h"
#include "game/toolkit/Window.h"

namespace ink {

class EditBox;

/// Adds a player to one of the lists by a typed name.
class AddFriendPanel : public Dialog {
public:
    explicit AddFriendPanel(Relation list);

private:
    void addByName();

    Relation list;
    Handle<EditBox> nameInput;
};

}  // namespace ink
