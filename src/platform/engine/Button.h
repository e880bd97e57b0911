#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "platform/engine/Label.h"
#include "platform/engine/Node.h"

namespace ink {

/// `Selected` shows while the button is held, and while it is selected.
enum class Face { Normal, Selected, Disabled };

/// Something to tap, anchored at its centre. It works anywhere in the tree, also in a scroll view, and needs no menu.
/// Any node serves as a face. The button follows the size of its normal face until `setSize` stretches the faces.
/// With only a normal face it pales while held and greys while disabled.
///
///     add<Button>("UI/ok_1.png", "UI/ok_2.png", [this] { buy(); }).at(240, 40).captioned("Buy");
class Button : public Node {
public:
    using Callback = std::function<void()>;

    explicit Button(Callback onTap = {});
    /// An area that shows nothing.
    Button(Size area, Callback onTap);
    Button(std::unique_ptr<Node> normal, Callback onTap);
    Button(std::string_view normal, Callback onTap);
    Button(std::string_view normal, std::string_view selected, Callback onTap);
    Button(std::string_view normal, std::string_view selected, std::string_view disabled, Callback onTap);

    /// Makes a face, in place of any earlier one: `addFace<NineSlice>(Face::Normal, path, size)`.
    template <class T, class... Args>
    T& addFace(Face state, Args&&... args) {
        return static_cast<T&>(setFace(state, std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Node& setFace(Face state, std::unique_ptr<Node> node);
    Node* face(Face state) const;

    /// Sets the text in the middle, which shrinks to fit the button.
    Button& captioned(std::string_view text, double fontSize = DEFAULT_FONT_SIZE, Color color = Color::WHITE);
    /// Empty until it is given a text.
    Label& caption();
    /// Stays in the middle when the size changes: add icons and marks to it.
    Node& middle();

    void setOnTap(Callback callback) { onTap_ = std::move(callback); }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    bool isPressed() const { return pressed_; }
    /// Does what a tap does; nothing while disabled.
    void activate();

    void setSize(Size size) override;
    /// The normal face's picture while another face covers for it, so that the button keeps its name.
    std::string picturePath() const override;

protected:
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onChildResized(Node& child) override;

private:
    bool isTapping(const Touch& touch) const;
    void setPressed(bool pressed);
    void arrange();
    void showState();

    std::array<Handle<Node>, 3> faces_;
    Handle<Node> middle_;
    Handle<Label> caption_;
    Callback onTap_;
    bool sizeFixed_ = false;
    bool enabled_ = true;
    bool selected_ = false;
    bool pressed_ = false;
    bool sharesTouch_ = false;
    bool paled_ = false;
    bool greyed_ = false;
};

/// A button that each tap turns on or off. It is on while it is selected; `setSelected` calls nobody.
class Toggle : public Button {
public:
    explicit Toggle(std::function<void(bool on)> onChange);
    Toggle(std::string_view off, std::string_view on, std::function<void(bool on)> onChange);
};

/// Buttons that belong together. It has a say in the touches of the buttons that are its children.
class Menu : public Node {
public:
    /// In drawing order.
    std::vector<Button*> items() const;

protected:
    friend class Button;

    virtual Claim claimForItem() const { return Claim::Swallow; }
    /// Runs before the item's own callback.
    virtual void onItemTapped(Button&) {}
};

}  // namespace ink
