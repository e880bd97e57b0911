#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class ItemPager;
struct MallItem;

/// The roulette's score mall: goods for the roulette's score, for gold or for money, eight to a page.
class ScoreMallLayer : public Dialog {
public:
    /// Asks for the goods unless a list is kept.
    static void show();

    ScoreMallLayer();

private:
    void showGoods();
    void fillCell(Node& cell, const MallItem& item, int index);
    void buy(const MallItem& item, int index);
    void showScore();

    Handle<ItemPager> pager;
    Handle<Label> scoreLine;
    /// Whether the goods of a list are drawn.
    bool listed = false;
};

}  // namespace ink
