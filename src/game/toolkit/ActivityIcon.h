#pragma once

#include "game/state/RedDots.h"
#include "game/toolkit/Buttons.h"

namespace ink {

/// The round button of an activity: an icon on the common disc, with its drawn name along the foot.
class ActivityIcon : public PictureButton {
public:
    static constexpr Size SIZE{44, 44};

    /// `iconStem` names a pair: "UI/HD001" stands for "UI/HD001_1.png" and "UI/HD001_2.png".
    ActivityIcon(std::string_view iconStem, const std::string& wordPicture, Callback onTap);

    /// Wears the attention ring whenever that flag is raised.
    ActivityIcon& following(ActivityButton flag);
};

}  // namespace ink
