// The granny's bridge: each crossing takes its price, tells of three things that happened on the way, good and bad by
// turns, and lowers the evil value by the table's amount.
#include <algorithm>
#include <cmath>

#include "game/protocol/protocol_c2s_crossbridge.h"
#include "game/protocol/protocol_s2c_crossbridge.h"
#include "game/tables/xml_crossBridge.h"
#include "game/tables/xml_goldconfig.h"
#include "sandbox/Belongings.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr int GOLD_PRICE_ROW = 319;
constexpr int MONEY_KIND = 1;
constexpr std::int8_t EVENTS_A_CROSSING = 3;
constexpr std::int8_t FIRST_MISHAP = 10;
constexpr std::int8_t KINDS_OF_EVENT = 10;

struct Crossings {
    explicit Crossings(Role&) {}
    int made = 0;
};

void cross(Session& session, const Packet_C2S_CrossBridge& request) {
    RoleRecord& record = session.state<RoleRecord>();
    const bool paid = request.cross_type == CrossBridgeKind::Money
                          ? record.payMoney(g_bridge->cross.typeList.at(MONEY_KIND).money * record.level)
                          : record.payGold(std::ceil(g_goldconfig.at(GOLD_PRICE_ROW) * record.level));
    if (!paid) return;

    int& made = session.state<Crossings>().made;
    Packet_S2C_CrossBridgeResult result;
    for (std::int8_t step = 0; step < EVENTS_A_CROSSING; ++step) {
        const auto kind = static_cast<std::int8_t>((made + step) % KINDS_OF_EVENT);
        result.events.push_back(step == 1 ? static_cast<std::int8_t>(FIRST_MISHAP + kind) : kind);
    }
    ++made;
    result.evil_sum = static_cast<std::int16_t>(std::min(record.evil_val, g_bridge->cross.dec_evil));
    record.evil_val -= result.evil_sum;
    session.send(result);
}

const Feature bridge([](Sandbox& sandbox) { sandbox.on(cross); });

}  // namespace
}  // namespace ink::sandbox
