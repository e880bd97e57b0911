#pragma once

#include <string_view>
#include <vector>

#include "game/formulas/innerForce.h"
#include "platform/engine/Node.h"

namespace ink {

class DynamicActionSprite;
class DynamicSprite;
class Label;

/// The seven values of one inner-force level, or the mark of the top level in their place.
class LevelValuesPanel : public Node {
public:
    static constexpr Size SIZE{100, 200};

    explicit LevelValuesPanel(std::string_view heading);

    void showValues(const InnerForceAttributes& values);
    void showTop();

private:
    std::vector<Handle<Label>> labels;
    Handle<DynamicSprite> topMark;
};

/// The lead hero's figure in his round, with ten points around it that light up level by level.
class InnerForceFigure : public Node {
public:
    static constexpr Size SIZE{210, 200};

    InnerForceFigure();

    void showRound(int round);
    /// `chong` points of the tier's colour are lit; with `levelUp` the one just reached flashes.
    void showPoints(int pin, int chong, bool levelUp);

private:
    Handle<DynamicActionSprite> figure;
    Handle<Node> points;
};

}  // namespace ink
