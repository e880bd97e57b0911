#pragma once

namespace ink {

/// The popup with the lead role's attributes.
struct MainHeroAttrLayer {
    static void show();
};

}  // namespace ink
