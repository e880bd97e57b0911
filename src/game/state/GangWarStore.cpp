#include "game/state/GangWarStore.h"

#include <algorithm>

namespace ink {

const CityWarListOfCity* CityWarInfo::findCity(int cityId) const {
    const auto found = std::ranges::find(city_info, cityId, &CityWarListOfCity::cityID);
    return found == city_info.end() ? nullptr : &*found;
}

}  // namespace ink
