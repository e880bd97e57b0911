#pragma once

#include "game/state/FunctionOpening.h"
#include "game/toolkit/Window.h"

namespace ink {

/// Announces a function that has opened. On "OK" its icon flies to where its button lives from now on.
class FuncOpenTipLayer : public ModalScreen {
public:
    explicit FuncOpenTipLayer(const FunctionAnnouncement& announcement);

    void close() override;

private:
    void acknowledge();
    void flyIntoMenu(MenuSlot slot);
    void fly(std::optional<Point> destination, std::function<void()> onArrival = {});

    FunctionAnnouncement announcement;
    Handle<Node> icon;
    Handle<Button> okButton;
};

}  // namespace ink
