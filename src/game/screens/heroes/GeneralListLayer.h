#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/screens/heroes/HeroStrip.h"

namespace ink {

/// What a screen wants of its hero picker. Only `onPicked` is needed.
struct HeroListOptions {
    /// Runs when the list enters the scene, and whenever another hero is picked.
    std::function<void(int heroId)> onPicked;
    bool showsBeauty = false;
    bool omitsFirstHero = false;
    /// Adds the dismiss button, once the tavern is open. A dismissal emits `itemsChanged` and picks another hero.
    bool offersDismissal = false;
    /// Adds the bag button, which leaves no hero picked.
    std::function<void()> onBag;
    /// As `FramePage::asksBeforeLeaving`, for a change of hero and for the bag button.
    std::function<bool(const std::function<void()>& leave)> asksBeforeLeaving;
    /// What follows the guide's two steps that ask for its hero: the one before the props, and before the equipment.
    std::function<void()> loadGuidePopCallBack, loadEqForGuid;
};

/// The picker of the screens that work on one of the player's heroes at a time. The pick and the scroll position
/// carry over from one screen to the next.
///
///     list = add<GeneralListLayer>(HeroListOptions{.onPicked = [this](int heroId) { showHero(heroId); }});
class GeneralListLayer : public HeroStrip {
public:
    explicit GeneralListLayer(HeroListOptions wanted);

    /// Nothing while the bag is shown.
    std::optional<int> heroId() const { return picked; }

    /// Lists the roster anew, and picks the remembered hero or else the first.
    void initGeneralList();

protected:
    void onEnter() override;
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    void onHeadTapped(HeroHead& head) override;
    void addButton(const char* art, std::string_view textKey, Button::Callback onTap);
    bool asksFirst(const std::function<void()>& leave) const;
    void pick(int heroId);
    void openBag();
    void requesLeave();

    HeroListOptions options;
    std::optional<int> picked;
    /// The finger has gone up or down the strip since it touched it: a tap that still lands on a head picks it, but
    /// the tip would cover the strip that the player was moving.
    bool touchMoved = false;
};

}  // namespace ink
