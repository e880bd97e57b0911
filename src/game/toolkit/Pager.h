#pragma once

#include <functional>

#include "platform/engine/Button.h"
#include "platform/engine/Label.h"

namespace ink {

/// "2/5" between two arrows. Pages count from 1, and an arrow is disabled where there is no page beyond.
class Pager : public Node {
public:
    /// An arrow only asks for its page: `setPage` shows it, at once or when the server has answered.
    explicit Pager(std::function<void(int page)> onTurn, double width = 96);

    void setPage(int page, int pageCount);
    int page() const { return current; }

private:
    Handle<Button> previous, next;
    Handle<Label> label;
    int current = 1;
};

}  // namespace ink
