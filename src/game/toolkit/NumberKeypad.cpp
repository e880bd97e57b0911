/*
 * Draws a pad of twelve keys and edits one whole number with them. Touches and the keyboard both
 * end in `press`, which appends a digit, drops one, or closes the pad and hands the value to the
 * callback. The pad takes the text focus when it enters the scene and gives it up when it leaves.
 * Losing the focus, or a touch that ends outside, removes it without calling back.
 */
#include "game/toolkit/NumberKeypad.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

constexpr Size PAD{150, 124};
constexpr Size KEY{30, 24};
// From one key to the next: keys of 30 by 24 are left 4 apart both ways.
constexpr double KEY_STEP_X = 34;
constexpr double KEY_STEP_Y = 28;
constexpr Size DISPLAY{136, 22};
/// A little right of the window's middle.
constexpr Point PAD_CENTER{SCREEN.width / 2 + 40, SCREEN.height / 2};

using Key = NumberKeypad::Key;

// Tells digits from commands. The enum follows the pad's layout, so a key's number is not its
// digit: `Zero` is 7.
std::optional<int> digitOf(Key key) {
    switch (key) {
        case Key::Zero: return 0;
        case Key::One: return 1;
        case Key::Two: return 2;
        case Key::Three: return 3;
        case Key::Four: return 4;
        case Key::Five: return 5;
        case Key::Six: return 6;
        case Key::Seven: return 7;
        case Key::Eight: return 8;
        case Key::Nine: return 9;
        case Key::Delete:
        case Key::Ok: return std::nullopt;
    }
    return std::nullopt;
}

/// A start that is no number counts 0; a very long one stops at the largest count.
std::int64_t startingValue(std::string_view text) {
    // Takes the leading digits and stops at the first other character: "12/99" gives 12, and "x5"
    // gives 0.
    std::string digits;
    for (const char character : text) {
        if (character < '0' || character > '9') break;
        digits.push_back(character);
    }
    if (digits.empty()) return 0;
    // The text is all digits here, so what can still fail is a number too long for 64 bits.
    return parseInteger(digits).value_or(std::numeric_limits<std::int64_t>::max());
}

}  // namespace

void popUpKeyboardDialog(std::string_view boughtCount, std::int64_t upperLimit,
                         std::function<void(std::int64_t value)> endChangeCountCallback) {
    GAME_LOG("boughtCount={}", boughtCount);
    runningScene().add<NumberKeypad>(boughtCount, upperLimit, std::move(endChangeCountCallback));
}

NumberKeypad::NumberKeypad(std::string_view boughtCount, std::int64_t upperLimit,
                           std::function<void(std::int64_t)> onOk)
    : ModalScreen(Z_POPUP), current(startingValue(boughtCount)), upperLimit(upperLimit), onOk(std::move(onOk)) {
    pad = add<DynamicSprite>("UI/ui_13_732.png").sized(PAD).at(PAD_CENTER);
    auto& box = pad->add<DynamicSprite>("UI/ui_13_733.png").sized(DISPLAY).at(PAD.width / 2, PAD.height - 18);
    display = box.add<Label>(std::to_string(current), 12, Color::WHITE)
                  .anchored(Anchor::Right)
                  .at(DISPLAY.width - 6, DISPLAY.height / 2)
                  .fitted(DISPLAY.width - 12);

    // Four columns have three steps between them: (150 - 102) / 2 = 24, so they stand at 24, 58,
    // 92 and 126. The rows stand at 74, 46 and 18.
    constexpr double LEFT = (PAD.width - 3 * KEY_STEP_X) / 2;
    constexpr double TOP_ROW = PAD.height - 50;
    constexpr int COLUMNS = 4;
    for (int index = 0; index < 12; ++index) {
        // The cast relies on the enum's order: index 7 is `Zero`, in row 1 and column 3.
        // Reordering the enum moves the keys.
        const auto key = static_cast<Key>(index);
        const int row = index / COLUMNS;
        const int column = index % COLUMNS;
        const Point place{LEFT + column * KEY_STEP_X, TOP_ROW - row * KEY_STEP_Y};
        const bool isOk = key == Key::Ok;
        KeyFace face{key};
        face.face = pad->add<DynamicSprite>(isOk ? "UI/ui_7_229_1.png" : "UI/ui_7_228_1.png").sized(KEY).at(place);
        if (const std::optional<int> digit = digitOf(key)) {
            face.face->add<Label>(std::to_string(*digit), 12, Color::WHITE).at(KEY.center());
        } else {
            // Digit keys leave `glyph` empty, which `showPressed` checks for.
            face.glyph = face.face->add<DynamicSprite>(isOk ? "UI/610_1.png" : "UI/609_1.png").at(KEY.center());
        }
        keys.push_back(face);
    }
}

void NumberKeypad::onEnter() {
    ModalScreen::onEnter();
    director().focusText(*this, *this);
}

void NumberKeypad::onExit() {
    // Set first, because clearing the focus may call `onFocusLost`, which would otherwise remove a
    // pad that is already leaving.
    leaving = true;
    // If another input has taken the focus meanwhile, it keeps it.
    if (director().textFocus() == this) director().clearTextFocus();
    ModalScreen::onExit();
}

void NumberKeypad::onText(std::string_view typed) {
    for (const char character : typed) {
        if (character < '0' || character > '9') continue;
        // Indexed by the digit itself, since the enum's own order differs.
        constexpr std::array<Key, 10> DIGITS{Key::Zero, Key::One, Key::Two,   Key::Three, Key::Four,
                                             Key::Five, Key::Six, Key::Seven, Key::Eight, Key::Nine};
        press(DIGITS.at(static_cast<std::size_t>(character - '0')));
    }
}

void NumberKeypad::onKey(ink::Key key) {
    // `ink::Key` is a key of the keyboard, plain `Key` one of the pad.
    if (key == ink::Key::Backspace || key == ink::Key::Delete) return press(Key::Delete);
    if (key == ink::Key::Enter) return press(Key::Ok);
}

void NumberKeypad::onFocusLost() {
    // Escape, or the keyboard taken by something else: the pad goes as after a touch outside it.
    if (!leaving && parent()) removeFromParent();
}

const NumberKeypad::KeyFace* NumberKeypad::keyAt(Point onScreen) const {
    // The result points into `keys`, which does not change after the constructor. Between two keys
    // it is null.
    const auto found =
        std::ranges::find_if(keys, [onScreen](const KeyFace& key) { return key.face && key.face->hitTest(onScreen); });
    return found == keys.end() ? nullptr : &*found;
}

Claim NumberKeypad::onTouchBegan(const Touch& touch) {
    const KeyFace* key = pad->hitTest(touch.location) ? keyAt(touch.location) : nullptr;
    touchedKey = key ? std::optional(key->key) : std::nullopt;
    showPressed(key);
    // Touches outside the pad are taken too, so that their end arrives here and can close it.
    return Claim::Swallow;
}

void NumberKeypad::onTouchEnded(const Touch& touch) {
    showPressed(nullptr);
    if (!pad->hitTest(touch.location)) return removeFromParent();
    const KeyFace* key = keyAt(touch.location);
    // A touch that ends on the pad but between its keys leaves it open.
    if (!key) return;
    // A digit is a button, which the touch must begin on too; delete and OK take a touch that ends on them.
    if (digitOf(key->key) && touchedKey != key->key) return;
    press(key->key);
}

void NumberKeypad::onTouchCancelled(const Touch&) {
    showPressed(nullptr);
}

void NumberKeypad::press(Key key) {
    if (key == Key::Ok) {
        // Callback and value are copied out first, because removal may destroy the pad and its
        // members. The pad is gone from the scene by the time the callback runs.
        const auto callback = onOk;
        const std::int64_t value = current;
        removeFromParent();
        if (callback) callback(value);
        return;
    }
    if (key == Key::Delete) {
        // 123 becomes 12, then 1, then 0, where it stays.
        current /= 10;
    } else {
        constexpr std::int64_t LARGEST = std::numeric_limits<std::int64_t>::max();
        // `OK` and `Delete` have been dealt with above, so there is a digit to read.
        const int digit = *digitOf(key);
        // The comparison is made before multiplying, so the product cannot overflow. With a limit
        // of 99, a 5 after 12 makes 125, which is cut to 99.
        const std::int64_t appended = current > (LARGEST - digit) / 10 ? LARGEST : current * 10 + digit;
        current = std::min(appended, upperLimit);
    }
    display->setText(std::to_string(current));
}

// Null releases all the keys. Keys are compared by address, so `pressed` must come from `keyAt`,
// not from a copy.
void NumberKeypad::showPressed(const KeyFace* pressed) {
    for (const KeyFace& key : keys) {
        const bool isPressed = &key == pressed;
        const bool isOk = key.key == Key::Ok;
        // Every key's picture turns with it; the delete and OK keys turn their glyph as well.
        if (key.face) {
            key.face->show(isOk ? (isPressed ? "UI/ui_7_229_2.png" : "UI/ui_7_229_1.png")
                                : (isPressed ? "UI/ui_7_228_2.png" : "UI/ui_7_228_1.png"));
        }
        if (key.glyph) {
            key.glyph->show(isOk ? (isPressed ? "UI/610_2.png" : "UI/610_1.png")
                                 : (isPressed ? "UI/609_2.png" : "UI/609_1.png"));
        }
    }
}

// The sample opening starts at 12 with a limit of 99 and ignores the result.
const UnlistedScreen<NumberKeypad> unlisted{"opened by a count field, which gives it a start and a most",
                                            [] { popUpKeyboardDialog("12", 99, [](std::int64_t) {}); }};

}  // namespace ink
