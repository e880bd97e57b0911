#pragma once

#include "game/screens/activity/ShakePage.h"
#include "game/state/ShakeStore.h"
#include "game/toolkit/Clocks.h"
#include "game/toolkit/Window.h"
#include "platform/shell/InkAlertLayer.h"

namespace ink {

/// The shake activity: a page to shake for rewards and words, and one to exchange the words. It books nothing itself.
class ShakeLayer : public BaseDialog {
public:
    /// Needs `g_shake_infos`.
    static void show() { openScreen<ShakeLayer>(); }

    ShakeLayer();

    /// Asks first while a batch runs.
    void close() override;

private:
    enum class Tab { Shake = 1, Exchange };

    void showTab(Tab tab);
    void shake();
    void showBatchShake();
    void stopShake(std::function<void()> then = {});
    void showShakeResult(ShakeOutcome result);
    void proceed();
    void updateButtons();
    /// The event is over: the shake closes.
    void updateCD();

    ShakeRun shakes;
    /// Those of the last shake that the shake page showed.
    std::optional<ShakePage::Rewards> rewards;
    std::optional<Tab> shownTab;
    Handle<Node> content;
    Handle<ShakePage> shakePage;
    CountdownEnd eventEnd;
    Timer pause;
    /// Asked while a batch runs; it goes when the batch ends by itself.
    Handle<InkAlertLayer> stopQuestion;
    /// What the player asked to happen once the batch stops: closing asks so.
    std::function<void()> afterStop;
};

}  // namespace ink
