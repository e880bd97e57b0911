#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// The window of the login days' rewards, the top-VIP card and its daily reward. It is drawn from the status held when
/// it opens; the one that it asks for shows the next time.
class LoginRewardLayer : public BaseDialog {
public:
    static void show();
    /// Over a scene that is being built, on the day's first login.
    static void create(Scene& scene);

    LoginRewardLayer();
};

}  // namespace ink
