#pragma once

#include <vector>

#include "platform/base/Owner.h"
#include "platform/base/Signal.h"
#include "platform/engine/Label.h"

namespace ink {

/// Floating notices that go away by themselves. They lie above every scene, take no touches, and stack downwards
/// when several are up at once.
class InkTipLayer : public Node {
public:
    static constexpr Point DEFAULT_PLACE{240, 200};

    static InkTipLayer& sharedTip();

    void showText(std::string_view text, Color color = Color::YELLOW, Point center = DEFAULT_PLACE);
    void showColorLabel(std::vector<TextRun> parts, Point center = DEFAULT_PLACE);
    /// Tips stand clear of the node until it is removed, as they stand clear of each other, and those already up move
    /// out of its way: the rows of a celebration, say.
    void keepClearOf(const Node& node);

    /// The text of each tip as it appears.
    Signal<const std::string&> shown;

private:
    void show(std::unique_ptr<Label> label, Point center);
    /// The nearest place at or below `center` that meets neither a tip nor a node kept clear, but `self`.
    Point freePlace(Point center, Size size, const Node* self = nullptr) const;

    std::vector<Handle<const Node>> keptClear;
};

}  // namespace ink
