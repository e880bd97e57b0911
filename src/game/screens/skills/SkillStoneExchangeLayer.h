#pragma once

#include <array>
#include <functional>

#include "game/toolkit/Window.h"

namespace ink {

class ExchangeRow;
class IconLabel;
class TabRow;

/// Buys skill stones for stone score: a tab for each quality, a row for each slot, at a chosen level and count.
class SkillStoneExchangeLayer : public Dialog {
public:
    /// `onClosed` runs after its close button; it may be empty.
    static void show(std::function<void()> onClosed);

    explicit SkillStoneExchangeLayer(std::function<void()> closed);
    void close() override;

    /// Rebuilds the rows of a tab (1 to 3) at level 1 and count 1.
    void loadExchangeItems(int tab);

private:
    void showScore();

    std::function<void()> onClosed;
    Handle<IconLabel> score;
    Handle<TabRow> tabs;
    std::array<Handle<ExchangeRow>, 3> rows;
};

}  // namespace ink
