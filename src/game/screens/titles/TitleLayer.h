#pragma once

#include "game/screens/frame/FramePage.h"

namespace ink {

/// The titles tab of the hero window: the titles of one kind at a time, each worn or taken off by its button.
class TitleLayer : public FramePage {
public:
    TitleLayer();

    int currentType() const { return type; }
    /// Rebuilds the rows of the kind shown.
    void updateList();

private:
    void chooseType(int typeId);
    void wearOrTakeoff(int titleId);

    int type = 1;
    Handle<Node> rows;
};

}  // namespace ink
