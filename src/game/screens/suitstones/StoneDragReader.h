#pragma once

#include <optional>

#include "game/screens/suitstones/UpgradeStoneLayer.h"
#include "game/toolkit/Gestures.h"

namespace ink {

/// Reads the touches on the upgrade tab's list: a touch selects a stone, and holding it still picks it up to be
/// dropped on the resolve or the degrade zone. A double tap picks nothing up; swipes are the list's.
class StoneDragReader : public Node {
public:
    /// A finger that slides straight down has not moved.
    static constexpr GestureReader::Rules RULES{.countsDownward = false};

    explicit StoneDragReader(UpgradeStoneLayer& tab);

protected:
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void beginDrag(Point start);
    void endDrag();

    UpgradeStoneLayer& tab;
    Handle<GestureReader> gestures;
    Handle<DragIcon> drag;
    std::optional<OwnedStone> touched;
};

}  // namespace ink
