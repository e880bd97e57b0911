#pragma once

#include <string>
#include <string_view>

#include "platform/base/Signal.h"
#include "platform/engine/Label.h"

namespace ink {

/// A field to type in, anchored at its centre: ink on a strip of paper, unless it is `bare`.
///
///     auto& count = add<EditBox>(Size{60, 20}).at(100, 80).limited(3).digitsOnly();
///     count.ended.connect(*this, [this] { updatePrice(); });
class EditBox : public Node, private TextInput {
public:
    explicit EditBox(Size size, std::string_view placeholder = {}, double fontSize = DEFAULT_FONT_SIZE);

    std::string text() const;
    /// Fires no event, and is not held to the limits of typing.
    void setText(std::string_view text);

    EditBox& limited(int characters);
    EditBox& masked();
    EditBox& digitsOnly();
    /// Wraps the text from the top left; Enter still ends the editing.
    EditBox& multiline();
    /// Without the paper, for a field that lies on a picture.
    EditBox& bare(Color textColor = Color::WHITE);
    EditBox& aligned(Align align);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void beginEditing();
    void endEditing();

    void setSize(Size size) override;

    Signal<> began;
    Signal<> changed;
    /// By Enter, Escape or a touch elsewhere.
    Signal<> ended;
    /// Enter was pressed; comes after `ended`.
    Signal<> submitted;

protected:
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onText(std::string_view typed) override;
    void onComposition(std::string_view composed) override;
    void onKey(Key key) override;
    void onFocusLost() override;

    bool accepts(char32_t character) const;
    void erase(std::size_t index);
    void editNextField();
    static void collectFields(const Node& branch, std::vector<EditBox*>& fields);
    std::size_t indexNearest(Point onScreen) const;
    void refresh();
    void scrollToCaret(std::size_t index);

    Handle<Node> paper_;
    Handle<Node> window_;
    Handle<Label> label_;
    Handle<Label> placeholder_;
    Handle<Node> caret_;
    Handle<Node> underline_;
    Timer blinking_;
    std::u32string characters_;
    std::u32string composition_;
    std::size_t caretIndex_ = 0;
    std::size_t limit_ = 1024;
    Align align_ = Align::Left;
    bool masked_ = false;
    bool digitsOnly_ = false;
    bool multiline_ = false;
    bool enabled_ = true;
    bool editing_ = false;
};

}  // namespace ink
