/*
 * Hangs the words on the tick box's middle, starting 12 to the right of it, in a left-aligned box.
 */
#include "game/toolkit/CheckBox.h"

#include "game/toolkit/Style.h"

namespace ink {

CheckBox::CheckBox(std::string_view words, bool ticked, std::function<void(bool)> onChange, double wordsWidth)
    : TickBox(ticked, std::move(onChange)) {
    middle().add<Label>(words, 10, TEXT_PLAIN).anchored(Anchor::Left).at(12, 0).boxed({wordsWidth, 26}, Align::Left);
}

}  // namespace ink
