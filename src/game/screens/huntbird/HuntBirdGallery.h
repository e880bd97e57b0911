#pragma once

#include "platform/base/List.h"
#include "platform/engine/Node.h"

namespace ink {

class Button;
class ScrollView;
struct HuntBirdKind;

/// The gallery tab: every bird of the event as a card, from the lowest hunt level that it needs to the highest, in a
/// row that scrolls between two arrows.
class HuntBirdGallery : public Node {
public:
    HuntBirdGallery();
    /// Over these birds, in place of the event's own.
    explicit HuntBirdGallery(const List<HuntBirdKind>& birds);

    ScrollView& list() const { return *view; }
    Button& leftArrow() const { return *left; }
    Button& rightArrow() const { return *right; }

private:
    Handle<ScrollView> view;
    Handle<Button> left, right;
};

/// A bird's card: its figure, its name in its quality's colour, the level that it needs and what it drops.
Node& createBirdIntroduceSpriteFun(Node& parent, const HuntBirdKind& bird);

}  // namespace ink
