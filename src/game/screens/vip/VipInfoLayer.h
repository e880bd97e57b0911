#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// What every VIP level grants, a row per privilege and a column per level.
class VipInfoLayer : public Dialog {
public:
    static constexpr Size SIZE{460, 300};

    /// Over whatever is open; a z order of 0 is that of any window.
    static VipInfoLayer& create(int z = 0);

    explicit VipInfoLayer(int z);

private:
    void addHeader();
    void addRows();
};

}  // namespace ink
