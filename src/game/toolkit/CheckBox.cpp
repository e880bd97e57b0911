#include "game/toolkit/CheckBox.h"

#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Style.h"

namespace ink {

CheckBox::CheckBox(std::string_view words, bool ticked, std::function<void(bool)> onChange, double wordsWidth)
    : Toggle(std::move(onChange)) {
    constexpr Size BOX{18, 18};
    addFace<DynamicSprite>(Face::Normal, "UI/ui_15_1.png", BOX);
    addFace<DynamicSprite>(Face::Selected, "UI/ui_15_1.png", BOX).add<DynamicSprite>("UI/ui_15_2.png").at(BOX.center());
    setSelected(ticked);
    middle().add<Label>(words, 10, TEXT_PLAIN).anchored(Anchor::Left).at(12, 0).boxed({wordsWidth, 26}, Align::Left);
}

}  // namespace ink
