/*
 * Stacks a button for each channel in a floating column that serves two uses. The constructor
 * gives the buttons no action, so offerChoice or offerFilter has to follow and set the taps.
 */
#include "game/screens/chat/ChannelPopup.h"

#include "game/screens/chat/ChannelButton.h"
#include "game/state/ChatBus.h"
#include "game/toolkit/Window.h"

namespace ink {

ChannelPopup::ChannelPopup(ChatChannel last, Handle<Node> opener) : opener(std::move(opener)) {
    constexpr double MARGIN = 6;
    constexpr double PITCH = ChannelButton::SIZE.height + 2;
    const int count = static_cast<int>(last);
    // The height follows the number of channels. Four give 4 * 26 + 12 = 116, with the first
    // button's middle at 116 - 6 - 13 = 97 and the last at 19.
    Node::setSize({ChannelButton::SIZE.width + 2 * MARGIN, count * PITCH + 2 * MARGIN});
    addBacking(*this, Dialog::USUAL_PANEL);
    for (int number = 1; number <= count; ++number) {
        const auto channel = static_cast<ChatChannel>(number);
        auto& button = add<ChannelButton>(channel, nullptr).at(width() / 2, height() - MARGIN - (number - 0.5) * PITCH);
        buttons.emplace_back(channel, button);
    }
}

void ChannelPopup::offerChoice(const std::function<void(ChatChannel)>& onChosen) {
    for (const auto& [channel, button] : buttons) {
        button->setOnTap([this, onChosen, chosen = channel] {
            removeFromParent();
            onChosen(chosen);
        });
    }
}

void ChannelPopup::offerFilter() {
    for (const auto& [channel, button] : buttons) {
        auto& check = button->add<DynamicSprite>("UI/ui_15_2.png").sized(12, 12).at(button->width() - 4, 18).z(2);
        // The tap may hold the check mark by reference, since the mark is a child of the button
        // that owns the tap. The state is read back from the filter set, so mark and set agree.
        const auto showState = [&check, &item = *button, filtered = channel] {
            item.setSelected(g_filterChannelList.contains(filtered));
            check.setVisible(item.isSelected());
        };
        showState();
        button->setOnTap([showState, filtered = channel] {
            // Erasing reports 0 when the channel was not in the set, and only then is it inserted;
            // a tap thus toggles it.
            if (g_filterChannelList.erase(filtered) == 0) g_filterChannelList.insert(filtered);
            showState();
        });
    }
}

// Closing here would let the opener's tap find no popup and open a new one. With an empty opener
// the usual handling applies at once.
Claim ChannelPopup::onTouchBegan(const Touch& touch) {
    if (opener && opener->hitTest(touch.location)) return Claim::Pass;
    return FloatingBox::onTouchBegan(touch);
}

}  // namespace ink
