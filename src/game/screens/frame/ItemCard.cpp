#include "game/screens/frame/ItemCard.h"

namespace ink {
namespace {

constexpr double SLIDE_SECONDS = 0.5;
constexpr double MIDDLE = ItemCard::SIZE.width / 2;

}  // namespace

ItemCard::ItemCard(std::string_view title, std::string_view buttonText, std::function<void()> action) : Node(SIZE) {
    at(SCREEN.width, 60).z(Z_POPUP);
    setTouchPriority(TOUCH_OVER_WINDOWS);

    add<DynamicSprite>("UI/ui_13_386.png").sized(SIZE).at(SIZE.center());
    add<Label>(title, 10, Color::GREEN).at(MIDDLE, 126).fitted(60);
    add<DynamicSprite>("UI/ui_13_387.png").at(MIDDLE, 116);
    const auto act = [this, action = std::move(action)] {
        if (action) action();
        removeFromParent();
    };
    add<TextButton>(buttonText, act).at(MIDDLE, 20);

    run(moveBy(SLIDE_SECONDS, {-SIZE.width, 0}));
}

void ItemCard::slideOut() {
    run(sequence(moveBy(SLIDE_SECONDS, {SIZE.width, 0}), removeSelf()));
}

}  // namespace ink
