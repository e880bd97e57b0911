#pragma once

#include <optional>

#include "game/state/Asker.h"
#include "game/toolkit/Window.h"

namespace ink {

class PlayerList;

/// The players who have asked to become friends.
class FriendNoticeLayer : public Dialog {
public:
    /// Opens the list of applicants and asks for it anew.
    static void show();
    static void showNotice();
    static void hideNotice();
    static void qurryApplieds();

    FriendNoticeLayer();

    /// Those still waiting are let go with the list: the button shows again only for a new application.
    void close() override;

private:
    void updateFriendList();
    template <typename Answer, typename Reply>
    void answerAll();

    Handle<PlayerList> list;
    /// This list has answered every applicant at once and waits for the server's word, which closes it only while the
    /// player still waits for it: once the wait gave up, the answer is booked and the list stays as he left it.
    std::optional<WaitingAsker> answeringAll;
};

}  // namespace ink
