#include "game/state/GangTechnology.h"

#include "game/formulas/gangRules.h"
#include "game/formulas/gangTechnology.h"
#include "game/protocol/Dispatch.h"
#include "game/tables/xml_gang.h"

namespace ink {

int gangSkillLevel(int skillId) {
    const GangRecord* own = ownGang();
    if (!own) return 0;
    const auto found = own->kSkillsLevel.find(skillId);
    return found == own->kSkillsLevel.end() ? 0 : found->second;
}

bool canUpgradeGangSkill(int skillId) {
    const GangRecord* own = ownGang();
    const GangSkillConfig* skill = g_gang->skills.kSkillsInfo.find(skillId);
    const int level = gangSkillLevel(skillId);
    // The tab asks only for the top level and the price; the server decides the rest, such as a skill not open yet,
    // which the tab shows chosen when it is the first.
    if (!own || !skill || level >= gangSkillTopLevel(*skill, own->iDefSkillID)) return false;
    const std::optional<int> price = gangSkillPrice(level);
    return price && own->iCurContris >= *price;
}

bool upgradeGangSkill(int skillId) {
    if (!gangRequests.skillUpgrade.begin(skillId)) return false;
    send(Packet_c2s_UpdateSkill{skillId});
    return true;
}

bool donateMoneyToGang(int times) {
    if (times < 1 || times > MOST_GANG_DONATIONS || !gangRequests.moneyDonation.begin(times)) return false;
    send(Packet_c2s_GangContriByMoney{static_cast<std::uint8_t>(times)});
    return true;
}

bool donateGoldToGang(int times) {
    if (times < 1 || times > MOST_GANG_DONATIONS || !gangRequests.goldDonation.begin(times)) return false;
    send(Packet_c2s_GangContrisGold{times});
    return true;
}

}  // namespace ink
