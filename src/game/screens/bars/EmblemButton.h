#pragma once

#include "game/toolkit/Buttons.h"

namespace ink {

/// A frame with a picture on it. Each is named by its stem, and has a pressed form.
class EmblemButton : public PictureButton {
public:
    EmblemButton(std::string_view frame, std::string_view emblem, Size size, Callback onTap);
};

}  // namespace ink
