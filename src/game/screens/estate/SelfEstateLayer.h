#pragma once

#include "game/screens/estate/EstateGround.h"

namespace ink {

/// The player's own estate: its buildings, the booths of others, the servant, the merchant and the bottom row.
class SelfEstateLayer : public EstateGround {
public:
    SelfEstateLayer();

    std::int64_t host() const override;

protected:
    void onEnter() override;

private:
    void addBuildings();
    void addMerchant();
    void redrawBooths();
    /// The ground changes with the hall's level, and the figure with the servant's: a raise rebuilds it, and only
    /// while it is shown.
    void followLevels();

    int drawnHallLevel;
    int drawnServantLevel;
};

}  // namespace ink
