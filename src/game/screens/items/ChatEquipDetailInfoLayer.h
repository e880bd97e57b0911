#pragma once

#include "game/state/ChatMarkup.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Signal.h"

namespace ink {

/// The popup of an item link. The next touch closes it and goes on to the chat window.
class ChatEquipDetailInfoLayer : public FloatingBox {
public:
    /// True when one opens and false when it closes: the chat window hides its input fields meanwhile.
    static inline Signal<bool> openChanged;

    /// Ignores a link with an unknown id or a number out of range.
    static void show(const LinkedItem& link);

    explicit ChatEquipDetailInfoLayer(const LinkedItem& link);

protected:
    void onEnter() override { openChanged.emit(true); }
    void onExit() override { openChanged.emit(false); }
};

}  // namespace ink
