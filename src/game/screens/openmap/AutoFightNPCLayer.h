#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class EditBox;

/// Asks for the stamina to spend and the health to keep, and starts the open map's auto fight. It stands beside the
/// side panel, whose switches stay usable.
class AutoFightNPCLayer : public Dialog {
public:
    static void show() { openScreen<AutoFightNPCLayer>(); }

    AutoFightNPCLayer();

    /// The side panel goes with it.
    void close() override;

private:
    Claim onTouchBegan(const Touch& touch) override;

    /// A titled box that holds a number from 0 to `highest`.
    EditBox& addNumberBox(double y, std::string_view titleKey, int digits, std::function<int()> highest);
    void startHangUp();

    Handle<EditBox> stamina, health;
};

}  // namespace ink
