#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "game/protocol/EstateRecords.h"
#include "game/toolkit/Window.h"

namespace ink {

/// What the own and the visited estate have alike: the ground of the hall's level, the booths standing there, the
/// servant and the buttons along the bottom. Each lies at the foot of the estate's scene.
class EstateGround : public Screen {
public:
    /// The owner of the estate shown.
    virtual std::int64_t host() const = 0;
    int hallLevel() const { return hall; }

    /// The booth's place on the ground, from the hall level's places; the middle of the ground when it has none.
    Point boothPlace(std::int8_t boothID) const;

protected:
    EstateGround(int hallLevel, int servantLevel, std::function<void()> onServant);

    /// Draws the booths that have not been cleared away; a tap opens the booth's dialog.
    void drawBooths(const std::vector<EstateBoothInfo>& booths);
    /// The cleared litter goes at once, with a puff of dust.
    void sweepBooth(std::int8_t boothID);
    Button& addBottomButton(const std::string& icon, double x, std::function<void()> onTap);

private:
    int hall;
    Handle<Node> boothMenu;
    std::map<std::int8_t, Handle<Button>> boothButtons;
};

}  // namespace ink
