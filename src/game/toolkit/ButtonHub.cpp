/*
 * Fills a scrolling grid from its top left, row by row. reset() fixes the content's height from
 * the count, and addButton() measures its rows down from that height, so reset() comes first.
 * Buttons with a mark are kept in a map through which showMark() later finds them.
 */
#include "game/toolkit/ButtonHub.h"

#include <algorithm>

#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/EmblemButton.h"
#include "game/toolkit/Ornaments.h"

namespace ink {

ButtonHub::ButtonHub(const Layout& wanted) : ScrollView(VIEW), layout(wanted) {}

void ButtonHub::addTitle(Node& panel, const std::string& word) {
    // The word is drawn at the size of a button's caption: a frame's title wants it larger.
    constexpr double TITLE_SCALE = 1.4;
    constexpr double BELOW_TOP = 18;
    panel.add<DynamicSprite>(word).scaled(TITLE_SCALE).at(panel.width() / 2, panel.height() - BELOW_TOP);
}

void ButtonHub::reset(int count) {
    // Rounds up to whole rows: 13 buttons give 18 / 6 = 3 rows, 159 high before the foot, which is
    // more than the view's 155.
    const int rows = (count + COLUMNS - 1) / COLUMNS;
    placed = 0;
    marked.clear();
    content().removeAllChildren();
    setContentSize({VIEW.width, std::max(VIEW.height, rows * PITCH.height + layout.foot)});
    scrollToStart();
}

Button& ButtonHub::addButton(int icon, const std::string& word, std::optional<ActivityButton> mark,
                             Button::Callback onTap) {
    const int column = placed % COLUMNS;
    const int row = placed++ / COLUMNS;
    Button& button = content().add<WordMenuItem>(icon, word, std::move(onTap));
    button.setPosition(layout.first + Point{column * PITCH.width, content().height() - row * PITCH.height});
    if (!mark) return button;

    // One button is kept per mark, so a second with the same mark takes over its updates.
    marked[*mark] = button;
    setAttentionRing(button, isButtonMarked(*mark));
    return button;
}

bool ButtonHub::showMark(ActivityButton mark, bool shown) {
    const auto found = marked.find(mark);
    if (found == marked.end()) return false;
    setAttentionRing(*found->second, shown);
    return true;
}

}  // namespace ink
