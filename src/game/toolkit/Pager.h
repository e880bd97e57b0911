#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/Button.h"
#include "platform/engine/Label.h"

namespace ink {

/// How a pager is drawn, and whether its arrows grey where no page lies beyond.
struct PagerLook {
    double width = 96;
    double arrowSize = 20;
    double fontSize = 10;
    /// A screen whose arrows stay enabled on the first and last page checks the page it is asked for itself.
    bool greysAtEnds = true;
    /// Whether a list with nothing in it reads "1/0" rather than "1/1".
    bool countsNoPages = false;
    /// The arrows' faces, as `buttonPair` names them.
    std::string_view previousFace = "UI/pager_previous", nextFace = "UI/pager_next";
};

/// "2/5" between two arrows. Pages count from 1.
class Pager : public Node {
public:
    /// An arrow only asks for its page: `setPage` shows it, at once or when the server has answered.
    explicit Pager(const std::function<void(int page)>& onTurn, PagerLook look = {});

    void setPage(int page, int pageCount);
    int page() const { return current; }

private:
    Handle<Button> previous, next;
    Handle<Label> label;
    bool greysAtEnds;
    bool countsNoPages;
    int current = 1;
};

}  // namespace ink
