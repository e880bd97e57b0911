#pragma once

#include <optional>

#include "game/toolkit/Gestures.h"
#include "game/toolkit/ItemIcon.h"
#include "platform/engine/Button.h"

namespace ink {

/// A skill stone's picture: its icon in the frame of its quality, with the character of its slot at the top right.
/// A model without a row shows an empty frame.
class StonePicture : public QualityFrame {
public:
    explicit StonePicture(int modelId, std::optional<int> count = std::nullopt);
};

/// What touches on a stone do.
struct StoneTaps {
    /// At once, when a finger comes down.
    Button::Callback onTouch;
    /// When no second touch has followed in time, and the finger has not strayed.
    Button::Callback onSingle;
    /// When this touch is the second of two.
    Button::Callback onDouble;
};

/// A stone of the sub-skill screen that tells taps and double taps apart, with a frame while it is selected.
class StoneCell : public Button {
public:
    StoneCell(GestureReader& reader, int modelId, std::optional<int> count, StoneTaps taps);

    int modelId() const { return model; }

protected:
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    Handle<GestureReader> reader;
    int model;
    StoneTaps taps;
};

}  // namespace ink
