#pragma once

#include <string>

#include "platform/engine/Button.h"

namespace ink {

/// The pictures of a button. Only the normal one is needed, and a disabled one counts only with a selected one.
struct ButtonArt {
    std::string normal, selected, disabled;
};

/// "UI/ui_7_42" stands for "UI/ui_7_42_1.png" and, while pressed, "UI/ui_7_42_2.png".
ButtonArt buttonPair(std::string_view stem);
/// The same, and "UI/ui_7_42_3.png" while disabled.
ButtonArt buttonTrio(std::string_view stem);

/// A button whose pictures are fetched on demand. It has its size from the start, so layouts can rely on it.
class PictureButton : public Button {
public:
    PictureButton(const ButtonArt& art, Size size, Callback onTap);

    /// Puts an on-demand picture in the middle, such as a drawn word.
    PictureButton& withPicture(const std::string& path, Point offset = {});
};

/// The large button of the start screens and the account forms, whose caption is a picture of drawn words.
class FormButton : public PictureButton {
public:
    static constexpr Size SIZE{96, 32};

    FormButton(const std::string& captionPicture, Callback onTap);
};

/// The usual button with a caption. Its corners keep their shape at any size.
class TextButton : public Button {
public:
    static constexpr Size USUAL_SIZE{64, 24};

    TextButton(std::string_view text, Callback onTap, Size size = USUAL_SIZE);
    TextButton(const ButtonArt& art, std::string_view text, Callback onTap, Size size = USUAL_SIZE);
};

/// A button of a tab row: `TabRow` lays them out.
class TabButton : public TextButton {
public:
    static constexpr Size USUAL_SIZE{68, 24};

    TabButton(std::string_view text, Callback onTap, Size size = USUAL_SIZE);
};

class CloseButton : public PictureButton {
public:
    static constexpr const char* WINDOW = "UI/ui_5_2";
    static constexpr const char* PANEL = "UI/ui_5_1";
    static constexpr const char* CARD = "UI/ui_5_3";

    explicit CloseButton(Callback onTap, std::string_view stem = WINDOW);
};

/// Words that can be tapped; they grow while held.
class WordButton : public Button {
public:
    /// Without a size it is as large as its text.
    WordButton(std::string_view text, double fontSize, Color color, Callback onTap, Size size = {});
};

/// A button that shows two nodes in turn, each in the middle of an area that may be larger than they are.
std::unique_ptr<Button> createContentSizeMenuItem(std::unique_ptr<Node> normal, std::unique_ptr<Node> selected,
                                                  Size size, Button::Callback onTap);

}  // namespace ink
