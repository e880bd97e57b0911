/*
 * Supplies the picture lists for the lot wheels and builds a framed wheel from such a list.
 */
#include "game/screens/bookhouse/HangupLotWheels.h"

#include <fmt/format.h>

#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/WheelPicker.h"

namespace ink {

std::vector<std::string> lotTypePictures() {
    return {"UI/ui_4_150_1.png", "UI/ui_4_150_2.png"};
}

// Picture numbers start at 1 while the list starts at 0, so index 0 holds picture 1.
std::vector<std::string> lotValuePictures() {
    constexpr int POSITIONS = 4;
    std::vector<std::string> pictures;
    pictures.reserve(POSITIONS);
    for (int position = 1; position <= POSITIONS; ++position)
        pictures.push_back(fmt::format("UI/ui_4_151_{}.png", position));
    return pictures;
}

// Keeps the order of kinds, so index i shows kinds[i]: {3, 1} gives picture 3, then picture 1.
std::vector<std::string> resourcePictures(const std::vector<int>& kinds) {
    std::vector<std::string> pictures;
    pictures.reserve(kinds.size());
    for (const int kind : kinds) pictures.push_back(fmt::format("UI/158_{}.png", kind));
    return pictures;
}

Handle<WheelPicker> addLotWheel(Node& parent, const std::vector<std::string>& pictures, Point at, int position,
                                std::function<void(int)> onTurn, bool turnable, bool bright) {
    constexpr Size FRAME{47, 47};
    // Centred on the wheel, the 47-wide frame shows a rim of 2 on each side of its 43.
    parent.add<DynamicSprite>("UI/ui_4_154.png")
        .sized(FRAME)
        .at(at.x + LOT_WHEEL.width / 2, at.y + LOT_WHEEL.height / 2);
    auto& wheel = parent.add<WheelPicker>(pictures, LOT_WHEEL, position, std::move(onTurn)).at(at);
    wheel.setTurnable(turnable);
    wheel.setGrey(!bright);
    return Handle<WheelPicker>(wheel);
}

}  // namespace ink
