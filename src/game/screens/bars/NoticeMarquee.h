#pragma once

#include <vector>

#include "platform/engine/Scene.h"

namespace ink {

struct SystemNotice;

/// Scrolls the server's notices across a board near the top of the screen, and repeats its chat notices in the chat.
class NoticeMarquee : public Node {
public:
    /// The board ends at `right`, in design units from the screen's left edge.
    explicit NoticeMarquee(double right);

private:
    void updateNoticeLayer();
    /// Stops both showings and hides the board; the strip keeps its notices.
    void stop();
    void addToStrip(const SystemNotice& notice, double& x);
    void scroll();
    void postChatNotices();

    double boardWidth;
    Handle<Node> board, strip;
    /// Where the notices' pieces hang, by their place in the list. A notice that never scrolled has none.
    std::vector<Handle<Node>> lines;
    Timer boardTimer, chatTimer;
};

}  // namespace ink
