/*
 * Stacks chat lines downwards and keeps nodes only for those in view. Each entry stores its line
 * and its extent, so showLinesInView can remove a view and later build it again at the same place,
 * on each scroll and after each append.
 */
#include "game/screens/chat/ChatList.h"

#include <algorithm>

#include "game/screens/chat/ChatLineView.h"

namespace ink {

ChatList::ChatList(Size view) : ScrollView(view), lines(content().add()) {
    scrolled.connect(*this, [this] { showLinesInView(); });
}

void ChatList::clear() {
    lines->removeAllChildren();
    built.clear();
    entries.clear();
    setContentSize({width(), 0});
}

void ChatList::append(const ChatMessage& line) {
    // Read before the content grows, as the new line moves the end.
    const bool follows = isAtEnd() && !isDragging();
    Entry& entry = entries.emplace_back(Entry{.line = line, .top = entries.empty() ? 0 : entries.back().bottom});
    entry.view = addView(entry);
    entry.bottom = entry.top + entry.view->height();
    lines->setY(entry.bottom);
    setContentSize({width(), entry.bottom});
    if (follows) scrollToEnd();
    // Only now, or the list would drop the view between growing and scrolling.
    built.push_back(&entry);
    showLinesInView();
}

Node& ChatList::addView(const Entry& entry) {
    constexpr double LEFT_MARGIN = 5;
    return lines->add<ChatLineView>(entry.line, ChatLineView::Style::Window).at(LEFT_MARGIN, -entry.top);
}

void ChatList::showLinesInView() {
    const double viewBottom = offset().y + content().height();
    const double viewTop = viewBottom - height();
    std::erase_if(built, [&](Entry* entry) {
        const bool isOutside = entry->bottom <= viewTop || entry->top >= viewBottom;
        if (isOutside) entry->view->removeFromParent();
        return isOutside;
    });
    // Bottoms rise from entry to entry, so a binary search finds the first line that reaches below
    // the view's top.
    auto entry = std::ranges::upper_bound(entries, viewTop, {}, &Entry::bottom);
    for (; entry != entries.end() && entry->top < viewBottom; ++entry) {
        if (entry->view) continue;
        entry->view = addView(*entry);
        built.push_back(&*entry);
    }
}

}  // namespace ink
