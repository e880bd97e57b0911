/*
 * Builds both faces on the same box picture, the selected one with a second picture centred on it,
 * then sets the starting state.
 */
#include "game/toolkit/TickBox.h"

#include "platform/engine/Sprite.h"

namespace ink {

TickBox::TickBox(bool ticked, std::function<void(bool)> onChange) : Toggle(std::move(onChange)) {
    addFace<Sprite>(Face::Normal, "UI/ui_15_1.png");
    auto& tickedFace = addFace<Sprite>(Face::Selected, "UI/ui_15_1.png");
    tickedFace.add<Sprite>("UI/ui_15_2.png").at(tickedFace.size().center());
    setSelected(ticked);
}

}  // namespace ink
