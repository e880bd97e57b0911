#pragma once

#include "game/formulas/bookHouse.h"
#include "game/toolkit/Window.h"

namespace ink {

class AutoDiveBookshouseLayer;
class CountField;
class DynamicSprite;
class TickBox;
class WheelPicker;

/// The special lot of a hang-up: on or off, the resource and the count that bring it on, and its own lot. It edits a
/// copy of the panel's settings and writes it back only when saved.
class AutoDiveBookshouseMoreLayer : public Dialog {
public:
    static constexpr Size SIZE{330, 250};

    static AutoDiveBookshouseMoreLayer& create(AutoDiveBookshouseLayer& panel);

    explicit AutoDiveBookshouseMoreLayer(AutoDiveBookshouseLayer& panel);

    /// Without saving.
    void close() override;

    WheelPicker& typeWheel() const { return *lotType; }
    TickBox& tickBox() const { return *box; }
    WheelPicker& valueWheel() const { return *lotValue; }
    CountField& countField() const { return *count; }
    Button& saveButton() const { return *saver; }

private:
    void updateSpecialDrawlot();
    void saveCallback();

    Handle<AutoDiveBookshouseLayer> owner;
    /// The copy: the special lot's fields of the panel's settings.
    HangupWheels copy;
    std::vector<int> kinds;
    Handle<TickBox> box;
    Handle<DynamicSprite> state;
    Handle<Node> wheels;
    Handle<WheelPicker> lotKey, lotType, lotValue;
    Handle<CountField> count;
    Handle<Button> saver;
};

}  // namespace ink
