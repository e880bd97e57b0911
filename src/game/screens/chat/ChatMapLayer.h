#pragma once

#include <optional>

#include "game/toolkit/Window.h"

namespace ink {

/// The chat button at the bottom left of a map, with the newest line beside it. A scene only adds one: it follows the
/// chat and the function menu by itself.
class ChatMapLayer : public Node {
public:
    enum class BriefContent { Shown, Hidden };

    static constexpr double MAX_WIDTH = 360;

    explicit ChatMapLayer(BriefContent content = BriefContent::Shown);

    /// Beside the function menu's open row, which begins at `rowLeftEnd`, the line ends before the row; over a row
    /// that leaves too little room it rises instead.
    void move(bool isUp, double rowLeftEnd);
    /// Ends the line before a control that stands on the screen's foot from `left` on, until it is called without.
    void keepClearOf(std::optional<double> left);
    /// The same for the strip of the scene that `node` is in, if it has one.
    static void keepClearIn(const Node& node, std::optional<double> left);
    /// Over a screen that hides the function menu, the strip keeps to the foot whatever the menu does.
    void ignoreMenu();

private:
    void onEnter() override;
    void reloadMapMsg();
    void layOut();
    void followMenu();

    Handle<Node> background, view, line;
    bool showsBackground;
    double bannerWidth = 16;
    double widthLimit = MAX_WIDTH;
    std::optional<double> clearOf;
    bool menuIsUp = false;
    double menuRowLeftEnd = 0;
    bool followsMenu = true;
};

}  // namespace ink
