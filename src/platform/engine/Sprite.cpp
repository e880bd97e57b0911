/*
 * Draws a frame of a texture stretched over the node's size. setPicture and setTextureRect both go
 * through setFrame, which swaps the frame, forgets the missing path and resizes the node unless
 * setSize has fixed it. draw leaves the mapping from frame units to texture pixels and target to
 * drawPart.
 */
#include "platform/engine/Sprite.h"

#include "platform/engine/Assets.h"
#include "platform/engine/Renderer.h"

namespace ink {

Sprite::Sprite() {
    setAnchor(Anchor::Center);
}

Sprite::Sprite(std::string_view picture) : Sprite() {
    setPicture(picture);
}

Sprite::Sprite(SpriteFrame frame) : Sprite() {
    setFrame(std::move(frame));
}

bool Sprite::setPicture(std::string_view picture) {
    setFrame(SpriteFrame(picture.empty() ? nullptr : assets().texture(picture)));
    // Must follow setFrame, which clears the path.
    if (!hasPicture()) missingPath_ = picture;
    return hasPicture();
}

void Sprite::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    missingPath_.clear();
    markChanged();
    setPlaceholderSize(frame_.size);
}

bool Sprite::keepsChildrenBack() const {
    return awaiting_ || decodesPicture() || Node::keepsChildrenBack();
}

bool Sprite::decodesPicture() const {
    return frame_.texture && !frame_.texture->decoded();
}

void Sprite::setTextureRect(const Rect& part) {
    if (!hasPicture()) return;
    const double density = frame_.texture->pixelsPerUnit();
    const Rect within = part.intersection({{}, frame_.texture->size()});
    // Starts from the whole texture, so one cut does not narrow the next. At 2 pixels a unit, a
    // part of 20 by 20 at (10, 5) reads 40 by 40 pixels at (20, 10).
    SpriteFrame cut(frame_.texture);
    cut.source = {within.origin() * density, within.size() * density};
    cut.size = within.size();
    cut.trimmed = {{}, cut.size};
    setFrame(std::move(cut));
}

void Sprite::setSize(Size size) {
    sizeFixed_ = true;
    Node::setSize(size);
}

void Sprite::setPlaceholderSize(Size size) {
    if (!sizeFixed_) Node::setSize(size);
}

std::string Sprite::picturePath() const {
    return hasPicture() ? frame_.texture->path() : missingPath_;
}

void Sprite::draw(Renderer& renderer) {
    drawPart(renderer, {{}, frame_.size}, {{}, size()});
}

void Sprite::drawPart(Renderer& renderer, const Rect& part, const Rect& target) const {
    // Pixels exist just for the trimmed area. If that spans 10 to 90 of a frame 100 wide, drawn
    // 200 wide, the picture covers 20 to 180 and the rest stays blank.
    const Rect stored = part.intersection(frame_.trimmed);
    if (!hasPicture() || stored.empty()) return;

    const double stretchX = target.width / part.width;
    const double stretchY = target.height / part.height;
    const Rect covered{target.x + (stored.x - part.x) * stretchX, target.y + (stored.y - part.y) * stretchY,
                       stored.width * stretchX, stored.height * stretchY};
    renderer.draw(*frame_.texture, frame_.toTexture()(stored), covered, {color(), grey_, frame_.rotated});
}

}  // namespace ink
