#include "game/toolkit/ScrollHints.h"

#include "game/toolkit/DynamicSprite.h"

namespace ink {

void addScrollHints(ScrollView& view, double margin) {
    constexpr Size ARROW{12.5, 8};
    const Rect area = view.bounds();
    const double x = area.center().x;
    Node& up = view.parent()->add<DynamicSprite>("UI/ui_4_113_1.png").sized(ARROW).at(x, area.top() + 4);
    Node& down = view.parent()->add<DynamicSprite>("UI/ui_4_113_3.png").sized(ARROW).at(x, area.y - 4);

    const auto follow = [&view, &up, &down, margin] {
        up.setVisible(view.offset().y >= view.minOffset().y + margin);
        down.setVisible(view.offset().y <= view.maxOffset().y - margin);
    };
    view.scrolled.connect(up, follow);
    follow();
}

}  // namespace ink
