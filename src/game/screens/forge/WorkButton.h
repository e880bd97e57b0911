#pragma once

#include "game/toolkit/Buttons.h"

namespace ink {

/// The button with a drawn caption that starts a piece of work. It is disabled until there is something to work on.
class WorkButton : public PictureButton {
public:
    WorkButton(const std::string& caption, Callback onTap)
        : PictureButton(buttonTrio("UI/ui_7_52"), {84, 28}, std::move(onTap)) {
        withPicture(caption);
        setEnabled(false);
    }
};

}  // namespace ink
