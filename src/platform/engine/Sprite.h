#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Node.h"
#include "platform/engine/Texture.h"

namespace ink {

/// A picture, anchored at its centre. It takes the size of each picture it is given until `setSize` fixes one.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string_view picture);
    explicit Sprite(SpriteFrame frame);

    /// False when the picture is missing or broken: the sprite then draws nothing, and `Assets::missing` tells.
    bool setPicture(std::string_view picture);
    void setFrame(SpriteFrame frame);
    const SpriteFrame& frame() const { return frame_; }
    bool hasPicture() const { return frame_.texture != nullptr; }
    /// Shows only this part of the picture, in units from its top left.
    void setTextureRect(const Rect& part);

    /// Stretches this picture and all later ones.
    void setSize(Size size) override;
    /// The size until the next picture comes.
    void setPlaceholderSize(Size size);

    /// While its picture is on its way and it shows none of its own, what lies on it waits too.
    void setAwaitingPicture(bool awaiting) { change(awaiting_, awaiting); }
    /// Also while its picture is still being decoded.
    bool keepsChildrenBack() const override;
    bool decodesPicture() const override;

    bool isGrey() const { return grey_; }
    void setGrey(bool grey) { change(grey_, grey); }

    std::string picturePath() const override;

protected:
    void draw(Renderer& renderer) override;
    /// Stretches `part`, in units from the picture's bottom left, over `target`.
    void drawPart(Renderer& renderer, const Rect& part, const Rect& target) const;

private:
    SpriteFrame frame_;
    std::string missingPath_;
    bool sizeFixed_ = false;
    bool grey_ = false;
    bool awaiting_ = false;
};

}  // namespace ink
