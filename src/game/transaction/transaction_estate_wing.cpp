#include <optional>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_estate_wing.h"
#include "game/protocol/protocol_c2s_util.h"
#include "game/protocol/protocol_s2c_estate_wing.h"
#include "game/state/Activeness.h"
#include "game/state/Cooldowns.h"
#include "game/state/CrystalStore.h"
#include "game/state/EstateBooths.h"
#include "game/state/Notices.h"
#include "game/state/WingStore.h"
#include "game/tables/xml_estate.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Clock.h"

namespace ink {

namespace {

constexpr int ESTATE_CRYSTAL = 1;
constexpr Color PALE_YELLOW{255, 255, 153};

int& timesOf(Wing& wing, int level) {
    if (!wing.times) wing.times = std::array<int, MAX_WING_LEVEL>{UNLIMITED_PRACTICES, 0, 0, 0};
    return (*wing.times)[static_cast<std::size_t>(level - 1)];
}

bool isWingLevel(int level) {
    return level >= 1 && level <= MAX_WING_LEVEL;
}

void gainCrystals(int wingLevel, int rewardRow, bool tells) {
    const WingLevelConfig* level = g_XmlEstate->estateWing.find(wingLevel);
    const WingPracticeReward* reward = level ? level->reward.find(rewardRow) : nullptr;
    if (!reward) return;
    for (int entry = 1; const WingCrystal* crystal = reward->crystal.find(entry); ++entry) {
        if (tells) {
            updateCrystalByID(ESTATE_CRYSTAL, crystal->value);
        } else {
            bookCrystalByID(ESTATE_CRYSTAL, crystal->value);
        }
    }
}

void transaction_EstateWingQueryInfoResult(const Packet_S2C_EstateWingQueryInfoResult& reply) {
    Wing& wing = wingStore;
    wing.times = std::array<int, MAX_WING_LEVEL>{UNLIMITED_PRACTICES, reply.times[0], reply.times[1], reply.times[2]};
    wing.justActivated = {};
    wing.current = wing.firstWithPractices();
    wingChanged.emit();
}

// Booked whether the wing is open or not: the cooldown, the practices and the crystals are the server's already. Only
// the wing that asked, while it is still on the screen, tells of the answer: a refusal or the crystals that come once
// the player has closed it tip nothing over where he went.
void transaction_EstateWingPracResult(const Packet_S2C_EstateWingPracResult& reply) {
    Wing& wing = wingStore;
    const std::optional<WingPracticeAsked> asked = wing.practice.take();
    if (!asked) return;
    const bool tells = isStillOpen(asked->asker);
    if (reply.result != EstateResult::ESTATE_OK) {
        if (tells) tipEstateResult(reply.result, PALE_YELLOW);
        wingPracticeRefused.emit();
        return;
    }

    allCDTime[reply.cd_id] = {
        .id = reply.cd_id, .state = reply.state, .cd_sec = reply.cd_time, .timeStamp = Clock::seconds()};
    cooldownsChanged.emit();
    if (isWingLevel(reply.wing_lvl)) {
        if (reply.wing_lvl != 1) timesOf(wing, reply.wing_lvl) -= 1;
        if (reply.is_next_wing_active == 1 && reply.wing_lvl < MAX_WING_LEVEL) {
            timesOf(wing, reply.wing_lvl + 1) += 1;
            wing.justActivated[static_cast<std::size_t>(reply.wing_lvl)] = true;
        }
        gainCrystals(reply.wing_lvl, reply.rwd_id, tells);
    }
    wing.current = wing.firstWithPractices();
    wingChanged.emit();

    send(Packet_C2S_RoleStatusNtf{});
    send(Packet_C2S_EstateWingQueryBox{});
    Activeness::finishTask(Deed::WingPractice);
    wingPractised.emit();
}

// The practice bought is booked whether the wing is open or not, as the next record of the wing would say it. Its tip
// is told while the player waits, and after the wing that asked has closed; once the busy indicator gave up over the
// wing still open, he has gone on there, and it tips nothing.
void transaction_EstateWingActiveResult(const Packet_S2C_EstateWingActiveResult& reply) {
    const bool waitedFor = wingStore.active.isWaiting();
    const std::optional<Asker> asker = wingStore.active.take();
    if (!asker) return;
    if (waitedFor || !isStillOpen(*asker)) tipEstateResult(reply.result, PALE_YELLOW);
    if (reply.result != EstateResult::ESTATE_OK) return;
    if (isWingLevel(reply.wing_lvl) && reply.wing_lvl != 1) timesOf(wingStore, reply.wing_lvl) += 1;
    wingChanged.emit();
    send(Packet_C2S_RoleStatusNtf{});
}

// Booked whether or not the wing is still open: the server has opened the box, and a wing opened before the next box
// query would otherwise show it still ready and offer it again. Once the busy indicator gave up the player has gone
// on, even in the wing, and the opening is told on none.
void transaction_EstateWingOpenBox(const Packet_S2C_EstateWingOpenBox& reply) {
    const bool waitedFor = wingStore.openBox.isWaiting();
    const std::optional<WingBoxOpening> asked = wingStore.openBox.take();
    if (!asked || reply.result != EstateResult::ESTATE_OK) return;
    auto& held = g_estateWingBox();
    if (!held) return;
    held->box_open_times -= 1;
    for (WingBox& box : held->box_open_status) {
        if (box.level != reply.level) continue;
        box.status = 1;
        const WingLevelConfig* level = g_XmlEstate->estateWing.find(reply.level);
        const WingBoxConfig* needs = level ? level->boxreward.find(reply.level) : nullptr;
        box.value -= needs ? needs->needcount : 0;
    }
    wingBoxChanged.emit();
    wingBoxOpened.emit(waitedFor ? asked->asker : Asker{});
}

void transaction_EstateWingQueryBox(const Packet_S2C_EstateWingQueryBox& reply) {
    const auto& held = g_estateWingBox();
    std::vector<int> risen;
    if (held) {
        for (std::size_t index = 0; index < reply.box_open_status.size(); ++index) {
            if (reply.box_open_status[index].value > held->box_open_status[index].value) {
                risen.push_back(reply.box_open_status[index].level);
            }
        }
    }
    g_estateWingBox() = reply;
    wingBoxChanged.emit();
    for (const int level : risen) huahunGained.emit(level);
}

const Handlers handlers{transaction_EstateWingQueryInfoResult, transaction_EstateWingPracResult,
                        transaction_EstateWingActiveResult, transaction_EstateWingOpenBox,
                        transaction_EstateWingQueryBox};

}  // namespace

}  // namespace ink
