#pragma once

#include <vector>

#include "game/formulas/innerForce.h"
#include "game/toolkit/Window.h"

namespace ink {

class ScrollView;

/// The lead hero's look and values at each of the four rounds. It reads what holds when it opens and sends nothing.
class FigureLayer : public Dialog {
public:
    static void show();

    FigureLayer();

    /// The hero's own values at a round and level, without the marrow-wash pills.
    static InnerForceAttributes getAttrValue(int round, int force_lvl);

private:
    void addCard(int round);
    void showDetail(int round, const Node& card);

    Handle<ScrollView> strip;
    std::vector<Handle<Node>> cards;
};

}  // namespace ink
