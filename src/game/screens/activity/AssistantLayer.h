#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// The assistant: fixed advice on how to level up, grow stronger and get rich, each with a button that leads there.
class AssistantLayer : public Screen {
public:
    AssistantLayer();

private:
    void showWish(std::size_t index);

    Handle<Node> list;
    /// The first wish is shown as the tab is built; the others when the player chooses them.
    bool built = false;
};

}  // namespace ink
