#pragma once

#include <functional>
#include <optional>

#include "game/state/RewardBundle.h"
#include "game/toolkit/Window.h"

namespace ink {

/// The popup that lists a reward before it is claimed. The claim leaves it open: the reply ends it with `afterReward`.
class RewardLayer : public Dialog {
public:
    enum class Closing { Allowed, NotAllowed };

    static RewardLayer& show(const RewardBundle& reward, std::function<void()> onClaim,
                             Closing closing = Closing::Allowed);
    /// Without a reward the list stays empty, and `onClaim` runs at once.
    static RewardLayer& show(const std::optional<RewardBundle>& reward, const std::function<void()>& onClaim,
                             Closing closing = Closing::Allowed);
    /// Closes the newest popup, if one is open. With `fly`, its icons fly off to the bars.
    static void afterReward(bool fly);
    /// Closes this popup; with `fly`, its icons fly off to the bars.
    void end(bool fly);

    RewardLayer(const RewardBundle& reward, std::function<void()> onClaim, Closing closing);

    /// Greys the claim until `isDue` first says yes.
    void holdClaimUntil(std::function<bool()> isDue);
    /// Shows the close button of a popup that was opened without one, as after a claim that has been refused.
    void allowClosing() { closeButton().setVisible(true); }

protected:
    // A touch anywhere claims, as the button does.
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch&) override { claim(); }
    void onTouchEnded(const Touch&) override { claim(); }

private:
    struct Row {
        /// Nothing for a currency.
        std::optional<int> itemId;
        std::string icon, text;
        int quality{};
    };

    static std::vector<Row> rowsOf(const RewardBundle& reward);

    void initRewardList();
    void describe(const Row& row, const Node& icon);
    void claim();
    void setClaimable(bool claimable);
    void flyOff() const;

    std::vector<Row> rows;
    std::function<void()> onClaim;
    Handle<Node> list, claimCaption;
    Handle<Button> claimButton;
    Timer tick;
};

}  // namespace ink
