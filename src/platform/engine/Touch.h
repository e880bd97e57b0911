#pragma once

#include <string_view>

#include "platform/engine/Geometry.h"

namespace ink {

/// The finger or the mouse button, in screen coordinates; `Node::toLocal` converts.
struct Touch {
    Point location;
    Point previous;
    Point start;

    Point delta() const { return location - previous; }
};

/// A finger that moves less than this many units is tapping.
inline constexpr double DRAG_THRESHOLD = 6;

/// A node's answer to a touch that begins.
enum class Claim {
    Pass,     ///< not mine
    Share,    ///< tell me how it goes on, and offer it to the others too
    Swallow,  ///< tell me how it goes on, and offer it to nobody else
};

/// The lowest priority is asked first.
inline constexpr int DEFAULT_TOUCH_PRIORITY = 0;
inline constexpr int ALERT_TOUCH_PRIORITY = -1'000'000;

enum class Key { Back, Enter, Tab, Backspace, Delete, Left, Right, Home, End };

/// Receives the keyboard while it has the focus: see `Director::focusText`.
class TextInput {
public:
    /// Typed, pasted or committed by an input method; UTF-8.
    virtual void onText(std::string_view text) = 0;
    /// What an input method has composed so far; empty when it is done or gives up.
    virtual void onComposition(std::string_view text) = 0;
    virtual void onKey(Key key) = 0;
    virtual void onFocusLost() = 0;

protected:
    ~TextInput() = default;
};

}  // namespace ink
