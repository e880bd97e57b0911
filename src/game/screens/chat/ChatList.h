#pragma once

#include <deque>

#include "game/protocol/ChatMessage.h"
#include "platform/engine/ScrollView.h"

namespace ink {

/// The lines of the chat window, oldest at the top. Only those in view have nodes, so a window that has been open for
/// hours costs as much as a new one.
class ChatList : public ScrollView {
public:
    explicit ChatList(Size view);

    void clear();
    /// The list follows the new line unless the player has scrolled back.
    void append(const ChatMessage& line);

private:
    struct Entry {
        ChatMessage line;
        /// How far below the list's top the line begins and ends.
        double top{}, bottom{};
        Handle<Node> view;
    };

    Node& addView(const Entry& entry);
    void showLinesInView();

    Handle<Node> lines;
    std::deque<Entry> entries;
    /// The entries that have a view.
    std::vector<Entry*> built;
};

}  // namespace ink
