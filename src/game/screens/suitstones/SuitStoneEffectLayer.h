#pragma once

#include "game/toolkit/TipLayer.h"
#include "game/toolkit/Window.h"

namespace ink {

class Label;
class ScrollView;

/// The set effects of every stone model: the four figures that a set of the model reaches, one card per level sum.
/// A tap on a card shows the set's bonuses at that level sum with all eight stones.
class SuitStoneEffectLayer : public ModalScreen {
public:
    /// The level sums of the cards, in order.
    static constexpr int LEVEL_SUMS[] = {24, 42, 64, 80};

    static void show();

    SuitStoneEffectLayer();

    void loadEffect(int id);

private:
    void loadStoneList();
    void addCard(int index);

    Handle<ScrollView> stoneList;
    Handle<Node> effects;
    Handle<Label> nameLabel, tipLabel;
    Handle<Node> touchSpot;
    int model = 0;
};

/// The bonuses of a full set of one model at one level sum. Any touch closes it, and goes on.
class SuitStoneAttrLayer : public FloatingBox {
public:
    /// Its top middle at `place`.
    static void show(Point place, int model, int levelSum);

    SuitStoneAttrLayer(int model, int levelSum);
};

}  // namespace ink
