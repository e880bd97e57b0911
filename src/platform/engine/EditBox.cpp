/*
 * Turns touches, keys and typed text into changes of a string of code points, an unfinished
 * composition and a caret index, from which refresh() rebuilds the label, caret, underline and
 * scroll position. The caret index must stay between 0 and the length of the string, since
 * refresh() inserts the composition there. Editing begins by asking the director for the text
 * focus, and its flag falls only in onFocusLost(), so endEditing() merely gives the focus up.
 */
#include "platform/engine/EditBox.h"

#include <algorithm>

#include "platform/base/Utf8.h"
#include "platform/engine/Director.h"
#include "platform/engine/Palette.h"

namespace ink {
namespace {

constexpr Point PADDING{4, 1};
constexpr double CARET_WIDTH = 1;
constexpr double BLINK_SECONDS = 0.5;
constexpr char32_t MASK = U'*';
/// Over the paper of a field that takes no typing, as a button that takes no tap is greyed.
constexpr Color DISABLED_TINT{185, 185, 185};

}  // namespace

EditBox::EditBox(Size size, std::string_view placeholder, double fontSize) {
    setAnchor(Anchor::Center);
    paper_ = add<RoundedBox>(size, Palette::FIELD).anchored(Anchor::BottomLeft);
    window_ = add<ClippingLayer>(size).at(PADDING);
    placeholder_ = window_->add<Label>(placeholder, fontSize, Palette::FADED_INK);
    label_ = window_->add<Label>("", fontSize, Palette::INK).anchored(Anchor::BottomLeft);
    // A child of the label, so it moves along when the text scrolls.
    caret_ = label_->add<ColorLayer>(Palette::INK, Size{CARET_WIDTH, fontSize}).anchored(Anchor::Left);
    underline_ = label_->add<ColorLayer>(Palette::CINNABAR, Size{});
    // Comes last because it lays out the children made above and calls refresh(), which uses them
    // too.
    EditBox::setSize(size);
}

std::string EditBox::text() const {
    return toUtf8(characters_);
}

void EditBox::setText(std::string_view text) {
    characters_ = toCodePoints(text);
    composition_.clear();
    caretIndex_ = characters_.size();
    refresh();
}

EditBox& EditBox::limited(int characters) {
    // Clamped before the cast: -1 would otherwise become a huge unsigned number and lift the
    // limit.
    limit_ = static_cast<std::size_t>(std::max(0, characters));
    return *this;
}

EditBox& EditBox::masked() {
    masked_ = true;
    refresh();
    return *this;
}

EditBox& EditBox::digitsOnly() {
    digitsOnly_ = true;
    return *this;
}

EditBox& EditBox::multiline() {
    multiline_ = true;
    // The same size again, because setSize() is where the wrapping and the placeholder's alignment
    // are applied.
    setSize(size());
    return *this;
}

EditBox& EditBox::bare(Color textColor) {
    paper_->setVisible(false);
    label_->setColor(textColor);
    caret_->setColor(textColor);
    placeholder_->setColor(textColor.withAlpha(128));
    return *this;
}

EditBox& EditBox::aligned(Align align) {
    align_ = align;
    setSize(size());
    return *this;
}

void EditBox::setSize(Size size) {
    Node::setSize(size);
    paper_->setSize(size);
    const Size inside{size.width - 2 * PADDING.x, size.height - 2 * PADDING.y};
    window_->setSize(inside);
    placeholder_->boxed(inside, align_, multiline_ ? VerticalAlign::Top : VerticalAlign::Middle).at(inside.center());
    // The caret's width is left free, so that it still shows after a full line: a field 60 wide
    // has 52 inside and wraps at 51.
    if (multiline_) label_->wrapped(inside.width - CARET_WIDTH, align_);
    refresh();
}

void EditBox::setEnabled(bool enabled) {
    enabled_ = enabled;
    paper_->setColor(enabled ? Color::WHITE : DISABLED_TINT);
    // The flag is already down here, so a listener of `ended` cannot start this field again.
    if (!enabled) endEditing();
}

void EditBox::beginEditing() {
    if (editing_ || !enabled_) return;
    director().focusText(*this, *this);
    editing_ = true;
    refresh();
    began.emit();
}

void EditBox::endEditing() {
    if (editing_) director().clearTextFocus();
}

// Drops the unfinished composition but keeps the typed characters. `ended` goes out last, so its
// listeners find the field settled.
void EditBox::onFocusLost() {
    editing_ = false;
    composition_.clear();
    refresh();
    ended.emit();
}

Claim EditBox::onTouchBegan(const Touch& touch) {
    return enabled_ && hitTest(touch.location) ? Claim::Swallow : Claim::Pass;
}

void EditBox::onTouchEnded(const Touch& touch) {
    // A composition is shown at the caret index, so a tap must not move that while one is open.
    if (!hitTest(touch.location) || !composition_.empty()) return;

    // The first tap goes on from the end of the text; a further one places the caret.
    caretIndex_ = editing_ ? indexNearest(touch.location) : characters_.size();
    // Needed for a field already being edited, where beginEditing() returns at once.
    refresh();
    beginEditing();
}

std::size_t EditBox::indexNearest(Point onScreen) const {
    const Point wanted = label_->toLocal(onScreen);
    const auto distance = [&](std::size_t index) { return (label_->characterPosition(index) - wanted).length(); };
    std::size_t nearest = 0;
    // Runs up to the length itself, the place after the last character. On a tie the earlier place
    // wins.
    for (std::size_t index = 1; index <= characters_.size(); ++index) {
        if (distance(index) < distance(nearest)) nearest = index;
    }
    return nearest;
}

bool EditBox::accepts(char32_t character) const {
    // Counts code points, not bytes. With a limit of 3 and "12" in the field, typing "345" adds
    // only the 3.
    if (characters_.size() >= limit_) return false;
    if (digitsOnly_) return character >= U'0' && character <= U'9';
    return character >= U' ' && character != U'\x7F';
}

void EditBox::onText(std::string_view typed) {
    const std::size_t lengthBefore = characters_.size();
    for (const char32_t character : toCodePoints(typed)) {
        // Moving the index with each insertion keeps the order: "bc" typed at 1 in "ad" gives
        // "abcd" with the caret at 3.
        if (accepts(character)) characters_.insert(caretIndex_++, 1, character);
    }
    composition_.clear();
    refresh();
    // Typing can only lengthen the string, so the length tells whether anything was accepted; a
    // whole batch fires one event.
    if (characters_.size() != lengthBefore) changed.emit();
}

void EditBox::onComposition(std::string_view composed) {
    composition_ = toCodePoints(composed);
    refresh();
}

void EditBox::onKey(Key key) {
    // While it composes, the keys are the input method's.
    if (!composition_.empty()) return;

    switch (key) {
        case Key::Back: return endEditing();
        case Key::Enter: endEditing(); return submitted.emit();
        case Key::Tab: return editNextField();
        case Key::Delete: return erase(caretIndex_);
        case Key::Backspace:
            if (caretIndex_ > 0) erase(--caretIndex_);
            return;
        // The index is unsigned, so it is raised to 1 before the subtraction: 0 stays 0, and 3
        // becomes 2.
        case Key::Left: caretIndex_ = std::max<std::size_t>(caretIndex_, 1) - 1; break;
        case Key::Right: caretIndex_ = std::min(caretIndex_ + 1, characters_.size()); break;
        case Key::Home: caretIndex_ = 0; break;
        case Key::End: caretIndex_ = characters_.size(); break;
    }
    refresh();
}

void EditBox::erase(std::size_t index) {
    // Delete at the end of the text lands here and fires no event.
    if (index >= characters_.size()) return;
    characters_.erase(index, 1);
    refresh();
    changed.emit();
}

void EditBox::editNextField() {
    // The nearest branch that holds another field is the form: its fields in the order of the tree, after this one.
    // A modal window ends the search, so that Tab never leads into what lies under it.
    for (const Node* branch = parent(); branch; branch = branch->parent()) {
        std::vector<EditBox*> fields;
        collectFields(*branch, fields);
        const auto self = std::ranges::find(fields, this);
        // For the fields A, B, C with this one as B, the order becomes C, A, B, so the search
        // wraps round to the first.
        if (self != fields.end()) std::rotate(fields.begin(), self + 1, fields.end());
        for (EditBox* field : fields) {
            if (field != this && field->enabled_ && field->isShown()) return field->beginEditing();
        }
        // Tested after the search, so the window's own fields are still tried.
        if (branch->isModal()) return;
    }
}

void EditBox::collectFields(const Node& branch, std::vector<EditBox*>& fields) {
    for (Node* child : branch.children()) {
        if (auto* field = dynamic_cast<EditBox*>(child)) {
            fields.push_back(field);
        } else {
            collectFields(*child, fields);
        }
    }
}

void EditBox::refresh() {
    std::u32string shown = characters_;
    // For display only: "ab" with the caret at 1 and "xy" composing shows "axyb", while the stored
    // text stays "ab".
    shown.insert(caretIndex_, composition_);
    // One mask sign for each code point keeps the label's positions in step with the caret index.
    if (masked_) shown.assign(shown.size(), MASK);
    label_->setText(toUtf8(shown));
    placeholder_->setVisible(shown.empty());

    const std::size_t caretIndex = caretIndex_ + composition_.size();
    const Point caretAt = label_->characterPosition(caretIndex);
    // The old timer goes first, so the caret stays lit for a whole interval after each change.
    blinking_.cancel();
    caret_->at(caretAt).visible(editing_);
    if (editing_) blinking_ = every(BLINK_SECONDS, [this] { caret_->setVisible(!caret_->isVisible()); });

    const Point composedFrom = label_->characterPosition(caretIndex_);
    // When the composition has wrapped, only its part on the caret's line is underlined, from the
    // left edge. Without a composition both points coincide and the line has no width.
    const double left = composedFrom.y == caretAt.y ? composedFrom.x : 0;
    underline_->at(left, caretAt.y - caret_->height() / 2 - CARET_WIDTH).sized(caretAt.x - left, CARET_WIDTH);
    scrollToCaret(editing_ ? caretIndex : 0);
}

void EditBox::scrollToCaret(std::size_t index) {
    const Point caretAt = label_->characterPosition(index);
    // Negative where the text is larger than the window.
    const Size spare{window_->width() - CARET_WIDTH - label_->width(), window_->height() - label_->height()};
    if (multiline_) {
        const double halfLine = label_->layout().fontSize * LINE_HEIGHT / 2;
        // The first value puts the text's top at the window's top; the second lifts it until the
        // caret's line rests on the bottom. With a window 40 high, text 60 high and half a line of
        // 7, a caret at y 7 gives max(-20, 0) = 0, and one at 53 gives max(-20, -46) = -20.
        label_->at(0, std::max(spare.height, halfLine - caretAt.y));
        return;
    }
    // Uses the number behind the alignment: 0 gives no shift, 1 half the spare room, 2 the whole
    // of it.
    double x = spare.width * static_cast<int>(align_) / 2;
    if (spare.width < 0) {
        const double rightmost = std::max(0.0, window_->width() - CARET_WIDTH);
        // The inner clamp leaves no gap at either end of the text; the outer one moves it just far
        // enough to show the caret. In a window 52 wide, text of 100 has -49 to spare: a caret at
        // 100 pulls x from 0 to -49, and one then moved to 60 leaves it there.
        x = std::clamp(std::clamp(label_->position().x, spare.width, 0.0), -caretAt.x, rightmost - caretAt.x);
    }
    label_->at(x, spare.height / 2);
}

}  // namespace ink
