#pragma once

#include <array>

#include "game/protocol/protocol_s2c_shakereward.h"
#include "game/toolkit/Window.h"

namespace ink {

class ShakeRun;

/// The first page of the shake activity: the last shake's rewards, the words collected, and the buttons.
class ShakePage : public Screen {
public:
    using Rewards = decltype(ShakeReward::rewards);

    struct Controls {
        Button::Callback shake, batch, stop, exchange;
    };

    explicit ShakePage(const Controls& controls);

    /// Sets the buttons, and the price of a single shake.
    void showRun(const ShakeRun& shakes);
    /// A page built while a single shake is on its way offers the stop button in place of the batch button, as a page
    /// built during a batch does, until the shake has been revealed.
    void showSending();
    void showRewards(const Rewards& rewards);
    /// `done` runs when the last reward shows, unless the page or a further reveal has cut that short.
    void reveal(const ShakeReward& reward, const std::function<void()>& done);

private:
    Node& addSlot(Point place, Size area);
    void addEmblem();
    void addWordRow();
    void addRules();
    void addButtons(const Controls& controls);
    void revealWord(int word);
    void updateChangeAction();

    std::array<Handle<Node>, std::tuple_size_v<Rewards>> rewardSlots;
    Handle<Node> wordWon, glow;
    std::vector<Handle<DynamicSprite>> words;
    Handle<Button> singleButton, batchButton, stopButton;
    Handle<Label> cardLabel;
};

}  // namespace ink
