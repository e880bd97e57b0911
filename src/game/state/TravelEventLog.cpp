/*
 * Turns an event of the travel board into a line of text, and tells which player's card and which
 * fight go with that line. The event's type number steers all three answers: it picks the text in
 * `eventText`, and two separate type lists decide on the card and the replay. A new type therefore
 * needs its place in the enum and the switch, and in either list if it names another player or was
 * a fight. Names and amounts come from the event, the loaded tables and the player's own role, and
 * nothing here changes them.
 */
#include "game/state/TravelEventLog.h"

#include <algorithm>
#include <vector>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/travelBoard.h"
#include "game/state/RoleStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_suitStone.h"
#include "platform/base/LocalTime.h"

namespace ink {
namespace {

// The values are compared with the plain number in the event, counting on from 1: TREASURE is 2,
// TOLL_TAKEN 22. A value put in the middle would shift all those after it and give their events
// the wrong text.
enum EventType {
    RESOURCE = 1,
    TREASURE,
    ENCOUNTER,
    GOODS_TAKEN,
    GOODS_DELIVERED,
    GOODS_LOST,
    ROBBER_BEATEN,
    ROBBED,
    ROBBERY_FAILED,
    SEAT_TAKEN,
    SEAT_ENDED,
    SEAT_LOST,
    SEAT_DEFENDED,
    BOSS_BEATEN,
    BOSS_LOST,
    INN_BOUGHT,
    INN_BOUGHT_AWAY,
    INN_ENDED,
    DUG,
    MEDITATED,
    DOUBLED,
    TOLL_TAKEN,
    LAST_TYPE = TOLL_TAKEN,
};

bool isAnyOf(int type, std::initializer_list<int> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

std::string part(std::string_view key, std::int64_t amount) {
    return joinWords({commonText(key), "*", amount});
}

/// Whether the reward's mask has any bit set, the sub-skill scroll's too, though the text leaves it out.
bool anySent(const TravelResource& reward) {
    // Each test asks whether the field was sent, not how much it holds: money sent as 0 still
    // counts.
    return reward.money || reward.gold || reward.ant || reward.prestige || reward.xiuwei || reward.exp ||
           reward.gangContris || reward.crystals || reward.items || reward.subSkillScore || reward.subSkillScroll.sent;
}

std::string bossName(const TravelEventInfo& event) {
    // Without a boss id, or with one that the cell does not know, the name stays empty and the
    // line is still made.
    const TravelNpc* boss = event.boss_id ? travelGridNpc(event.grid_id, *event.boss_id) : nullptr;
    return boss ? boss->name : std::string();
}

std::string innName(const TravelEventInfo& event) {
    const TravelGrid* grid = travelGrid(event.grid_id);
    return grid && grid->obj ? grid->obj->name : std::string();
}

std::string eventText(const TravelEventInfo& event) {
    const std::string rewards = event.res ? travelRewardText(*event.res) : std::string();
    const std::string player = event.player ? event.player->name : std::string();
    // An event without an inn gets a default one, so that the inn texts below can read its amounts
    // unchecked.
    const TravelInn inn = event.inn.value_or(TravelInn{});
    // Read for every event, whatever its type, so the travel table must be loaded before a line is
    // made.
    const int interval = g_travel->meditationRewardInterval;
    switch (event.type) {
        case RESOURCE: return commonText("TRAVEL_0", rewards);
        case TREASURE: return commonText("TRAVEL_3", rewards);
        case ENCOUNTER: return commonText("TRAVEL_4", rewards);
        case GOODS_TAKEN: return commonText("TRAVEL_5");
        case GOODS_DELIVERED: return commonText("TRAVEL_8", rewards);
        case GOODS_LOST: return commonText("TRAVEL_9", player, g_travel->goodsAtkRewardsRate);
        case ROBBER_BEATEN: return commonText("TRAVEL_10", player);
        case ROBBED: return commonText("TRAVEL_11", player, rewards);
        case ROBBERY_FAILED: return commonText("TRAVEL_12", player);
        case SEAT_TAKEN: return commonText("TRAVEL_17");
        case SEAT_ENDED: return commonText("TRAVEL_18", rewards);
        // A seat lost before its first interval gave nothing.
        case SEAT_LOST:
            // A reward can be present with nothing in it, so its presence alone does not decide:
            // with no field sent, the text names the interval instead of the rewards.
            return event.res && anySent(*event.res) ? commonText("TRAVEL_19", player, rewards)
                                                    : commonText("TRAVEL_19_1", player, interval);
        case SEAT_DEFENDED: return commonText("TRAVEL_20", player);
        case BOSS_BEATEN: return commonText("TRAVEL_23", bossName(event), rewards);
        case BOSS_LOST: return commonText("TRAVEL_22", bossName(event), rewards);
        case INN_BOUGHT: return commonText("TRAVEL_28", inn.buyMoney, innName(event));
        // The arguments follow the order of each text: here the inn's name comes first, while
        // INN_BOUGHT puts the price before it.
        case INN_BOUGHT_AWAY: return commonText("TRAVEL_29", innName(event), player, inn.backMoney, inn.passMoney);
        case INN_ENDED: return commonText("TRAVEL_30", innName(event), inn.backMoney, inn.wineMoney, inn.passMoney);
        case DUG: return commonText("TRAVEL_0_1", rewards);
        case MEDITATED: return event.res ? commonText("TRAVEL_18_1", rewards) : commonText("TRAVEL_18_2", interval);
        case DOUBLED: return commonText("TRAVEL_91", rewards);
        case TOLL_TAKEN: return commonText("TRAVEL_27", player, inn.passMoney);
        default: return {};
    }
}

}  // namespace

std::string travelRewardText(const TravelResource& reward) {
    // The parts are shown in the order in which they are added here, whatever the amounts.
    std::vector<std::string> parts;
    if (reward.money) parts.push_back(part("common.label.money", *reward.money));
    if (reward.gold) parts.push_back(part("common.label.gold", *reward.gold));
    if (reward.ant) parts.push_back(part("ASSET_ANTECEDENT", *reward.ant));
    if (reward.prestige) parts.push_back(part("common.label.prestige", *reward.prestige));
    if (reward.xiuwei) parts.push_back(part("common.label.xiuwei", *reward.xiuwei));
    if (reward.exp) parts.push_back(part("common.label.exp", *reward.exp));
    if (reward.gangContris) parts.push_back(part("alliance.label.contris", *reward.gangContris));
    // A crystal or an item that the tables lack has no name to tell it by, and is left out.
    if (reward.crystals) {
        for (const TravelCrystalGain& crystal : *reward.crystals) {
            const CrystalConfig* config = g_suitStone->crystals.find(crystal.type);
            if (config) parts.push_back(config->name + "*" + std::to_string(crystal.count));
        }
    }
    if (reward.items) {
        for (const TravelItemGain& item : *reward.items) {
            const ItemConfig* config = g_items.find(item.id);
            if (config) parts.push_back(config->itemName + "*" + std::to_string(item.count));
        }
    }
    if (reward.subSkillScore) parts.push_back(part("stone.kufu.score", *reward.subSkillScore));
    // The separators go in as entries of their own, before each part but the first, and the whole
    // list is joined at once: three parts make five entries, one part makes one.
    std::vector<std::string> listed;
    for (const std::string& each : parts) {
        if (!listed.empty()) listed.emplace_back("、");
        listed.push_back(each);
    }
    return joinWordsOf(std::move(listed));
}

std::string travelEventLine(const TravelEventInfo& event) {
    return formatLocalTime(event.time, "%Y-%m-%d %H:%M:%S") + " " + eventText(event);
}

const TravelPlayer* travelEventPlayer(const TravelEventInfo& event) {
    const bool names = isAnyOf(event.type, {GOODS_LOST, ROBBER_BEATEN, ROBBED, ROBBERY_FAILED, SEAT_LOST, SEAT_DEFENDED,
                                            INN_BOUGHT_AWAY, TOLL_TAKEN});
    // The player is recognised by role name. The robber, the robbed and the toll payer can all be
    // somebody else, but an event that names the player himself opens no card.
    if (!names || !event.player || event.player->name == g_leadHero.rolename) return nullptr;
    // Points into `event`, so the event must outlive the use of the result.
    return &*event.player;
}

ReportID travelEventReport(const TravelEventInfo& event) {
    // This list differs from the one for cards: the boss fights have a replay but no other player,
    // while SEAT_DEFENDED, INN_BOUGHT_AWAY and TOLL_TAKEN open a card but no replay.
    const bool fought =
        isAnyOf(event.type, {GOODS_LOST, ROBBER_BEATEN, ROBBED, ROBBERY_FAILED, SEAT_LOST, BOSS_BEATEN, BOSS_LOST});
    // A report that comes with a type outside the list is ignored, and a listed fight without a
    // report gives 0 too.
    return fought && event.report ? event.report->fightReport : 0;
}

}  // namespace ink
