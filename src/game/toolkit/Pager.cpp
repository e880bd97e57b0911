#include "game/toolkit/Pager.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/toolkit/Buttons.h"

namespace ink {

Pager::Pager(std::function<void(int)> onTurn, double width) : Node({width, 20}) {
    setAnchor(Anchor::Center);
    const Size arrow{height(), height()};
    previous = add<PictureButton>(buttonPair("UI/pager_previous"), arrow, [this, onTurn] {
                   onTurn(current - 1);
               }).anchored(Anchor::BottomLeft);
    next = add<PictureButton>(buttonPair("UI/pager_next"), arrow, [this, onTurn] { onTurn(current + 1); })
               .anchored(Anchor::BottomRight)
               .at(width, 0);
    label = add<Label>("", 10).at(size().center()).fitted(width - 2 * arrow.width);
    setPage(1, 1);
}

void Pager::setPage(int page, int pageCount) {
    pageCount = std::max(pageCount, 1);
    current = std::clamp(page, 1, pageCount);
    label->setText(fmt::format("{}/{}", current, pageCount));
    previous->setEnabled(current > 1);
    next->setEnabled(current < pageCount);
}

}  // namespace ink
