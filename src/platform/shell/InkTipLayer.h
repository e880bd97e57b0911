#pragma once

#include <optional>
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
    /// The same in letters of another size.
    void showText(std::string_view text, double fontSize, Color color, Point center = DEFAULT_PLACE);
    void showColorLabel(std::vector<TextRun> parts, Point center = DEFAULT_PLACE);
    /// Which side of a node kept clear a tip that would meet it goes to.
    enum class Side { Below, Above };

    /// Tips stand clear of the node until it is removed, as they stand clear of each other, and those already up move
    /// out of its way: below the rows of a celebration, say, or above a window's title, where they cover no more of
    /// the window. A tip that would leave the screen above goes below instead.
    void keepClearOf(const Node& node, Side side = Side::Below);

    /// The text of each tip as it appears.
    Signal<const std::string&> shown;

private:
    void show(std::unique_ptr<Label> label, Point center);
    /// The nearest place at or below `center` that meets neither a tip nor a node kept clear, but `self`; or, for a
    /// node whose tips go above it, the place just above that node, whose box then goes to `above`.
    Point freePlace(Point center, Size size, const Node* self = nullptr, std::optional<Rect>* above = nullptr) const;
    /// Lifts the tips that stand above `area`, over the column of `newest`, so that they clear it and still read from
    /// the top in the order they came; those that it lifts off the screen go.
    void liftOver(const Node& newest, const Rect& area);
    bool meetsKeptClear(const Rect& box) const;

    struct Kept {
        Handle<const Node> node;
        Side side = Side::Below;
    };
    std::vector<Kept> keptClear;

    static bool leavesRoom(const Kept& kept, Size size);
};

}  // namespace ink
