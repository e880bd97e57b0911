#pragma once

#include <optional>

#include "game/state/BagLists.h"
#include "game/toolkit/Gestures.h"
#include "platform/engine/Node.h"

namespace ink {

class BagPanel;
class HeroPanel;

/// Reads the touches on the items of both panels. A tap shows an item, a double tap uses it or takes it off, and
/// holding it picks it up to be dropped on the other panel. Swipes are the pager's.
class ItemGestures : public Node {
public:
    ItemGestures(HeroPanel& hero, BagPanel& bag);

protected:
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    struct Touched {
        BagCell cell;
        bool isWorn{};
    };

    std::optional<Touched> selectAt(Point location);
    void showDetails() const;
    void beginDrag(Point location);
    void endDrag();
    void act(std::optional<int> slot = {});

    Handle<HeroPanel> hero;
    Handle<BagPanel> bag;
    std::optional<Touched> touched;
    Handle<GestureReader> gestures;
    Handle<DragIcon> drag;
};

}  // namespace ink
