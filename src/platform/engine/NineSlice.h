#pragma once

#include <optional>

#include "platform/engine/Sprite.h"

namespace ink {

/// A picture stretched in the middle only, so that its corners keep their shape.
class NineSlice : public Sprite {
public:
    NineSlice() = default;
    explicit NineSlice(std::string_view picture) : Sprite(picture) {}
    NineSlice(std::string_view picture, Size area);

    /// The part that stretches, in units from the picture's top left; by default the middle third.
    void setStretchedPart(const Rect& part) { change(stretched_, std::optional(part)); }
    const std::optional<Rect>& stretchedPart() const { return stretched_; }

protected:
    void draw(Renderer& renderer) override;

private:
    std::optional<Rect> stretched_;
};

}  // namespace ink
