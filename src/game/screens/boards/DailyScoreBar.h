#pragma once

#include "platform/engine/Node.h"

namespace ink {

/// The day's score of the daily tasks, with the five boxes along it. A tap on a box tells what it holds.
class DailyScoreBar : public Node {
public:
    static constexpr Size SIZE{410, 46};

    DailyScoreBar();
    void refresh();

private:
    void addBox(int box);
};

}  // namespace ink
