/*
 * Builds the notice button, visible from the start only if applicants are already stored; later
 * FriendNoticeLayer shows and hides it.
 */
#include "game/screens/friends/FriendNoticeButton.h"

#include "game/screens/friends/FriendNoticeLayer.h"
#include "game/state/FriendStore.h"
#include "game/state/ScreenTags.h"

namespace ink {

FriendNoticeButton::FriendNoticeButton(Point place)
    : PictureButton(buttonPair("UI/friends_notice"), {34.5, 34.5}, FriendNoticeLayer::show) {
    setTag(FRIEND_MENUITEM_LAYER_TAG);
    at(place).visible(!AllApplyeds.empty());
}

}  // namespace ink
