#include "game/toolkit/ProgressHUD.h"

#include "game/state/Store.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Stacking.h"

namespace ink {
namespace {

class LastingHUD : public ProgressHUD {
public:
    LastingHUD() : ProgressHUD(Look::Dimmed) {}
};

/// The time-out outlives a change of scene, so it belongs to no node.
struct Wait {
    Handle<ProgressHUD> indicator;
    Timer timeout;
    std::function<void()> onClosed;
    bool isHeld = false;
};

auto& current = runStore<Wait>();

}  // namespace

ProgressHUD::ProgressHUD(Look look) {
    setZOrder(Z_BUSY);
    // One step ahead of the windows: the popup that announces a new function, above it, still takes its touches.
    setTouchPriority(TOUCH_OVER_WINDOWS);
    setModal(true);
    if (look == Look::Hidden) return;
    add<ColorLayer>(Color::BLACK.withAlpha(50));
    // The spinner comes with the app, so it turns at once. Were its files ever missing, it would start turning as soon
    // as they arrived, rather than only on the next indicator.
    add<DynamicActionSprite>("Effect/1320168_1", 0.1).at(SCREEN_CENTER);
}

ProgressHUD& ProgressHUD::show(double timeout, Look look, std::function<void()> onClosed) {
    close();
    // The old indicator's callback may have shown one of its own.
    closeQuietly();
    auto& indicator = runningScene().add<ProgressHUD>(look);
    current.indicator = indicator;
    current.onClosed = std::move(onClosed);
    if (timeout != NO_TIMEOUT) current.timeout = scheduler().after(Owner::forever(), timeout, close);
    return indicator;
}

void ProgressHUD::close() {
    const auto onClosed = std::move(current.onClosed);
    closeQuietly();
    if (onClosed) onClosed();
}

void ProgressHUD::closeQuietly() {
    if (current.indicator) current.indicator->removeFromParent();
    current.timeout.cancel();
    current = {};
}

bool ProgressHUD::isOpen() {
    return findOpen<ProgressHUD>() != nullptr;
}

ProgressHUD::Hold ProgressHUD::holdPastReply() {
    current.isHeld = static_cast<bool>(current.indicator);
    Hold hold;
    hold.indicator = current.indicator;
    return hold;
}

bool ProgressHUD::isHeld() {
    return current.isHeld;
}

void ProgressHUD::Hold::release() const {
    if (indicator) closeQuietly();
}

void ProgressHUD::showForever() {
    if (findOpen<LastingHUD>()) return;
    close();
    runningScene().add<LastingHUD>();
}

void ProgressHUD::closeForever() {
    if (auto* indicator = findOpen<LastingHUD>()) indicator->removeFromParent();
}

}  // namespace ink
