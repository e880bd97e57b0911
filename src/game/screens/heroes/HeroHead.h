#pragma once

#include "game/state/HeroSummary.h"
#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/Button.h"

namespace ink {

/// A hero's head in a list, with the marks of the formation, an upgraded form and a god hero.
class HeroHead : public Button {
public:
    static constexpr Size SIZE{40, 40};

    HeroHead(HeroSummary shown, Callback onTap);

    int heroId() const { return hero.id; }
    /// Opens the tip with the name, the level and the party types beside the head, as they were when it was listed.
    void showInfoTip() const;
    /// The same with the hero as he is now, for a list that stays up while he changes.
    void showInfoTip(const HeroSummary& now) const;

private:
    HeroSummary hero;
};

/// A framed head that does nothing.
class HeroPortrait : public DynamicSprite {
public:
    static constexpr Size SIZE{44, 44};

    explicit HeroPortrait(const std::string& head);
};

}  // namespace ink
