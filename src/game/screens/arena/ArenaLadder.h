#pragma once

#include <functional>
#include <map>
#include <vector>

#include "game/protocol/ArenaRecords.h"
#include "platform/engine/Button.h"
#include "platform/engine/Node.h"

namespace ink {

class ScrollView;

/// The opponents on offer, a card each in a strip that scrolls sideways between two arrows. A tap on a head
/// challenges; a tap on a name shows that player's heroes. Taps that end a drag do nothing.
class ArenaLadder : public Node {
public:
    static constexpr double VIEW_WIDTH = 321;
    static constexpr double CARD_PITCH = 79;

    explicit ArenaLadder(std::function<void(const ArenaPKObject&)> onChallenge);

    void show(const std::vector<ArenaPKObject>& cards);

    /// The head on the card of that ranking, which challenges.
    Button* headOf(int ranking) const;

private:
    void addCard(const ArenaPKObject& card, double x);
    void scrollBy(double distance);
    void showArrows();

    std::function<void(const ArenaPKObject&)> onChallenge;
    Handle<ScrollView> view;
    Handle<Button> left, right;
    std::map<int, Handle<Button>> heads;
};

}  // namespace ink
