#pragma once

#include <optional>

#include "game/state/HeroUpgrading.h"
#include "game/toolkit/Window.h"

namespace ink {

/// Shows a hero beside its next form, and buys that form with cards, or with gold for those that are missing.
class UpgradeHeroLayer : public BaseDialog {
public:
    /// Opens on the hero that was picked last.
    static void show();

    UpgradeHeroLayer();

    void close() override;

private:
    void updateHeroInfo(int heroId);
    void addPrice(const UpgradeOffer& offer);
    void addButtons(const UpgradeOffer& offer);
    void upgradeHero(const UpgradeOffer& offer);
    void upgradeHero_force(const UpgradeOffer& offer);
    void goForCards(const UpgradeOffer& offer);

    /// All that depends on the picked hero.
    Handle<Node> content;
};

}  // namespace ink
