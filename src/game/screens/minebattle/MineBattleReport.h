#pragma once

#include <vector>

#include "game/toolkit/Window.h"

namespace ink {

class ScrollView;
struct MineBattleReportEntry;

/// The panel of the mine battle that lists the player's fights of the visit, the oldest first, each with a link that
/// plays it back over the map.
class MineBattleReport : public ModalScreen {
public:
    static constexpr Size PANEL{343, 218}, LIST{341, 214};
    static constexpr double ROW_HEIGHT = 24, ROW_GAP = 3, SLIDE = 270;

    /// Opens over the open mine battle; there is nothing to show without one.
    static void show();

    explicit MineBattleReport(const std::vector<MineBattleReportEntry>& reports);

    void close() override;

    /// The height of the list's content for so many fights.
    static double contentHeight(std::size_t count);
    const ScrollView& list() const { return *rows; }

private:
    void loadReportList(const std::vector<MineBattleReportEntry>& reports);

    Handle<Node> panel;
    Handle<ScrollView> rows;
    bool isOpen = false;
};

}  // namespace ink
