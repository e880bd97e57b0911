#pragma once

#include <map>

#include "platform/engine/Node.h"

namespace ink {

class Button;
class ScrollView;

/// The called suits on the pet-suit screen: two to a view, between two arrows. An owned suit is dressed and taken off
/// here; one not owned leads to calling its rare treasure.
class CallSuitTab : public Node {
public:
    static constexpr double VIEW_WIDTH = 306;
    static constexpr double CELL_PITCH = 153;

    explicit CallSuitTab(Size area);

    Button* cell(int suitId) const;
    Button* actionButton(int suitId) const;
    ScrollView& view() const { return *suitSW; }
    Button& previousArrow() const { return *previous; }
    Button& nextArrow() const { return *next; }

    void showPrevious();
    void showNext();

private:
    void addCell(int position, int suitId);
    void showCallSuitInfo(int suitId);
    void callSuitAction(int suitId);
    void label(int suitId);

    Handle<ScrollView> suitSW;
    Handle<Button> previous, next;
    std::map<int, Handle<Button>> suitMenu, actionMenu;
    std::map<int, Handle<Node>> chosenFrames;
};

}  // namespace ink
