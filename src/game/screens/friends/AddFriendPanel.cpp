#include "game/screens/friends/AddFriendPanel.h"

#include "game/screens/friends/PlayerActions.h"
#include "game/state/FriendStore.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/EditBox.h"

namespace ink {

AddFriendPanel::AddFriendPanel(Relation list) : Dialog({220, 130}), list(list) {
    constexpr int MAX_NAME_LENGTH = 6;
    setTitle(commonText("friend.label.addFriend"));
    panel().add<Label>(commonText("friend.label.inputUserName"), 11, TEXT_PLAIN).at(110, 90).fitted(200);
    // Typing stops at the longest name, so that the box never shows more than is asked for.
    nameInput = panel().add<EditBox>(Size{160, 24}).at(110, 63).limited(MAX_NAME_LENGTH);
    nameInput->ended.connect(*this,
                             [this] { nameInput->setText(ink_subString(nameInput->text(), 0, MAX_NAME_LENGTH)); });
    panel().add<TextButton>(commonText("friend.label.add"), [this] { addByName(); }).at(60, 24);
    panel().add<TextButton>(commonText("common.label.cancel"), [this] { close(); }).at(160, 24);
}

void AddFriendPanel::addByName() {
    nameInput->endEditing();
    const std::string name = nameInput->text();
    if (list == Relation::Friend) return requestRelation(Relation::Application, name, Asker(*this));
    if (!isFriend(name)) return requestRelation(list, name, Asker(*this));

    // The box comes back on either answer: a refused request leaves the panel open for another name.
    const auto showInput = [this] { nameInput->setVisible(true); };
    const auto endFriendship = [this, name, showInput] {
        showInput();
        requestRelation(list, name, Asker(*this));
    };
    nameInput->setVisible(false);
    confirm(commonText("friend.label.deleteTips", name), endFriendship, {.onNo = showInput});
}

const UnlistedScreen<AddFriendPanel> unlisted{"adds to the list that the friends screen has chosen",
                                              [] { runningScene().add<AddFriendPanel>(Relation::Friend); }};

}  // namespace ink
