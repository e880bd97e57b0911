#include "game/state/GangWarStore.h"

#include <algorithm>

#include "game/state/RoleStore.h"
#include "game/tables/xml_citywar.h"

namespace ink {

const CityWarListOfCity* CityWarInfo::findCity(int cityId) const {
    const auto found = std::ranges::find(city_info, cityId, &CityWarListOfCity::cityID);
    return found == city_info.end() ? nullptr : &*found;
}

bool isOwnGang(int gangId) {
    return g_leadHero.iGangId != 0 && gangId == g_leadHero.iGangId;
}

std::string warCityName(int cityId) {
    const WarCityConfig* city = g_citywarXml->citys.find(cityId);
    return city ? city->name : std::string();
}

}  // namespace ink
