#pragma once

#include <map>
#include <optional>

#include "platform/engine/Node.h"

namespace ink {

class DynamicActionSprite;
class DynamicSprite;

/// The bow at the foot of the field and the arrows that it has shot, in the field's frame: it turns toward the aimed
/// point and shoots, and a bow of a new arrow flies in from the middle when the hunt level brings one.
class HuntBirdBow : public Node {
public:
    /// Over the birds and the score, under the field's buttons and the kill-all.
    static constexpr int Z = 25;

    explicit HuntBirdBow(int arrowType);

    /// Neither a shot nor the coming of a new bow is under way.
    bool isReady() const { return shootEnable && !bowUpgradeTag; }
    bool isUpgrading() const { return bowUpgradeTag; }
    int arrowsInFlight() const { return static_cast<int>(arrowTable.size()); }

    /// Plays the shot and sends an arrow of the type toward the point, where it leaves the field.
    void shoot(Point aimed, int arrowType);
    /// The tip of the first arrow in flight that has entered the box, which takes the arrow off the field.
    std::optional<Point> takeArrowIn(const Rect& box);
    /// Shows the hit of an arrow of the type at the point.
    void showHit(Point at, int arrowType);
    /// The arrows in flight hit nothing more; each flies on to its end.
    void clearArrows();
    /// The bow of another arrow flies in, unless it is the one shown.
    void upgradeTo(int arrowType);

private:
    struct FlyingArrow {
        Handle<DynamicSprite> arrow;
        Point end;
    };

    void shootEnd();

    Handle<Node> bowNode;
    Handle<DynamicActionSprite> idleBow, shootingBow;
    std::map<int, FlyingArrow> arrowTable;
    int nextArrowKey = 0;
    int shownArrowType;
    bool shootEnable = true, bowUpgradeTag = false;
    double angelRotate = 0;
};

}  // namespace ink
