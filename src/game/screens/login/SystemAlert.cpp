/*
 * Builds a yellow message box whose one or two buttons each run their own action, on top of
 * InkAlertLayer.
 */
#include "game/screens/login/SystemAlert.h"

#include "platform/engine/Label.h"

namespace ink {
namespace {

std::unique_ptr<Node> message(std::string_view text) {
    auto label = std::make_unique<Label>(text, 12, Color::YELLOW);
    label->boxed({230, 45});
    return label;
}

InkAlertLayer::Callback chooseBetween(std::function<void()> first, std::function<void()> second) {
    return [first = std::move(first), second = std::move(second)](AlertButton button) {
        // Every button other than the first counts as the second.
        const auto& action = button == AlertButton::First ? first : second;
        // Calling an empty std::function would throw, so a choice without an action is passed
        // over.
        if (action) action();
    };
}

}  // namespace

SystemAlert::SystemAlert(std::string_view text, const Choice& first, const Choice& second)
    : InkAlertLayer(message(text), chooseBetween(first.action, second.action),
                    {.firstLabel = first.label, .secondLabel = second.label, .singleButton = second.label.empty()}) {
    setZOrder(Z_ORDER);
}

}  // namespace ink
