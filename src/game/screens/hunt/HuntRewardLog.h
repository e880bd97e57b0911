#pragma once

#include "platform/engine/Node.h"

namespace ink {

class Button;
class ScrollView;

/// The newest rewards of the treasure hunt, newest on top, as the store keeps them.
class HuntRewardLog : public Node {
public:
    HuntRewardLog();

    void refresh();
    /// The lines as shown, newest first.
    std::vector<std::string> lines() const;

private:
    Node* slots = nullptr;
};

/// What the boxes can give: the level-1 box, and on request the list of all ten levels.
class HuntRewardPreview : public Node {
public:
    HuntRewardPreview();

    Button& openButton() const { return *openItem; }
    bool showsAllLevels() const;

private:
    void showAll(bool all);

    Node* firstLevel = nullptr;
    Node* allLevels = nullptr;
    Button* openItem = nullptr;
};

/// One box level's row of the preview: the box, its level and the items that it can give, each tappable.
std::unique_ptr<Node> getBoxRewardNode(int level);

}  // namespace ink
