/*
 * Moves a content node behind a clipping view by touch, by wheel or from code. place does the
 * moving and emits scrolled; glideTo calls it from a frame timer and then hands over to settle,
 * which springs back or emits stopped. A drag runs through onTouchBegan, onTouchMoved and
 * onTouchEnded, which share dragOrigin_ and speed_ and lead to a fling, a page turn or settle.
 */
#include "platform/engine/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

/// Beyond its ends the content follows the finger by this share.
constexpr double STRETCH = 0.4;
constexpr double OVERSHOOT = 20;
constexpr double SETTLE_SECONDS = 0.25;
constexpr double COAST_SECONDS = 0.9;
/// In units a second.
constexpr double SLOWEST_FLING = 60;
constexpr double SHORTEST_SAMPLE_SECONDS = 0.01;
/// A finger that rests this long before it lifts does not fling.
constexpr double REST_SECONDS = 0.1;
constexpr double PAGE_TURNING_SHARE = 0.2;
constexpr double WHEEL_STEP = 30;
constexpr double NEGLIGIBLE = 0.5;

/// A cubic that starts at three times its mean speed and ends at rest.
constexpr int GLIDE_POWER = 3;

// Turns the share of time into a share of the way: at half the time, 1 - 0.125 = 0.875 of the
// distance is done.
double slowingDown(double progress) {
    return 1 - std::pow(1 - progress, GLIDE_POWER);
}

}  // namespace

ScrollView::ScrollView(Size view, Scrolling direction) : Node(view), direction_(direction) {
    setClipsChildren(true);
    setTouchedBeforeChildren(true);
    content_ = add<Node>(view);
}

void ScrollView::setSize(Size view) {
    Node::setSize(view);
    keepTopLeft();
}

void ScrollView::onChildResized(Node& child) {
    if (&child == content_.get()) keepTopLeft();
}

// In a view 150 high, content growing from 300 to 360 takes the top from -150 to -210, so
// everything shifts by -60. dragOrigin_ shifts too, or the next touch move would undo it.
void ScrollView::keepTopLeft() {
    const Point shift{0, minOffset().y - topOffset_};
    topOffset_ = minOffset().y;
    dragOrigin_ += shift;
    if (dragging_) return place(offset() + shift);

    const bool wasGliding = glide_.active();
    halt();
    place(withinLimits(offset() + shift));
    // halt ended the glide without a signal; settle sees to it that stopped follows.
    if (wasGliding) settle();
}

Point ScrollView::minOffset() const {
    return {std::min(0.0, width() - content_->width()), height() - content_->height()};
}

Point ScrollView::maxOffset() const {
    // Content shorter than the view has a positive minOffset().y. Using it as the maximum too
    // leaves a single offset, which pins the content to the top.
    return {0, std::max(0.0, minOffset().y)};
}

Point ScrollView::withinLimits(Point wanted, double slack) const {
    const Point lowest = minOffset();
    const Point highest = maxOffset();
    return {std::clamp(wanted.x, lowest.x - slack, highest.x + slack),
            std::clamp(wanted.y, lowest.y - slack, highest.y + slack)};
}

Point ScrollView::alongAxes(Point step) const {
    return {direction_ == Scrolling::Vertical ? 0 : step.x, direction_ == Scrolling::Horizontal ? 0 : step.y};
}

void ScrollView::setOffset(Point wanted, double seconds) {
    if (seconds > 0) return glideTo(withinLimits(wanted), seconds);
    halt();
    // Lets a drag in progress go on from the new offset. It must precede place, which changes
    // offset().
    dragOrigin_ += withinLimits(wanted) - offset();
    place(withinLimits(wanted));
}

void ScrollView::scrollToStart(double seconds) {
    setOffset({0, minOffset().y}, seconds);
}

void ScrollView::scrollToEnd(double seconds) {
    setOffset(offset() + alongAxes(Point{minOffset().x, maxOffset().y} - offset()), seconds);
}

void ScrollView::reveal(const Node& node, double seconds) {
    const Rect area = toScreenTransform().inverse()(node.screenBounds());
    // For a node larger than the view, its left and top edges win.
    const Point step{std::max(-area.x, std::min(0.0, width() - area.right())),
                     std::min(height() - area.top(), std::max(0.0, -area.y))};
    setOffset(offset() + alongAxes(step), seconds);
}

bool ScrollView::isAtStart() const {
    return travelled(offset()) < NEGLIGIBLE;
}

bool ScrollView::isAtEnd() const {
    return travelled(offset()) > travelled({minOffset().x, maxOffset().y}) - NEGLIGIBLE;
}

void ScrollView::enablePaging(double length) {
    pageLength_ = length;
}

double ScrollView::pageLength() const {
    // An unset length compares below 0, so it falls through to the view's size just as a length of
    // 0 does. The minimum of 1 keeps a view without size from causing a division by zero.
    if (pageLength_ > 0) return *pageLength_;
    return std::max(1.0, direction_ == Scrolling::Vertical ? height() : width());
}

double ScrollView::travelled(Point at) const {
    return direction_ == Scrolling::Vertical ? at.y - minOffset().y : -at.x;
}

int ScrollView::pageCount() const {
    const double range = travelled({minOffset().x, maxOffset().y});
    // A range of 200 with pages of 150 gives ceil(199.5 / 150) + 1 = 3 pages, the last one short.
    // Content that fits gives 1.
    return floorToInt(std::ceil((range - NEGLIGIBLE) / pageLength())) + 1;
}

int ScrollView::page() const {
    // The last page may be a short one.
    if (isAtEnd()) return pageCount() - 1;
    return std::max(0, floorToInt(travelled(offset()) / pageLength() + 0.5));
}

Point ScrollView::pageOffset(int index) const {
    const double distance = index * pageLength();
    if (direction_ == Scrolling::Vertical) return withinLimits({offset().x, minOffset().y + distance});
    return withinLimits({-distance, offset().y});
}

void ScrollView::showPage(int index, double seconds) {
    setOffset(pageOffset(index), seconds);
}

void ScrollView::place(Point at) {
    if (at == offset()) return;
    content_->setPosition(at);
    scrolled.emit();
}

void ScrollView::halt() {
    glide_.cancel();
    coasting_ = false;
}

void ScrollView::glideTo(Point target, double seconds) {
    halt();
    glide_ = everyFrame([this, from = offset(), target, seconds, elapsed = 0.0](double frameSeconds) mutable {
        elapsed += frameSeconds;
        if (elapsed < seconds) return place(from + (target - from) * slowingDown(elapsed / seconds));
        // Halting before place lets a listener of scrolled start a glide of its own; isMoving then
        // sees it, and settle keeps out of its way.
        halt();
        place(target);
        if (!isMoving()) settle();
    });
}

void ScrollView::settle() {
    const Point rest = withinLimits(offset());
    if (rest != offset()) return glideTo(rest, SETTLE_SECONDS);
    stopped.emit();
}

Claim ScrollView::onTouchBegan(const Touch& touch) {
    if (!draggable_ || !hitTest(touch.location)) return Claim::Pass;

    speed_ = unsampled_ = {};
    sampledAt_ = Clock::now();
    if (!coasting_) return Claim::Share;

    // Catching a list in flight is no tap on the row that happens to pass.
    halt();
    // Counts as a drag before the finger has moved, so that onTouchEnded takes over and stopped
    // still follows the fling cut short here.
    dragging_ = true;
    dragOrigin_ = offset();
    return Claim::Swallow;
}

bool ScrollView::startsDrag(Point moved) const {
    const Point along = alongAxes(moved);
    // In a vertical view, a move of 12 across and 9 along is no drag, however low the threshold.
    return along.length() >= DRAG_THRESHOLD && along.length() >= (moved - along).length();
}

void ScrollView::onTouchMoved(const Touch& touch) {
    const Point moved = toLocal(touch.location) - toLocal(touch.start);
    if (!dragging_) {
        if (!startsDrag(moved)) return;
        halt();
        dragging_ = true;
        dragOrigin_ = offset();
        if (!keepsTaps_) captureTouch();
    }
    trackSpeed(alongAxes(toLocal(touch.location) - toLocal(touch.previous)));

    // Reckoned from the drag's origin, so the stretch does not build up from move to move: 50
    // units past an end show as 20.
    const Point wanted = dragOrigin_ + alongAxes(moved);
    const Point allowed = withinLimits(wanted);
    place(allowed + (wanted - allowed) * STRETCH);
}

void ScrollView::trackSpeed(Point step) {
    unsampled_ += step;
    const double seconds = Clock::now() - sampledAt_;
    // Short steps gather in unsampled_, since dividing by a tiny time would give wild speeds.
    if (seconds < SHORTEST_SAMPLE_SECONDS) return;

    speed_ = (speed_ + unsampled_ / seconds) / 2;
    unsampled_ = {};
    sampledAt_ = Clock::now();
}

void ScrollView::onTouchEnded(const Touch&) {
    if (!std::exchange(dragging_, false)) return;
    if (Clock::now() - sampledAt_ > REST_SECONDS || speed_.length() < SLOWEST_FLING) speed_ = {};

    if (pageLength_) return turnPage();
    if (speed_ == Point{} || withinLimits(offset()) != offset()) return settle();
    fling();
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    speed_ = {};
    onTouchEnded(touch);
}

// The glide starts at GLIDE_POWER * distance / seconds, so this duration carries on at the
// finger's speed: 600 units a second gives 180 units in 0.9 s, or 60 units in 0.3 s where an end
// cuts it short. speed_ must not be zero, which onTouchEnded checks.
void ScrollView::fling() {
    const Point target = withinLimits(offset() + speed_ * (COAST_SECONDS / GLIDE_POWER), OVERSHOOT);
    glideTo(target, GLIDE_POWER * (target - offset()).length() / speed_.length());
    // Set after glideTo, whose halt clears it.
    coasting_ = true;
}

void ScrollView::turnPage() {
    const double pages = travelled(offset()) / pageLength();
    // With pages of 200, a drag from 200 to 230 at 300 units a second gives (260 - 200) / 200 =
    // 0.3. That turns 1.15 pages into page 2, where rounding alone would go back to 1.
    const double push = (travelled(offset() + speed_ * REST_SECONDS) - travelled(dragOrigin_)) / pageLength();
    double target = std::round(pages);
    if (push > PAGE_TURNING_SHARE) target = std::ceil(pages);
    if (push < -PAGE_TURNING_SHARE) target = std::floor(pages);
    showPage(floorToInt(target), SETTLE_SECONDS);
}

bool ScrollView::onWheel(Point location, Point notches) {
    if (!draggable_ || dragging_ || !hitTest(location)) return false;

    // Most wheels turn one way only, and that must serve a row as well as a list.
    const double forward = notches.x - notches.y;
    if (pageLength_) {
        // Notches that come while a page is turning are taken but ignored. A page past either end
        // is clamped by pageOffset.
        if (forward != 0 && !isMoving()) showPage(page() + (forward > 0 ? 1 : -1), SETTLE_SECONDS);
        return true;
    }
    const Point step = direction_ == Scrolling::Horizontal ? Point{-forward, 0} : alongAxes(-notches);
    setOffset(offset() + step * WHEEL_STEP);
    stopped.emit();
    return true;
}

}  // namespace ink
