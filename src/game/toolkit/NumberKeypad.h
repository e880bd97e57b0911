#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "game/toolkit/Window.h"
#include "platform/engine/Touch.h"

namespace ink {

class DynamicSprite;
class Label;

/// A small pad of digit keys for a count, over everything: each digit is appended to the value, which never
/// passes the caller's limit; delete drops the last digit; OK hands the value over and closes. A touch that ends
/// outside the pad closes it without a word. The keyboard's digits, Backspace and Enter press the same keys while it
/// is open; Escape closes it as a touch outside does.
///
///     popUpKeyboardDialog(countLabel->text(), most, [this](std::int64_t count) { changeCount(count); });
void popUpKeyboardDialog(std::string_view boughtCount, std::int64_t upperLimit,
                         std::function<void(std::int64_t value)> endChangeCountCallback);

class NumberKeypad : public ModalScreen, private TextInput {
public:
    /// The keys, from the top left, row by row.
    enum class Key { One, Two, Three, Delete, Four, Five, Six, Zero, Seven, Eight, Nine, Ok };

    NumberKeypad(std::string_view boughtCount, std::int64_t upperLimit, std::function<void(std::int64_t)> onOk);

    std::int64_t value() const { return current; }

protected:
    void onEnter() override;
    void onExit() override;
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    struct KeyFace {
        Key key{};
        Handle<DynamicSprite> face, glyph;
    };

    void onText(std::string_view typed) override;
    void onComposition(std::string_view) override {}
    void onKey(ink::Key key) override;
    void onFocusLost() override;

    const KeyFace* keyAt(Point onScreen) const;
    void press(Key key);
    void showPressed(const KeyFace* pressed);

    std::int64_t current;
    std::int64_t upperLimit;
    std::function<void(std::int64_t)> onOk;
    Handle<Node> pad;
    Handle<Label> display;
    std::vector<KeyFace> keys;
    std::optional<Key> touchedKey;
    bool leaving = false;
};

}  // namespace ink
