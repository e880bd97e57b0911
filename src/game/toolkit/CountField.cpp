/*
 * Corrects the text after each change and again when typing ends, by reading it through count()
 * and writing it back through show(). The most applies while typing and the least only at the end,
 * so that a player can pass through smaller numbers on the way to a valid one.
 */
#include "game/toolkit/CountField.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/base/Numbers.h"

namespace ink {

CountField::CountField(Size size, int digits, double fontSize, std::string_view placeholder)
    : EditBox(size, placeholder, fontSize) {
    limited(digits).digitsOnly();
    // Connected first, so that the owner's listeners see the field written back.
    changed.connect(*this, [this] {
        if (isKeepingEmptyWhileTyping && text().empty()) return;
        std::int64_t typed = count();
        // With a most of 50, a typed 75 becomes 50, and a typed 007 is written back as 7.
        if (most) typed = std::min<std::int64_t>(typed, most());
        show(typed);
    });
    ended.connect(*this, [this] { show(std::max(count(), least)); });
}

CountField& CountField::between(int leastCount, std::function<int()> mostCount) {
    least = leastCount;
    most = std::move(mostCount);
    return *this;
}

CountField& CountField::between(int leastCount, int mostCount) {
    return between(leastCount, [mostCount] { return mostCount; });
}

CountField& CountField::blankAtZero() {
    isBlankAtZero = true;
    return *this;
}

CountField& CountField::keepsEmpty() {
    isKeepingEmpty = true;
    return *this;
}

CountField& CountField::keepsEmptyWhileTyping() {
    isKeepingEmptyWhileTyping = true;
    return *this;
}

CountField& CountField::aligned(Align align) {
    EditBox::aligned(align);
    return *this;
}

int CountField::count() const {
    const std::int64_t typed = parseInteger(text()).value_or(0);
    // A number too large for an int is held at the largest int instead of wrapping round.
    return static_cast<int>(std::clamp<std::int64_t>(typed, 0, std::numeric_limits<int>::max()));
}

void CountField::setCount(std::int64_t count) {
    setText(std::to_string(count));
}

void CountField::show(std::int64_t count) {
    if (isKeepingEmpty && text().empty()) return;
    const std::string shown = count == 0 && isBlankAtZero ? "" : std::to_string(count);
    // Text that is already right is left untouched.
    if (shown != text()) setText(shown);
}

}  // namespace ink
