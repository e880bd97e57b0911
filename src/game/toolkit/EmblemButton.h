#pragma once

#include "game/toolkit/Buttons.h"

namespace ink {

/// A frame with a picture on it. Each is named by its stem, and has a pressed form.
class EmblemButton : public PictureButton {
public:
    EmblemButton(std::string_view frame, std::string_view emblem, Size size, Callback onTap);
};

/// The round button of the activities and rewards, with a drawn word across its foot.
class WordMenuItem : public EmblemButton {
public:
    static constexpr Size SIZE{40, 40};

    /// Icon 37 is the emblem "UI/HD037".
    WordMenuItem(int icon, const std::string& wordPicture, Callback onTap);
};

}  // namespace ink
