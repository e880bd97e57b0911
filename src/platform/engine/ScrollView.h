#pragma once

#include "platform/base/Signal.h"
#include "platform/engine/Node.h"

namespace ink {

enum class Scrolling { Vertical, Horizontal, Both };

/// A window onto larger content, anchored at its bottom left. Buttons in the content get taps but not drags, and
/// nothing where they are clipped. It starts at the content's top left, and pins smaller content there.
///
///     auto& list = add<ScrollView>(Size{200, 150}).at(20, 40);
///     list.setContentSize({200, rows * 30});
///     list.content().add<Button>(...);
class ScrollView : public Node {
public:
    explicit ScrollView(Size view, Scrolling direction = Scrolling::Vertical);

    Node& content() const { return *content_; }
    /// What is at the view's top left stays there, as far as the new size allows.
    void setContentSize(Size size) { content_->setSize(size); }
    void setSize(Size view) override;

    /// Where the content's bottom left corner is: y is lowest at the top of a list, x is 0 at its left end.
    Point offset() const { return content_->position(); }
    Point minOffset() const;
    Point maxOffset() const;
    /// Held within the limits; it glides there when given seconds.
    void setOffset(Point wanted, double seconds = 0);
    /// The top left, and the bottom right.
    void scrollToStart(double seconds = 0);
    void scrollToEnd(double seconds = 0);
    /// Scrolls as little as brings the whole of a node of the content into view.
    void reveal(const Node& node, double seconds = 0);
    bool isAtStart() const;
    bool isAtEnd() const;

    /// Comes to rest only on whole pages, which are as long as the view unless a length is given.
    void enablePaging(double pageLength = 0);
    /// Counted from 0.
    int page() const;
    int pageCount() const;
    void showPage(int index, double seconds = 0);

    /// Off: only code scrolls it. Its buttons go on working.
    void setDraggable(bool draggable) { draggable_ = draggable; }
    bool isDraggable() const { return draggable_; }
    /// On: a drag leaves the touch to the control it began on as well, which still takes a tap where it ends.
    void setKeepsTapsWhileDragged(bool keeps) { keepsTaps_ = keeps; }
    bool isDragging() const { return dragging_; }
    bool isMoving() const { return dragging_ || glide_.active(); }

    /// The offset has changed, by any means.
    Signal<> scrolled;
    /// A drag, a glide or a turn of the wheel has come to rest.
    Signal<> stopped;

protected:
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(Point location, Point notches) override;
    void onChildResized(Node& child) override;

private:
    Point alongAxes(Point step) const;
    Point withinLimits(Point wanted, double slack = 0) const;
    double pageLength() const;
    /// How far an offset lies from the start along the paging axis.
    double travelled(Point at) const;
    Point pageOffset(int index) const;
    void keepTopLeft();
    void place(Point at);
    void glideTo(Point target, double seconds);
    void halt();
    void settle();
    bool startsDrag(Point moved) const;
    void trackSpeed(Point step);
    void fling();
    void turnPage();

    Handle<Node> content_;
    Scrolling direction_;
    /// The offset at which the top shows, as of the last change of size.
    double topOffset_ = 0;
    std::optional<double> pageLength_;
    bool draggable_ = true;
    bool keepsTaps_ = false;
    bool dragging_ = false;
    bool coasting_ = false;
    Point dragOrigin_;
    Point speed_;
    Point unsampled_;
    double sampledAt_ = 0;
    Timer glide_;
};

}  // namespace ink
