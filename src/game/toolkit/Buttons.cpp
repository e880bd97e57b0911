/*
 * Builds the buttons by giving each a face per state and a size. Picture buttons use plain sprites
 * and text buttons nine-part ones, both through addFaces(). Word buttons and
 * createContentSizeMenuItem() instead wrap ready-made nodes with centeredIn().
 */
#include "game/toolkit/Buttons.h"

#include <fmt/format.h>

#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

// The sprite type is the caller's choice, while the rule for which faces exist stays the same for
// both.
template <typename Picture>
void addFaces(Button& button, const ButtonArt& art, Size size) {
    button.addFace<Picture>(Face::Normal, art.normal, size);
    if (!art.selected.empty()) {
        button.addFace<Picture>(Face::Selected, art.selected, size);
        if (!art.disabled.empty()) button.addFace<Picture>(Face::Disabled, art.disabled, size);
    }
    button.setSize(size);
}

// The holder takes ownership of the content and has the area's size, so content smaller than the
// area still gives a face as large as the area.
std::unique_ptr<Node> centeredIn(Size area, std::unique_ptr<Node> content) {
    auto holder = std::make_unique<Node>(area);
    holder->addChild(std::move(content)).anchored(Anchor::Center).at(area.center());
    return holder;
}

}  // namespace

ButtonArt buttonPair(std::string_view stem) {
    return {fmt::format("{}_1.png", stem), fmt::format("{}_2.png", stem)};
}

ButtonArt buttonTrio(std::string_view stem) {
    return {fmt::format("{}_1.png", stem), fmt::format("{}_2.png", stem), fmt::format("{}_3.png", stem)};
}

PictureButton::PictureButton(const ButtonArt& art, Size size, Callback onTap) : Button(std::move(onTap)) {
    addFaces<DynamicSprite>(*this, art, size);
}

PictureButton& PictureButton::withPicture(const std::string& path, Point offset) {
    // The offset counts from the button's middle, so the default of zero centres the picture.
    middle().add<DynamicSprite>(path).at(offset);
    return *this;
}

FormButton::FormButton(const std::string& captionPicture, Callback onTap)
    : PictureButton(buttonPair("UI/ui_7_35"), SIZE, std::move(onTap)) {
    withPicture(captionPicture);
}

TextButton::TextButton(std::string_view text, Callback onTap, Size size)
    : TextButton({"UI/ui_7_42_1.png", "UI/ui_7_42_2.png"}, text, std::move(onTap), size) {}

TextButton::TextButton(const ButtonArt& art, std::string_view text, Callback onTap, Size size)
    : Button(std::move(onTap)) {
    addFaces<DynamicScale9Sprite>(*this, art, size);
    // The caption is at most half the button's height: a button 16 high gets a font of no more
    // than 8.
    captioned(text, std::min(DEFAULT_FONT_SIZE, size.height / 2));
}

TabButton::TabButton(std::string_view text, Callback onTap, Size size)
    : TextButton({"UI/ui_7_11_1.png", "UI/ui_7_11_2.png"}, text, std::move(onTap), size) {}

// The stem is compared by its text, and any stem other than WINDOW gets the smaller size.
CloseButton::CloseButton(Callback onTap, std::string_view stem)
    : PictureButton(buttonPair(stem), stem == WINDOW ? Size{28, 28} : Size{22, 22}, std::move(onTap)) {}

WordButton::WordButton(std::string_view text, double fontSize, Color color, Callback onTap, Size size)
    : Button(std::move(onTap)) {
    auto normal = std::make_unique<Label>(text, fontSize, color);
    auto held = std::make_unique<Label>(text, fontSize, color);
    // The size is taken from the normal label while this function still owns it, as both labels
    // are moved into their holders below.
    if (size == Size{}) size = normal->size();
    normal->fitted(size.width);
    // Only the label is enlarged; the holder keeps the same area as the normal face, so the
    // button's size does not change while held.
    held->fitted(size.width).scaled(1.15);
    setFace(Face::Normal, centeredIn(size, std::move(normal)));
    setFace(Face::Selected, centeredIn(size, std::move(held)));
}

std::unique_ptr<Button> createContentSizeMenuItem(std::unique_ptr<Node> normal, std::unique_ptr<Node> selected,
                                                  Size size, Button::Callback onTap) {
    auto button = std::make_unique<Button>(centeredIn(size, std::move(normal)), std::move(onTap));
    button->setFace(Face::Selected, centeredIn(size, std::move(selected)));
    return button;
}

}  // namespace ink
