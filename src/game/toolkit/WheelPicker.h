#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Node.h"

namespace ink {

/// Where a wheel of `count` positions comes to rest after a turn. `inView` is the position that the strip showed
/// when the finger lifted, in positions. From the first position any turn downward goes to the last, and from the
/// last any turn upward to the first; otherwise a turn of at least 2/5 of a position moves on by one.
int wheelPositionAfter(int position, int count, double inView, bool isDownward);

/// A vertical strip of pictures in a window that shows one of them, position 1 at the top. While touched the
/// strip follows the finger, and when the finger lifts it snaps to a position (`wheelPositionAfter`). It is
/// anchored at its bottom left.
///
///     auto& value = add<WheelPicker>(valuePictures, Size{43, 43}, setting.value, [this](int p) { setting.value = p;
///     }); value.setTurnable(isOn); value.setGrey(!isOn);
class WheelPicker : public Node {
public:
    WheelPicker(const std::vector<std::string>& pictures, Size window, int position, std::function<void(int)> onTurn);

    int position() const { return current; }
    /// Held within 1 and the count, and shown at once; calls nothing.
    void setPosition(int position);
    void setTurnable(bool turnable) { isTurnable = turnable; }
    void setGrey(bool grey);

protected:
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    /// The strip's offset that shows a position.
    double restingY(int position) const;

    int count;
    int current = 1;
    bool isTurnable = true;
    std::function<void(int)> onTurn;
    Handle<Node> strip;
};

}  // namespace ink
