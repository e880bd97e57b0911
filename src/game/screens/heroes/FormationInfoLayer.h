#pragma once

#include <optional>
#include <vector>

#include "game/screens/frame/FramePage.h"

namespace ink {

/// The formation tab: heads are dragged from the list onto cells, and figures between cells or off the grid.
class FormationInfoLayer : public FramePage {
public:
    FormationInfoLayer();

    /// The middle of the area in which a cell takes touches.
    Point cellOnScreen(int cell) const;

protected:
    void onEnter() override;
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    /// A drag from an empty cell has no hero, and one from the list no cell.
    struct Drag {
        std::optional<int> heroId, fromCell;
        Handle<Node> ghost;
    };

    void addList();
    void addGrid();
    Label& addCaption(std::string_view textKey, Color valueColor, double y, std::vector<std::string> tipLines);
    std::vector<std::string> countTipLines() const;
    void refresh();
    void showHeads();
    void showFigures();

    std::optional<int> cellAt(Point onScreen) const;
    Node& addGhost(int heroId);
    Drag endDrag();
    void placeGuideHero();

    const int fightingLimit;
    const std::vector<int> cells;
    Handle<Node> heads, grid, figures;
    Handle<Label> countLabel;
    Drag drag;
};

}  // namespace ink
