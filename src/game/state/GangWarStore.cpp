#include "game/state/GangWarStore.h"

#include <algorithm>
#include <utility>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_citywar.h"
#include "game/protocol/protocol_s2c_login.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_citywar.h"
#include "platform/base/Clock.h"

namespace ink {
namespace {

/// The role whose wars `g_cityWarInfo`, `g_treasureWarInfo` and `g_wrestWarInfo` hold.
auto& warsRole = runStore<std::int64_t>(0);

// After the role record has been booked, the lead role is the one that logged in; a record nobody asked for leaves it.
const ReplyListener<Packet_S2C_RoleInfoNtf> forgetOtherRolesWars{[](const Packet_S2C_RoleInfoNtf&) {
    if (std::exchange(warsRole, g_leadHero.roleid) == g_leadHero.roleid) return;
    g_cityWarInfo.reset();
    g_treasureWarInfo.reset();
    g_wrestWarInfo.reset();
}};

}  // namespace

const CityWarListOfCity* CityWarInfo::findCity(int cityId) const {
    const auto found = std::ranges::find(city_info, cityId, &CityWarListOfCity::cityID);
    return found == city_info.end() ? nullptr : &*found;
}

void setCityOwnerFlag(int cityId, const std::string& flag) {
    const auto owner = std::ranges::find(g_citysOwner, cityId, &CityOwner::city_id);
    if (owner != g_citysOwner.end()) owner->totems = flag;
}

bool isOwnGang(int gangId) {
    return g_leadHero.iGangId != 0 && gangId == g_leadHero.iGangId;
}

bool joinCityWar(int cityId, Asker asker) {
    if (!cityWarJoins.begin({cityId, std::move(asker), Clock::now() + REPLY_TIMEOUT})) return false;
    if (!g_cityWarInfo) g_cityWarInfo.emplace();
    g_cityWarInfo->city_id = cityId;
    send(Packet_C2S_CityWarJoin{cityId});
    return true;
}

std::string warCityName(int cityId) {
    const WarCityConfig* city = g_citywarXml->citys.find(cityId);
    return city ? city->name : std::string();
}

}  // namespace ink
