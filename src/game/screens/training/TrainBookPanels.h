#pragma once

#include <functional>
#include <vector>

#include "game/formulas/Attributes.h"
#include "game/toolkit/Window.h"

namespace ink {

class DynamicSprite;

/// The ten attributes that a training slot gives its hero.
class TrainingAttributes : public Node {
public:
    static constexpr Size SIZE{112, 236};

    TrainingAttributes();

    void show(const AttrMap& gains);

private:
    std::vector<Handle<Label>> values;
};

/// The ten marks of a tier, lit from the left.
class TierMarks : public Node {
public:
    static constexpr Size SIZE{200, 20};

    TierMarks();

    void light(int marks);

private:
    Handle<Node> lit;
};

/// The heroes that may go into a training slot, those of other slots too.
class TrainingHeroPicker : public Dialog {
public:
    explicit TrainingHeroPicker(const std::function<void(int heroId)>& onPicked);
};

/// The texts of the three detail tips, a line each.
std::vector<TextRun> trainDetailLines(int bookModel);
std::vector<TextRun> fastTrainDetailLines(int bookModel);
std::vector<TextRun> breakthroughDetailLines(int pos, int breakLevel);

}  // namespace ink
