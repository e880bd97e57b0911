#pragma once

#include "game/protocol/RewardEntries.h"
#include "platform/engine/Node.h"

namespace ink {

class Button;

/// The boxes of an instance reward, with the caption under them and the whole rule of opening them: the first is free
/// and each further one costs more gold. It is anchored at its centre.
class RewardBoxRow : public Node {
public:
    static constexpr Size SIZE{400, 84};

    /// An item with the id 0 is no box.
    RewardBoxRow(std::int64_t rewardId, std::vector<WonItem> items);

    /// Hides the button until a box is open, unless there is none to open.
    void guardExit(Node& leaveButton);

private:
    void addBox(int box, Point place);
    void tapBox(int box);
    void payAndOpen(int box);
    void reveal(int box);

    std::int64_t reward;
    std::vector<WonItem> contents;
    std::vector<Handle<Button>> boxes;
    Handle<Node> selection, exit;
};

}  // namespace ink
