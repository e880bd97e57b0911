#pragma once

#include <optional>

#include "game/toolkit/Gestures.h"
#include "game/toolkit/ItemIcon.h"
#include "platform/engine/Button.h"

namespace ink {

/// A skill stone's picture: its icon in the frame of its quality, with the character of its slot at the top right
/// unless it stands in that slot. A model without a row shows an empty frame.
class StonePicture : public QualityFrame {
public:
    enum class Character { Shown, Hidden };

    explicit StonePicture(int modelId, std::optional<int> count = std::nullopt, Character character = Character::Shown);
};

/// A stone of the sub-skill screen that tells taps and double taps apart, with a frame while it is selected. A held
/// stone shows its count and the character of its slot; a slotted one, given no count, its picture alone.
class StoneCell : public GestureButton<Button> {
public:
    StoneCell(GestureReader& gestures, int modelId, std::optional<int> count, GestureTaps stoneTaps);

    int modelId() const { return model; }

private:
    int model;
};

}  // namespace ink
