#include "game/state/Cooldowns.h"

#include "game/formulas/Formatting.h"
#include "platform/base/Clock.h"

namespace ink {

int cooldownLeft(int id) {
    const auto found = allCDTime.find(id);
    return found == allCDTime.end() ? 0 : Countdown{found->second.cd_sec, found->second.timeStamp}.left();
}

void setCooldown(int id, int seconds) {
    CDTimeItem& cooldown = allCDTime[id];
    cooldown.id = id;
    cooldown.cd_sec = seconds;
    cooldown.timeStamp = Clock::seconds();
    cooldownsChanged.emit();
}

}  // namespace ink
