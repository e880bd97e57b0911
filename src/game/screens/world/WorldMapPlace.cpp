#include "game/screens/world/WorldMapPlace.h"

#include "game/formulas/unlocking.h"
#include "game/state/GangWarStore.h"
#include "game/state/Progress.h"
#include "game/toolkit/DynamicSprite.h"
#include "platform/base/Strings.h"

namespace ink {

WorldMapPlace::WorldMapPlace(const WorldMapEntry& entry, Callback onTap)
    // A place that is not open yet keeps its own picture under the cloud, rather than a grey one.
    : PictureButton({fmt::format("Map/{}.png", entry.iconID), fmt::format("Map/{}2.png", entry.iconID),
                     fmt::format("Map/{}.png", entry.iconID)},
                    SIZE, std::move(onTap)) {
    setAnchor(Anchor::TopLeft);
    setEnabled(isWorldEntryOpen(entry, roleProgress()));
    if (isEnabled()) {
        addNamePlate(entry);
    } else {
        add<DynamicSprite>("Map/coverCloud.png").at(SIZE.center());
    }

    const auto owner = std::ranges::find(g_citysOwner, entry.id, &CityOwner::city_id);
    if (owner != g_citysOwner.end()) addBanner(owner->totems);
}

void WorldMapPlace::addNamePlate(const WorldMapEntry& entry) {
    constexpr Size PLATE{15, 60.5};
    const bool isOpenMap = entry.type == WorldEntryType::OpenMap;
    // The name runs down the plate: character by character, or word by word on a wider one. A column of words is
    // wider than the narrow plate and shorter than its height, so the plate takes the words' shape rather than
    // leaving them to hang over its edges.
    const bool hasWords = entry.name.find(' ') != std::string::npos;
    const Size size = hasWords ? Size{32, 44} : PLATE;
    auto& plate = add<DynamicScale9Sprite>(isOpenMap ? "UI/373_2.png" : "UI/373_1.png", size);
    // The plate stands beside the place rather than below its middle: hung below, the plates of the places along the
    // map's lower edge would run off the map, and raised onto it they would lie over their neighbours' plates.
    plate.anchored(Anchor::Right).at(4, SIZE.height / 2);
    plate.add<Label>(replaceAll(entry.name, " ", "\n"), 8).at(size.center()).boxed({size.width - 3, size.height - 4});
}

void WorldMapPlace::addBanner(const std::string& totem) {
    constexpr Size BANNER{27.5, 45};
    auto& banner = add<DynamicSprite>("UI/374.png").sized(BANNER).at(SIZE.width, SIZE.height / 2);
    banner.add<Label>(totem, 10).at(BANNER.center()).fitted(BANNER.width - 4);
}

}  // namespace ink
