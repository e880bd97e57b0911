#pragma once

#include "game/protocol/protocol_c2s_friends.h"
#include "game/toolkit/Window.h"

namespace ink {

class EditBox;

/// Adds a player to one of the lists by a typed name.
class AddFriendPanel : public Dialog {
public:
    explicit AddFriendPanel(Relation list);

    /// Whether a name has been sent from this panel: only then does the server's yes to a request close it.
    bool hasAsked() const { return asked; }

private:
    void addByName();

    Relation list;
    Handle<EditBox> nameInput;
    bool asked = false;
};

}  // namespace ink
