#pragma once

#include "platform/engine/Gauge.h"

namespace ink {

/// A gauge that the player sets by dragging its knob or tapping its track. Rotate it by -90 for an upright one.
/// `setFraction` does not call `onChange`.
class Slider : public Gauge {
public:
    using Callback = std::function<void(double fraction)>;

    /// Drawn in ink, without pictures.
    Slider(double length, Callback callback);
    Slider(std::string_view track, std::string_view fill, std::string_view knobPicture, Callback callback);
    Slider(std::unique_ptr<Node> track, std::unique_ptr<Node> fill, std::unique_ptr<Node> knobNode, Callback callback);

    /// Only a drag that starts on the knob moves it: a touch elsewhere on the track is left to what lies under it.
    Slider& draggedByKnobOnly() {
        knobOnly = true;
        return *this;
    }

protected:
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void arrange() override;

private:
    void setKnob(std::unique_ptr<Node> node);
    void follow(const Touch& touch);

    Handle<Node> knob;
    Callback onChange;
    bool knobOnly = false;
};

}  // namespace ink
