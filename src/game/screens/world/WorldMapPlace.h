#pragma once

#include "game/tables/xml_world.h"
#include "game/toolkit/Buttons.h"

namespace ink {

/// An entry of the world map: under a cloud while it is locked, and with the banner of the gang that holds it.
class WorldMapPlace : public PictureButton {
public:
    static constexpr Size SIZE{60, 60};

    WorldMapPlace(const WorldMapEntry& entry, Callback onTap);

    /// On the map.
    Point center() const { return bounds().center(); }

private:
    void addNamePlate(const WorldMapEntry& entry);
    void addBanner(const std::string& totem);
};

}  // namespace ink
