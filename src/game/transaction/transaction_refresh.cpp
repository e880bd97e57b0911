#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_refresh.h"
#include "game/state/BossStore.h"
#include "game/state/EstateHallStore.h"

namespace ink {
namespace {

void startBossDay(int fights) {
    bossInfo.cur_times = 0;
    bossInfo.max_fight_times = fights;
    bossInfo.vip_used = 0;
    bossInfo.serial_boss.clear();
    bossInfoChanged.emit();
    bossDayStarted.emit();
}

/// A refresh before the hall's record still counts the free draws; the record, when it comes, replaces them whole.
void transaction_S2C_DailyUpdateNtfOn4(const Packet_S2C_DailyUpdateNtfOn4& notice) {
    startBossDay(notice.boss_max_free_times);
    if (!HallInfo) HallInfo.emplace();
    HallInfo->leftFreeCount = notice.treasure_pos;
    hallInfoChanged.emit();
}

void transaction_S2C_DailyUpdateNtfOn16(const Packet_S2C_DailyUpdateNtfOn16& notice) {
    startBossDay(notice.boss_max_free_times);
}

/// The server names the time of its refresh, which changes nothing here.
void transaction_DailyUpdateNtfOnTime(const Packet_S2C_DailyUpdateNtfOnTime&) {}

const Handlers handlers{transaction_S2C_DailyUpdateNtfOn4, transaction_S2C_DailyUpdateNtfOn16,
                        transaction_DailyUpdateNtfOnTime};

}  // namespace

}  // namespace ink
