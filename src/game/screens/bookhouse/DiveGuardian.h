#pragma once

#include <functional>
#include <string>

#include "game/toolkit/DynamicAction.h"
#include "platform/engine/Button.h"

namespace ink {

class Label;
class LifeBarNode;

/// A guardian of a book house: its figure with a life bar and its group's name, standing with its bottom centre on
/// its position. A tap attacks it.
class DiveGuardian : public Button {
public:
    static constexpr Size SIZE{32.5, 65};

    DiveGuardian(int areaId, int modelId, const std::string& name, Callback onTap);

    const int areaId;

    void setLife(double current, double total);
    /// Walks there once at 200 units a second, facing the way it goes, then idles.
    void wanderTo(Point destination);
    bool isWandering() const;
    /// Strikes once toward the point, then idles again and calls `then`.
    void strike(Point opponent, std::function<void()> then);

private:
    void play(const std::string& pose, AnimationOptions options);
    void idle();

    const int modelId;
    Handle<DynamicActionSprite> figure;
    Handle<LifeBarNode> lifeBar;
};

}  // namespace ink
