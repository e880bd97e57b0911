/*
 * A button is drawn by up to three child nodes, its faces, of which one at most is visible.
 * Touches and the setters only change flags and then call showState, which picks the face and its
 * paling or greying. Geometry goes through arrange, which takes the size from the normal face,
 * unless setSize has fixed it, and centres the children. A parent Menu is asked for the claim when
 * a touch begins, and is told of a tap before the button's own callback runs.
 */
#include "platform/engine/Button.h"

#include <utility>

#include "platform/engine/Sprite.h"

namespace ink {
namespace {

/// Below the button's other children, whenever those were added.
constexpr int FACE_Z = -1;
constexpr int PALE_OPACITY = 160;
constexpr double CAPTION_SHARE = 0.86;

}  // namespace

Button::Button(Callback onTap) : onTap_(std::move(onTap)) {
    setAnchor(Anchor::Center);
}

Button::Button(Size area, Callback onTap) : Button(std::move(onTap)) {
    Button::setSize(area);
}

Button::Button(std::unique_ptr<Node> normal, Callback onTap) : Button(std::move(onTap)) {
    setFace(Face::Normal, std::move(normal));
}

Button::Button(std::string_view normal, Callback onTap) : Button(std::make_unique<Sprite>(normal), std::move(onTap)) {}

Button::Button(std::string_view normal, std::string_view selected, Callback onTap) : Button(normal, std::move(onTap)) {
    addFace<Sprite>(Face::Selected, selected);
}

Button::Button(std::string_view normal, std::string_view selected, std::string_view disabled, Callback onTap)
    : Button(normal, selected, std::move(onTap)) {
    addFace<Sprite>(Face::Disabled, disabled);
}

Node& Button::setFace(Face state, std::unique_ptr<Node> node) {
    if (Node* earlier = face(state)) earlier->removeFromParent();
    // The flags tell what showState has done to the present normal face. A new one starts
    // untouched, so without this reset a face swapped in while the button is held would never be
    // paled.
    if (state == Face::Normal) paled_ = greyed_ = false;
    if (sizeFixed_) node->setSize(size());

    node->anchored(Anchor::Center).z(FACE_Z);
    Node& added = addChild(std::move(node));
    // Stored before the two calls below, because both reach the faces through this array.
    faces_[static_cast<std::size_t>(state)] = added;
    arrange();
    showState();
    return added;
}

// The enum's value is the index, so the order of Face and the length of the array belong together.
Node* Button::face(Face state) const {
    return faces_[static_cast<std::size_t>(state)].get();
}

Button& Button::captioned(std::string_view text, double fontSize, Color color) {
    caption().setFontSize(fontSize);
    caption().setColor(color);
    caption().setText(text);
    return *this;
}

// Made on first use, then sized and paled at once to suit the button's present state. A button of
// 200 by 100 gives its caption 172 by 86.
Label& Button::caption() {
    if (!caption_) {
        caption_ = middle().add<Label>().z(1);
        arrange();
        showState();
    }
    return *caption_;
}

Node& Button::middle() {
    if (!middle_) middle_ = add<Node>().at(size().center());
    return *middle_;
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Passes the old value through the check for enabled again, so disabling a held button
    // releases it, and enabling it later does not press it again.
    setPressed(pressed_);
}

void Button::setSelected(bool selected) {
    selected_ = selected;
    showState();
}

void Button::setPressed(bool pressed) {
    pressed_ = pressed && enabled_;
    showState();
}

void Button::activate() {
    if (!enabled_) return;
    if (auto* menu = dynamic_cast<Menu*>(parent())) menu->onItemTapped(*this);
    // A copy, because the callback may replace itself.
    if (const Callback callback = onTap_) callback();
}

void Button::setSize(Size size) {
    // Set before any face is resized, so that arrange, also when reached through onChildResized,
    // no longer takes the size from the normal face.
    sizeFixed_ = true;
    Node::setSize(size);
    for (const Handle<Node>& each : faces_) {
        if (each) each->setSize(size);
    }
    arrange();
}

std::string Button::picturePath() const {
    const Node* normal = face(Face::Normal);
    return normal && !normal->isVisible() ? normal->picturePath() : std::string();
}

Claim Button::onTouchBegan(const Touch& touch) {
    if (!enabled_ || !hitTest(touch.location)) return Claim::Pass;

    const auto* menu = dynamic_cast<Menu*>(parent());
    const Claim claim = menu ? menu->claimForItem() : Claim::Swallow;
    // Kept for the rest of the touch, since isTapping treats a long move as a drag only when the
    // touch is shared.
    sharesTouch_ = claim == Claim::Share;
    setPressed(claim != Claim::Pass);
    return claim;
}

// The distance runs from the start to the present point, so a finger that comes back within the
// threshold is tapping again.
bool Button::isTapping(const Touch& touch) const {
    // Whoever shares the touch may be dragging the button along under the finger.
    const bool dragged = sharesTouch_ && (touch.location - touch.start).length() >= DRAG_THRESHOLD;
    return !dragged && hitTest(touch.location);
}

void Button::onTouchMoved(const Touch& touch) {
    setPressed(isTapping(touch));
}

void Button::onTouchEnded(const Touch& touch) {
    // Released before activate, so that the callback finds the button no longer pressed.
    setPressed(false);
    if (isTapping(touch)) activate();
}

void Button::onTouchCancelled(const Touch&) {
    setPressed(false);
}

void Button::onChildResized(Node& child) {
    if (&child == face(Face::Normal)) arrange();
}

void Button::arrange() {
    const Node* normal = face(Face::Normal);
    // The base method is called on purpose: Button::setSize would fix the size, and the button
    // would stop following its face.
    if (normal && !sizeFixed_) Node::setSize(normal->bounds().size());

    for (const Handle<Node>& each : faces_) {
        if (each) each->setPosition(size().center());
    }
    if (middle_) middle_->setPosition(size().center());
    if (caption_) caption_->setSize(size() * CAPTION_SHARE);
}

void Button::showState() {
    Face state = pressed_ || selected_ ? Face::Selected : Face::Normal;
    // A disabled button that is selected, but has no disabled face, keeps its selected look, so
    // that one can still see that it is on.
    if (!enabled_ && (face(Face::Disabled) || !selected_)) state = Face::Disabled;

    Node* normal = face(Face::Normal);
    const Node* shown = face(state) ? face(state) : normal;
    for (const Handle<Node>& each : faces_) {
        if (each) each->setVisible(each.get() == shown);
    }
    if (caption_) caption_->setOpacity(state == Face::Disabled ? PALE_OPACITY : 255);
    if (!normal) return;

    // Only changes are applied, so that a face which its screen has faded or greyed stays so.
    auto* picture = dynamic_cast<Sprite*>(normal);
    const bool grey = shown == normal && !enabled_ && picture;
    // With only a normal face, holding the button falls back to that face and sets its opacity to
    // 160. Being selected without being held changes nothing. A disabled face that is no sprite
    // cannot be greyed and is paled instead.
    const bool pale = shown == normal && (pressed_ || (!enabled_ && !picture));
    if (std::exchange(greyed_, grey) != grey) picture->setGrey(grey);
    if (std::exchange(paled_, pale) != pale) normal->setOpacity(pale ? PALE_OPACITY : 255);
}

Toggle::Toggle(std::function<void(bool)> onChange) {
    // The switching itself lives in the tap callback, so a later setOnTap replaces it too. The
    // state changes first, and onChange gets the new one.
    setOnTap([this, onChange = std::move(onChange)] {
        setSelected(!isSelected());
        if (onChange) onChange(isSelected());
    });
}

Toggle::Toggle(std::string_view off, std::string_view on, std::function<void(bool)> onChange)
    : Toggle(std::move(onChange)) {
    addFace<Sprite>(Face::Normal, off);
    addFace<Sprite>(Face::Selected, on);
}

std::vector<Button*> Menu::items() const {
    std::vector<Button*> buttons;
    for (Node* child : children()) {
        if (auto* button = dynamic_cast<Button*>(child)) buttons.push_back(button);
    }
    return buttons;
}

}  // namespace ink
