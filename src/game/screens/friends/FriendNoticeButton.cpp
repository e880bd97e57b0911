#include "game/screens/friends/FriendNoticeButton.h"

#include "game/screens/friends/FriendNoticeLayer.h"
#include "game/state/FriendStore.h"

namespace ink {

FriendNoticeButton::FriendNoticeButton()
    : PictureButton(buttonPair("UI/friends_notice"), {34.5, 34.5}, FriendNoticeLayer::show) {
    at(200, 85).visible(!AllApplyeds.empty());
}

}  // namespace ink
