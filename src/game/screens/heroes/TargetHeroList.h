#pragma once

#include <functional>

#include "game/screens/heroes/HeroStrip.h"

namespace ink {

/// The heroes of the player in `g_otherHeroInfo`. `onPicked` runs on entering the scene and at every tap.
class TargetHeroList : public HeroStrip {
public:
    explicit TargetHeroList(std::function<void(int heroId)> onPicked);

protected:
    void onEnter() override;

private:
    void onHeadTapped(HeroHead& head) override;
    void pick(int heroId);

    std::function<void(int)> onPicked;
};

}  // namespace ink
