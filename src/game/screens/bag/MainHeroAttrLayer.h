#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// The lead role's personal details, as they were when it opened.
class MainHeroAttrLayer : public Dialog {
public:
    static void show();

    MainHeroAttrLayer();

private:
    void addBasics();
    void addPotential();
    void addTitles();
    void addStanding();
    void checkTitles();
};

}  // namespace ink
