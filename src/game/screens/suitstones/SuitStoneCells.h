#pragma once

#include "game/protocol/SuitStoneRecords.h"
#include "game/toolkit/Gestures.h"
#include "platform/engine/Button.h"

namespace ink {

/// "suitStone/stone_3_18.png": the small picture of a model, as slots and badges show it.
std::string smallSuitStonePicture(int model);

/// The small round badge "UI/ui_13_413.png" in the bottom right corner of a cell of `cellSize`, carrying `picture`.
Node& addCornerBadge(Node& cell, Size cellSize, const std::string& picture);

/// A stone in the frame of its model's quality, with the star and its shown level. It is anchored at its centre.
class SuitStonePicture : public Node {
public:
    static constexpr Size SIZE{40, 40};
    enum class Level { Shown, Left };

    /// A stone that a finger carries leaves its level out.
    explicit SuitStonePicture(SuitStoneId stone, Level level = Level::Shown);

    /// The badges of an inlaid stone: the wearer's head at the bottom left, the equipment's icon at the bottom right.
    void addWearer(int heroId, std::int64_t itemId);
};

/// A stone of a list, whose taps the screen's reader tells apart. It shows a frame while it is selected.
class SuitStoneCell : public GestureButton<Button> {
public:
    SuitStoneCell(GestureReader& reader, SuitStoneId stone, GestureTaps taps);

    SuitStonePicture& picture() { return *shown; }

private:
    Handle<SuitStonePicture> shown;
};

}  // namespace ink
