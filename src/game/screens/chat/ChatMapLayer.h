#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// The chat button at the bottom left of a map, with the newest line beside it. A scene only adds one: it follows the
/// chat and the function menu by itself.
class ChatMapLayer : public Node {
public:
    enum class BriefContent { Shown, Hidden };

    static constexpr double MAX_WIDTH = 360;

    explicit ChatMapLayer(BriefContent content = BriefContent::Shown);

    /// Rises over the function menu's open row, which begins at `rowLeftEnd`, if it would reach under it.
    void move(bool isUp, double rowLeftEnd);

private:
    void onEnter() override;
    void reloadMapMsg();
    void followMenu();

    Handle<Node> background, view;
    bool showsBackground;
    double bannerWidth = 16;
};

}  // namespace ink
